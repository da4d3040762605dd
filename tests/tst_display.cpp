#include "Contrast.h"
#include "FormFixture.h"

#include <QLineEdit>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>

// What the window shows must be readable: the start of each field, whole groups, disabled text,
// every caption and status panel, and a tooltip on every step.
class tst_Display : public QObject {
    Q_OBJECT

private slots:
    void fieldsShowWhereTheirTextStarts();
    void groupedViewsKeepTheirGroupsWhole_data();
    void groupedViewsKeepTheirGroupsWhole();
    void disabledFieldsAreReadable();
    void statusPanelsLieSideBySide();
    void noCaptionIsClipped();
    void everyStepSaysWhatItDoes_data();
    void everyStepSaysWhatItDoes();
};

namespace {

// The text of each laid-out line of a memo.
QStringList shownLines(QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

} // namespace

void tst_Display::fieldsShowWhereTheirTextStarts()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QStringLiteral("Ein längerer Text, damit die Reihenfolge lang wird"), "QUERFELDEIN 2021", "TRANSPOSITIONSKEYWORDXYZ");
    runSteps(form, wholePass);
    for (const char *name : {"Edit1", "Edit3", "Edit10", "Edit11", "Edit12"}) {
        auto *field = control<QLineEdit>(form, name);
        QVERIFY2(!field->text().isEmpty(), name);
        QVERIFY2(field->cursorPosition() == 0, name);
    }
}

void tst_Display::groupedViewsKeepTheirGroupsWhole_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("groupSize");
    QTest::newRow("ciphertext in fives") << "BitBtn6" << "Memo2" << 5;
    QTest::newRow("ciphertext in pairs") << "BitBtn8" << "Memo2" << 2;
    QTest::newRow("cleaned text in fives") << "BitBtn5" << "Memo1" << 5;
}

void tst_Display::groupedViewsKeepTheirGroupsWhole()
{
    QFETCH(QString, view);
    QFETCH(QString, memo);
    QFETCH(int, groupSize);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QString(200, QLatin1Char('Q')) + QStringLiteral("ABCDEFG"), "KEY");
    runSteps(form, wholePass);
    click(form, view);
    auto *m = control<QPlainTextEdit>(form, memo);
    const QStringList lines = shownLines(m);
    QVERIFY(lines.size() > 2);
    for (const QString &line : lines) {
        for (const QString &group : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(group.size() == groupSize || (&line == &lines.back() && group.size() < groupSize),
                     qPrintable(line));
    }
    // An unbroken string still wraps anywhere: the plain ciphertext fills whole lines.
    click(form, view);
    QVERIFY(shownLines(m).size() > 1);
}

void tst_Display::disabledFieldsAreReadable()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "GEHEIM", "KEY");
    control<QLineEdit>(form, "Edit6")->setText("SCHLUESSEL");
    runSteps(form, wholePass);
    for (const char *name : {"Edit6", "Edit7", "Edit8", "Edit9"}) {
        auto *field = control<QLineEdit>(form, name);
        QVERIFY2(!field->isEnabled() && !field->text().isEmpty(), name);
        const QPalette &pal = field->palette();
        const QColor text = pal.color(QPalette::Disabled, QPalette::Text);
        const QColor base = pal.color(QPalette::Disabled, QPalette::Base);
        QVERIFY2(contrast(text, base) >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast(text, base))));
        // Still looks disabled: not the text colour of an enabled field.
        QVERIFY2(text != pal.color(QPalette::Active, QPalette::Text), name);
        // What is drawn is that colour: a grab finds a pixel of it.
        const QImage image = field->grab().toImage();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = contrast(image.pixelColor(x, y), base) >= 4.5;
        QVERIFY2(found, name);
    }
}

void tst_Display::statusPanelsLieSideBySide()
{
    ShownForm shown;
    auto *bar = control<QStatusBar>(shown.form, "StatusBar1");
    const int widths[10] = {110, 50, 110, 50, 130, 60, 150, 250, 150, 250};
    int x = -1;
    for (int i = 0; i < 10; ++i) {
        auto *panel = control<QLabel>(shown.form, QStringLiteral("StatusBar1Panel%1").arg(i));
        const QRect r(panel->mapTo(bar, QPoint(0, 0)), panel->size());
        QCOMPARE(r.width(), widths[i]);
        if (i > 0)
            QCOMPARE(r.left(), x);
        x = r.left() + r.width();
        QVERIFY2(r.right() < bar->width(), qPrintable(QString::number(i)));
    }
}

void tst_Display::noCaptionIsClipped()
{
    ShownForm shown;
    QStringList clipped;
    for (QLabel *label : shown.form.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->objectName().startsWith(QLatin1String("StatusBar1Panel")))
            continue;
        const QFontMetrics metrics(label->font());
        const QSize needed = metrics.size(0, label->text());
        const QSize room = label->contentsRect().size();
        if (needed.width() > room.width() || metrics.height() > room.height())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(needed.width())
                           .arg(metrics.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void tst_Display::everyStepSaysWhatItDoes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("step");
    QTest::newRow("cleaning") << "Button1" << "Schritt 1 von 7";
    QTest::newRow("square") << "Button3" << "Schritt 2 von 7";
    QTest::newRow("substitution") << "Button2" << "Schritt 3 von 7";
    QTest::newRow("keyword over the board") << "Button4" << "Schritt 4 von 7";
    QTest::newRow("symbols into the board") << "Button5" << "Schritt 5 von 7";
    QTest::newRow("cut") << "Button6" << "Schritt 6 von 7";
    QTest::newRow("read-out") << "Button7" << "Schritt 7 von 7";
    QTest::newRow("substitution keyword") << "ComboBox1" << "";
    QTest::newRow("its mirror") << "Edit10" << "";
    QTest::newRow("transposition keyword") << "ComboBox2" << "";
    QTest::newRow("its mirror too") << "Edit6" << "";
}

void tst_Display::everyStepSaysWhatItDoes()
{
    QFETCH(QString, control);
    QFETCH(QString, step);
    TForm1 form;
    const QString tip = ::control(form, control)->toolTip();
    QVERIFY2(tip.size() > 40, qPrintable(tip));
    QVERIFY2(tip.startsWith(step), qPrintable(tip));
    QVERIFY2(tip.count(QLatin1Char('.')) + tip.count(QLatin1Char(':')) <= 4, qPrintable(tip)); // one or two sentences
}

QTEST_MAIN(tst_Display)
#include "tst_display.moc"
