#include "CipherFixture.h"
#include "DecoderFixture.h"

#include "app/analysis/AnalysisWindow.h"
#include "app/archive/ArchiveDialog.h"
#include "app/decipher/DecipherWindow.h"
#include "app/decipher/RepairDialog.h"
#include "app/exercises/AnswerCheckDialog.h"
#include "cipher/Grouping.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

// What a screen reader gets is what the window shows, also for values that arrive without
// typing: a file opened, a hand-over, a change of language, a finished step of the analysis.
// Every named control of the window is read through Qt's accessibility interface, as the AT-SPI
// bridge reads it, and compared with the widget's own state.
class tst_AccessibleValues : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void valuesFollowEveryArrival_data();
    void valuesFollowEveryArrival();
};

namespace {

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString wholeText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// Where a named control's accessible state differs from what it shows; empty when none does.
QStringList differences(QWidget *window)
{
    QStringList found;
    const auto differs = [&found](const QWidget *w, const QString &heard, const QString &shown) {
        if (heard != shown)
            found << QStringLiteral("%1 (%2): heard „%3“, shown „%4“").arg(w->accessibleName(), w->objectName(), heard, shown);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->accessibleName().isEmpty() || !w->isVisibleTo(window))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            differs(w, iface->text(QAccessible::Value), box->currentText());
            if (box->lineEdit())
                differs(w, wholeText(QAccessible::queryAccessibleInterface(box->lineEdit())), box->currentText());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!qobject_cast<QComboBox *>(w->parentWidget()) && edit->echoMode() == QLineEdit::Normal)
                differs(w, wholeText(iface), edit->text());
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            differs(w, wholeText(iface), memo->toPlainText());
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            differs(w, iface->valueInterface()->currentValue().toString(), QString::number(spin->value()));
        } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
            differs(w, iface->valueInterface()->currentValue().toString(), QString::number(bar->value()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable()) {
            differs(w, iface->state().checked ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                    button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !w->accessibleName().contains(plain(label->text()))) {
            // A label named for what it holds (a result, an explanation) tells its text as description.
            differs(w, iface->text(QAccessible::Description), plain(label->text()));
        }
    }
    return found;
}

// A finished pass saved in a file.
QString savedPass(const QTemporaryDir &dir)
{
    TForm1 form;
    startPass(form, QStringLiteral("Angriff bei Tagesanbruch"), QStringLiteral("BRIEFTAUBE"), QStringLiteral("FUNKSTATION"));
    runSteps(form, wholePass);
    const QString path = dir.filePath(QStringLiteral("a.adfgvx"));
    if (!form.saveToFile(path))
        qFatal("cannot save the pass");
    return path;
}

// The analysis solved from a known plaintext, which takes no search.
AnalysisWindow *solvedAnalysis(TForm1 &form)
{
    menuItem(form, QStringLiteral("Kryptoanalyse …"))->trigger();
    AnalysisWindow *window = form.analysisWindow();
    named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->setPlainText(threeMessages());
    named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"))->setPlainText(QString::fromStdString(plaintexts(1, 70).front()));
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    window->waitForStep();
    return window;
}

} // namespace

void tst_AccessibleValues::cleanup()
{
    language::apply(Language::German);
}

void tst_AccessibleValues::valuesFollowEveryArrival_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("arrival");
    QTest::newRow("workbench, a pass opened") << "workbench" << "pass opened";
    QTest::newRow("workbench, a text opened") << "workbench" << "text opened";
    QTest::newRow("workbench, the language changed") << "workbench" << "language";
    QTest::newRow("decoder, handed over by the workbench") << "decoder" << "from the workbench";
    QTest::newRow("decoder, deciphered, the language changed") << "decoder" << "language";
    QTest::newRow("decoder, handed over by the analysis") << "decoder" << "from the analysis";
    QTest::newRow("analysis, a finished step") << "analysis" << "step";
    QTest::newRow("analysis, the language changed") << "analysis" << "language";
    QTest::newRow("answer check, a verdict") << "answer check" << "verdict";
    QTest::newRow("archive, a message chosen") << "archive" << "chosen";
    QTest::newRow("decoder, a message of the archive deciphered") << "decoder" << "from the archive";
    QTest::newRow("repair, a finished search") << "repair" << "finished";
}

namespace {

// The archive's list with one of its messages chosen.
ArchiveDialog *archiveAt(TForm1 &form, const QString &id)
{
    menuItem(form, QStringLiteral("Funksprüche 1918 …"))->trigger();
    auto *archive = form.findChild<ArchiveDialog *>();
    auto *table = named<QTableWidget>(archive, QStringLiteral("Funksprüche"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == id)
            table->selectRow(row);
    return archive;
}

} // namespace

void tst_AccessibleValues::valuesFollowEveryArrival()
{
    QFETCH(QString, window);
    QFETCH(QString, arrival);
    QTemporaryDir dir;
    const QString pass = savedPass(dir);
    ShownForm shown;
    QWidget *walked = &shown.form;
    if (window == "workbench") {
        if (arrival == "text opened") {
            QFile text(dir.filePath(QStringLiteral("brief.txt")));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Nachschub kommt morgen früh über Soissons.");
            text.close();
            QVERIFY(shown.form.openFile(text.fileName()));
        } else {
            QVERIFY(shown.form.openFile(pass));
            QCOMPARE(control<QComboBox>(shown.form, "ComboBox2")->currentText(), QStringLiteral("FUNKSTATION"));
        }
        if (arrival == "language")
            chooseFromMenu(&shown.form, QStringLiteral("English"));
    } else if (window == "archive") {
        walked = archiveAt(shown.form, QStringLiteral("p217"));
    } else if (window == "repair" || arrival == "from the archive") {
        QTest::mouseClick(named<QPushButton>(archiveAt(shown.form, QStringLiteral("p100")), QStringLiteral("Im Decodierer öffnen")),
                          Qt::LeftButton);
        DecipherWindow *decoder = shown.form.decipherWindow();
        decoder->decipherAll();
        walked = decoder;
        if (window == "repair") {
            decoder->findDamage();
            auto *repair = decoder->findChild<RepairDialog *>();
            QTRY_VERIFY_WITH_TIMEOUT(!repair->running(), 30000 * TEST_TIME_FACTOR);
            walked = repair;
        }
    } else if (window == "decoder") {
        if (arrival == "from the analysis") {
            AnalysisWindow *analysis = solvedAnalysis(shown.form);
            QVERIFY(analysis->handOverToDecoder());
        } else {
            QVERIFY(shown.form.openFile(pass));
        }
        walked = shown.form.decipherWindow() ? static_cast<QWidget *>(shown.form.decipherWindow()) : openDecoder(shown.form);
        if (arrival == "language") {
            static_cast<DecipherWindow *>(walked)->decipherAll();
            chooseFromMenu(walked, QStringLiteral("English"));
        }
    } else if (window == "answer check") {
        menuItem(shown.form, QStringLiteral("Antwort prüfen …"))->trigger();
        walked = shown.form.findChild<AnswerCheckDialog *>();
        named<QLineEdit>(walked, QStringLiteral("Code der Übungsblätter"))->setText(QStringLiteral("3RT4-GDYW-8SZN"));
        QTest::mouseClick(named<QPushButton>(walked, QStringLiteral("Prüfen")), Qt::LeftButton);
        QVERIFY(!named<QLabel>(walked, QStringLiteral("Ergebnis der Prüfung"))->text().isEmpty());
    } else {
        walked = solvedAnalysis(shown.form);
        if (arrival == "language")
            chooseFromMenu(walked, QStringLiteral("English"));
    }
    const QStringList found = differences(walked);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_AccessibleValues)
#include "tst_accessible_values.moc"
