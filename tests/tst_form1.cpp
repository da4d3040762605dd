#include "FormFixture.h"

#include <QLabel>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>

#include <set>

namespace {

// Every control of the stored layout and the widget class that stands for it.
const char *const storedControls =
    "Panel1:QFrame StatusBar1:QStatusBar GroupBox1:QGroupBox GroupBox2:QGroupBox StaticText1:QLabel "
    "GroupBox4:QGroupBox StaticText2:QLabel StaticText3:QLabel Edit11:QLineEdit Edit12:QLineEdit "
    "Label2:QLabel Label3:QLabel Label4:QLabel Button1:QPushButton Button2:QPushButton Button3:QPushButton "
    "GroupBox3:QGroupBox RadioGroup2:QGroupBox ComboBox1:QComboBox GroupBox5:QGroupBox BitBtn5:QPushButton "
    "StaticText4:QLabel StaticText6:QLabel Edit1:QLineEdit StaticText7:QLabel Edit2:QLineEdit "
    "StaticText8:QLabel RadioGroup3:QGroupBox StaticText9:QLabel StaticText10:QLabel Edit3:QLineEdit "
    "Memo1:QPlainTextEdit Memo3:QPlainTextEdit Edit4:QLineEdit GroupBox6:QGroupBox StaticText11:QLabel "
    "BitBtn7:QPushButton StaticText12:QLabel Edit5:QLineEdit StaticText13:QLabel Edit10:QLineEdit "
    "StaticText19:QLabel StaticText20:QLabel BitBtn1:QPushButton BitBtn2:QPushButton BitBtn3:QPushButton "
    "BitBtn4:QPushButton StaticText14:QLabel StaticText15:QLabel Edit7:QLineEdit Edit8:QLineEdit "
    "StaticText16:QLabel StaticText17:QLabel StaticText18:QLabel Edit9:QLineEdit ComboBox2:QComboBox "
    "StaticText5:QLabel Button4:QPushButton Button5:QPushButton Button6:QPushButton Button7:QPushButton "
    "Edit6:QLineEdit Label1:QLabel Label5:QLabel Memo2:QPlainTextEdit BitBtn6:QPushButton BitBtn8:QPushButton";

QStringList lines(const QString &text) { return text.split(QLatin1Char('\n')); }

int countIf(const QString &s, const std::function<bool(QChar)> &pred)
{
    return int(std::count_if(s.begin(), s.end(), pred));
}

bool isCapitalOrDigit(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }
bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool hasRepeat(const QString &s) { return std::set<QChar>(s.begin(), s.end()).size() < std::size_t(s.size()); }

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

class tst_Form1 : public QObject {
    Q_OBJECT

private slots:
    void everyStoredControlExists();
    void storedLayout_data();
    void storedLayout();
    void coloursOfTheFields();
    void statusBarPanels();
    void startState();
    void controlsShowThePass_data();
    void controlsShowThePass();
    void substitutionPresets();
    void transpositionPresets();
    void sampleText();

    void pastingIsNotFiltered();
    void mirrors();
    void pickingAPresetEnablesTheKeywordStep();
    void clearingButton();

    void cleaning_data();
    void cleaning();
    void emptyInputShowsTheMessage();
    void inputThatCleansToNothing();

    void enterAndEscape();
    void enterInEditPressesFirstEnabledDefaultButton();
    void accelerators();
};

void tst_Form1::everyStoredControlExists()
{
    TForm1 form;
    QCOMPARE(form.windowTitle().remove(QLatin1String("[*]")), QStringLiteral("ADFGX/ADFGVX-Encoder")); // [*]: where a change is marked
    const QStringList entries = QString::fromLatin1(storedControls).split(QLatin1Char(' '));
    QCOMPARE(entries.size(), 67);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        QWidget *w = form.findChild<QWidget *>(parts[0]);
        QVERIFY2(w, qPrintable(parts[0]));
        QVERIFY2(w->inherits(parts[1].toLatin1()), qPrintable(entry));
    }
}

void tst_Form1::storedLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font"); // family/pixels/bold/italic, empty: the window's font
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Panel1") << "Panel1" << "FormClient" << QRect(0, 6, 1353, 947) << "" << "" << true;
    QTest::newRow("GroupBox1") << "GroupBox1" << "Panel1" << QRect(16, 40, 513, 913) << "Eingabeseite" << "" << true;
    QTest::newRow("GroupBox2") << "GroupBox2" << "Panel1" << QRect(536, 40, 801, 761) << "Transpositions-Matrix" << "" << true;
    QTest::newRow("StaticText1") << "StaticText1" << "Panel1" << QRect(16, 8, 508, 28)
        << QString::fromUtf8("Universeller ADFGX/ADFGVX -Codierer für 625 Zeichen") << "Times New Roman/21/1/1" << true;
    QTest::newRow("StaticText3") << "StaticText3" << "Panel1" << QRect(1288, 16, 58, 17) << "15.03.2021" << "MS Sans Serif/11/0/0" << true;
    QTest::newRow("Edit12") << "Edit12" << "Panel1" << QRect(840, 8, 337, 21) << "" << "" << true;
    QTest::newRow("Label4") << "Label4" << "GroupBox1" << QRect(376, 648, 120, 16)
        << QString::fromUtf8("Länge ADFGVX-Text") << "Times New Roman/13/1/1" << true;
    QTest::newRow("Button1") << "Button1" << "GroupBox1" << QRect(16, 216, 145, 25) << "Eingabetext bereinigen" << "" << true;
    QTest::newRow("Button2") << "Button2" << "GroupBox1" << QRect(168, 248, 145, 25) << "Plaintext zu ADFGVX-Code" << "" << false;
    QTest::newRow("Button3") << "Button3" << "GroupBox1" << QRect(168, 216, 145, 25) << "ADFGVX-Matrix generieren" << "" << false;
    QTest::newRow("ComboBox1") << "ComboBox1" << "GroupBox1" << QRect(152, 280, 345, 30) << "DAS MEER" << "Courier New/19/1/0" << true;
    QTest::newRow("BitBtn5") << "BitBtn5" << "GroupBox1" << QRect(16, 248, 145, 25) << QString::fromUtf8("Fünfer-Gruppen") << "" << false;
    QTest::newRow("Edit3") << "Edit3" << "GroupBox1" << QRect(376, 624, 129, 20) << "" << "Courier New/9/1/0" << true;
    QTest::newRow("Memo3") << "Memo3" << "GroupBox1" << QRect(16, 848, 489, 57) << "" << "Courier New/16/1/0" << true;
    QTest::newRow("Edit4") << "Edit4" << "GroupBox1" << QRect(376, 672, 49, 26) << "0" << "Courier New/16/1/0" << true;
    QTest::newRow("BitBtn7") << "BitBtn7" << "GroupBox1" << QRect(16, 416, 265, 25) << "2-er Gruppen ADFGVX-Text schalten" << "" << false;
    QTest::newRow("Edit10") << "Edit10" << "GroupBox1" << QRect(152, 376, 129, 22) << "???" << "Courier New/11/1/0" << true;
    QTest::newRow("BitBtn1") << "BitBtn1" << "GroupBox3" << QRect(16, 56, 177, 25) << "&Wiederholen" << "" << true;
    QTest::newRow("BitBtn2") << "BitBtn2" << "GroupBox3" << QRect(40, 128, 75, 25) << "BitBtn2" << "" << true;
    QTest::newRow("BitBtn3") << "BitBtn3" << "GroupBox3" << QRect(16, 88, 177, 25) << QString::fromUtf8("S&chließen") << "" << true;
    QTest::newRow("BitBtn4") << "BitBtn4" << "GroupBox3" << QRect(16, 24, 177, 25) << QString::fromUtf8("Eingabetext löschen") << "" << true;
    QTest::newRow("Edit9") << "Edit9" << "GroupBox6" << QRect(80, 104, 41, 22) << "" << "Courier New/11/1/0" << false;
    QTest::newRow("StaticText18") << "StaticText18" << "GroupBox6" << QRect(8, 109, 67, 20) << "Dimension:" << "Times New Roman/13/1/1" << true;
    QTest::newRow("ComboBox2") << "ComboBox2" << "GroupBox2" << QRect(200, 16, 321, 30) << "" << "Courier New/19/1/0" << true;
    QTest::newRow("Button6") << "Button6" << "GroupBox2" << QRect(408, 56, 185, 25) << "Rerstmatrix abschneiden" << "" << false;
    QTest::newRow("Edit6") << "Edit6" << "GroupBox2" << QRect(528, 16, 257, 24) << "" << "Courier New/13/1/0" << true;
    QTest::newRow("Label5") << "Label5" << "GroupBox4" << QRect(650, 19, 104, 22)
        << QString::fromUtf8("vollständiger") << "Times New Roman/19/1/1" << true;
    QTest::newRow("Memo2") << "Memo2" << "GroupBox4" << QRect(16, 16, 633, 105) << "" << "Courier New/16/1/0" << true;
    QTest::newRow("BitBtn8") << "BitBtn8" << "GroupBox4" << QRect(648, 104, 145, 25) << "Zweier-Gruppen" << "" << true;
}

void tst_Form1::storedLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(bool, enabled);

    TForm1 form;
    QWidget *w = control(form, name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isEnabled(), enabled);
    if (!text.isEmpty())
        QCOMPARE(controlText(*w).value_or(QString()), text);
    const QStringList f = (font.isEmpty() ? QStringLiteral("MS Sans Serif/11/0/0") : font).split(QLatin1Char('/'));
    QCOMPARE(w->font().family(), installedFace(f[0])); // the stored face, or its metric twin where it is missing
    QCOMPARE(w->font().pixelSize(), f[1].toInt());
    QCOMPARE(w->font().bold(), f[2] == QLatin1String("1"));
    QCOMPARE(w->font().italic(), f[3] == QLatin1String("1"));
}

void tst_Form1::coloursOfTheFields()
{
    TForm1 form;
    const auto base = [&](const char *n) { return control(form, n)->palette().color(QPalette::Base); };
    const auto text = [&](const char *n) { return control(form, n)->palette().color(QPalette::Text); };
    QCOMPARE(base("Memo1"), QColor(0, 0, 128));
    QCOMPARE(text("Memo1"), QColor(255, 255, 0));
    QCOMPARE(base("Memo2"), QColor(166, 202, 240));
    QCOMPARE(base("Memo3"), QColor(0, 0, 0));
    QCOMPARE(text("Memo3"), QColor(255, 255, 255));
    QCOMPARE(base("ComboBox1"), QColor(128, 0, 0));
    QCOMPARE(text("ComboBox1"), QColor(255, 255, 0));
    QCOMPARE(base("ComboBox2"), QColor(0, 0, 0));
    QCOMPARE(base("Edit3"), QColor(0, 128, 128));
    QCOMPARE(base("Edit5"), QColor(0, 0, 128));
    QCOMPARE(base("Edit10"), QColor(0, 128, 0));
    QCOMPARE(control(form, "Label2")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(control(form, "StaticText1")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

void tst_Form1::statusBarPanels()
{
    ShownForm shown;
    auto *bar = control<QStatusBar>(shown.form, "StatusBar1");
    // The stored client area, under the menu bar.
    const int menu = control(shown.form, "MenuBar")->height();
    QCOMPARE(bar->geometry(), QRect(0, 962 + menu, 1358, 19));
    QVERIFY(bar->isSizeGripEnabled());
    const int widths[10] = {110, 50, 110, 50, 130, 60, 150, 250, 150, 250};
    const char *captions[10] = {"Länge Eingabetext:", "", "Anzahl bereinigt:", "", "Anzahl ADFGVX-Text:", "",
                                "Sortierfolge alphabetisch:", "", "Sortierfolge numerisch:", ""};
    for (int i = 0; i < 10; ++i) {
        auto *panel = control<QLabel>(shown.form, QStringLiteral("StatusBar1Panel%1").arg(i));
        QCOMPARE(panel->width(), widths[i]);
        QCOMPARE(panel->text(), QString::fromUtf8(captions[i]));
    }
}

void tst_Form1::startState()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QCOMPARE(form.focusWidget(), control(form, "Button1"));
    QCOMPARE(form.method(), Method::Adfgvx);
    QCOMPARE(form.fillDirection(), FillDirection::AtoZ);
    QVERIFY(control(form, "GroupBox6")->isHidden());
    for (const char *name : {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "BitBtn5", "BitBtn7"})
        QVERIFY2(!control(form, name)->isEnabled(), name);
    for (const char *name : {"Button1", "ComboBox1", "ComboBox2", "RadioGroup2", "RadioGroup3", "BitBtn1", "BitBtn2",
                             "BitBtn3", "BitBtn4", "BitBtn6", "BitBtn8", "Edit6", "Edit10", "Memo1", "Memo2"})
        QVERIFY2(control(form, name)->isEnabled(), name);
    // The method's captions stay as stored until the method is switched.
    QCOMPARE(control<QLabel>(form, "Label3")->text(), QStringLiteral("ADFGX-Matrix"));
    QCOMPARE(control<QGroupBox>(form, "GroupBox5")->title(), QStringLiteral("ADFGX-Quadrat"));
    for (const char *kind : {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"})
        QVERIFY2(!control<QPushButton>(form, kind)->icon().isNull(), kind);
    QVERIFY(control<QPushButton>(form, "BitBtn2")->icon().isNull());
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
}

void tst_Form1::controlsShowThePass_data()
{
    // Steps as the pass model's own table names them: 1 3 2 4 5 6 7 the steps, r the reset,
    // t a transposition keyword typed, e a cleaning of an empty input.
    QTest::addColumn<QString>("steps");
    for (const char *steps : {"", "e", "1", "13", "132", "1324", "13245", "132456", "1324567", "1324567r", "t", "1t", "13t",
                              "1324567r1", "1324567rt"})
        QTest::newRow(*steps ? steps : "start") << QString::fromLatin1(steps);
}

void tst_Form1::controlsShowThePass()
{
    QFETCH(QString, steps);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QStringLiteral("Angriff bei Tagesanbruch"), "GEHEIM", "PANZER");
    for (QChar step : steps) {
        if (step == QLatin1Char('r'))
            resetPass(form);
        else if (step == QLatin1Char('t'))
            QTest::keyClicks(control<QComboBox>(form, "ComboBox2"), QStringLiteral("K"));
        else if (step == QLatin1Char('e')) {
            control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("!!"));
            answeringMessageBoxes([&] { click(form, "Button1"); });
        } else {
            if (step == QLatin1Char('1') && control<QPlainTextEdit>(form, "Memo1")->toPlainText().isEmpty())
                control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("Angriff bei Tagesanbruch"));
            runSteps(form, {QStringLiteral("Button") + step});
        }
    }
    // Every use of the pass, by the control the form stores for it: enabled (or, for the board's
    // dimensions, shown) exactly as the pass says.
    using Use = PassModel::Use;
    const std::pair<Use, const char *> controls[] = {
        {Use::SquareKeyword, "ComboBox1"}, {Use::BoardKeyword, "ComboBox2"}, {Use::MethodChoice, "RadioGroup2"},
        {Use::DirectionChoice, "RadioGroup3"}, {Use::BoardDimensions, "GroupBox6"}, {Use::BoardKeywordCopy, "Edit6"},
        {Use::Clean, "Button1"}, {Use::MakeSquare, "Button3"}, {Use::Substitute, "Button2"}, {Use::HeadBoard, "Button4"},
        {Use::InsertSymbols, "Button5"}, {Use::CutRest, "Button6"}, {Use::ReadOut, "Button7"}, {Use::ClearTexts, "BitBtn4"},
        {Use::InputView, "BitBtn5"}, {Use::FivesView, "BitBtn6"}, {Use::SymbolsView, "BitBtn7"}, {Use::PairsView, "BitBtn8"}};
    static_assert(std::size(controls) == std::size_t(Use::Count));
    for (const auto &[use, name] : controls) {
        QWidget *shownControl = control(form, name);
        const bool on = use == Use::BoardDimensions ? shownControl->isVisible() : shownControl->isEnabled();
        QVERIFY2(on == form.pass().enabled(use), name);
    }
}

void tst_Form1::substitutionPresets()
{
    TForm1 form;
    auto *box = control<QComboBox>(form, "ComboBox1");
    const QStringList list = items(box);
    QCOMPARE(list.size(), 69);
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 69);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), list[0]);
    QCOMPARE(list[0].size(), 8);
    QCOMPARE(list[0].count(QLatin1Char(' ')), 1);

    int words = 0, phrases = 0, mixed = 0, mixedWithJ = 0, mixedWithRepeat = 0;
    for (const QString &s : list) {
        const int blanks = int(s.count(QLatin1Char(' ')));
        const int digits = countIf(s, isDigit);
        QVERIFY2(countIf(s, [](QChar c) { return isCapitalOrDigit(c) || c == u' '; }) == s.size(), qPrintable(s));
        if (digits == 0 && blanks == 0) {
            ++words;
            QVERIFY2(s.size() >= 8 && s.size() <= 23 && !s.contains(u'J'), qPrintable(s));
        } else if (digits == 0) {
            ++phrases;
            QVERIFY2(blanks <= 2 && !s.contains(QLatin1String("  ")) && !s.startsWith(u' ') && !s.endsWith(u' '), qPrintable(s));
            QVERIFY2(s.size() >= 8 && s.size() <= 28 && !s.contains(u'J'), qPrintable(s));
        } else {
            ++mixed;
            QVERIFY2(blanks == 0 && s.size() >= 15 && s.size() <= 23 && digits >= 2 && digits <= 6, qPrintable(s));
            mixedWithJ += s.contains(u'J');
            mixedWithRepeat += hasRepeat(s);
        }
    }
    QCOMPARE(words, 17);
    QCOMPARE(phrases, 11);
    QCOMPARE(mixed, 41);
    QCOMPARE(mixedWithJ, 24);
    QCOMPARE(mixedWithRepeat, 1);
}

void tst_Form1::transpositionPresets()
{
    TForm1 form;
    auto *box = control<QComboBox>(form, "ComboBox2");
    const QStringList list = items(box);
    QCOMPARE(list.size(), 76);
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 76);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), list[0]);
    QCOMPARE(list[0].size(), 21);
    int withJ = 0;
    for (const QString &s : list) {
        QVERIFY2(countIf(s, isCapital) == s.size() && s.size() >= 17 && s.size() <= 25, qPrintable(s));
        QVERIFY2(hasRepeat(s), qPrintable(s));
        withJ += s.contains(u'J');
    }
    QCOMPARE(withJ, 1);
}

void tst_Form1::sampleText()
{
    TForm1 form;
    const QString text = control<QPlainTextEdit>(form, "Memo1")->toPlainText();
    const QStringList rows = lines(text);
    QCOMPARE(rows.size(), 8);
    int endingInBlank = 0;
    for (const QString &row : rows) {
        QVERIFY2(row.size() >= 6 && row.size() <= 45, qPrintable(row));
        endingInBlank += row.endsWith(u' ');
    }
    QCOMPARE(endingInBlank, 6);
    QCOMPARE(countIf(text, isDigit), 8);
    QCOMPARE(countIf(text, [](QChar c) { return QStringLiteral("ÄÖÜäöüß").contains(c); }), 1);
    QVERIFY(countIf(text, isCapital) > 0);
    QVERIFY(countIf(text, [](QChar c) { return c >= u'a' && c <= u'z'; }) > 0);
    QSet<QChar> punctuation;
    for (QChar c : text)
        if (!c.isLetterOrNumber() && c != u' ' && c != u'\n')
            punctuation.insert(c);
    QCOMPARE(punctuation, (QSet<QChar>{u'(', u')', u',', u'-', u'.'}));
}

void tst_Form1::pastingIsNotFiltered()
{
    ShownForm shown;
    auto *combo = control<QComboBox>(shown.form, "ComboBox1");
    combo->setFocus();
    combo->setEditText(QString());
    QApplication::clipboard()->setText(QStringLiteral("ab Jä"));
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(combo->currentText(), QStringLiteral("ab Jä"));
}

void tst_Form1::mirrors()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *box1 = control<QComboBox>(form, "ComboBox1");
    auto *box2 = control<QComboBox>(form, "ComboBox2");
    auto *edit6 = control<QLineEdit>(form, "Edit6");
    auto *edit10 = control<QLineEdit>(form, "Edit10");
    auto *button4 = control(form, "Button4");

    // Typing into ComboBox1 leaves Edit10 alone; typing into Edit10 replaces the box's text, unfiltered.
    box1->setFocus();
    QTest::keyClicks(box1, "K");
    QCOMPARE(edit10->text(), QStringLiteral("???"));
    edit10->setFocus();
    edit10->selectAll();
    QTest::keyClicks(edit10, "ja b");
    QCOMPARE(box1->currentText(), QStringLiteral("ja b"));

    // Typing into Edit6 sets ComboBox2 unchanged and does not enable the keyword step.
    edit6->setFocus();
    QTest::keyClicks(edit6, "xJ");
    QCOMPARE(box2->currentText(), QStringLiteral("xJ"));
    QVERIFY(!button4->isEnabled());

    // Typing into ComboBox2 copies into Edit6 and enables the keyword step.
    box2->setFocus();
    box2->setEditText(QString());
    QTest::keyClicks(box2, "ab");
    QCOMPARE(edit6->text(), QStringLiteral("AB"));
    QCOMPARE(box2->currentText(), QStringLiteral("AB"));
    QVERIFY(button4->isEnabled());

    // A handler's change of Edit5 runs the count mirror; clearing it shows 0.
    auto *edit5 = control<QLineEdit>(form, "Edit5");
    auto *edit2 = control<QLineEdit>(form, "Edit2");
    edit5->setText(QStringLiteral("KEYWORD"));
    QCOMPARE(edit2->text(), QStringLiteral("7"));
    edit5->clear();
    QCOMPARE(edit2->text(), QStringLiteral("0"));

    // A disabled box still takes its companion's text.
    box1->setEnabled(false);
    edit10->setText(QStringLiteral("NEU"));
    QCOMPARE(box1->currentText(), QStringLiteral("NEU"));
}

void tst_Form1::pickingAPresetEnablesTheKeywordStep()
{
    ShownForm shown;
    auto *box2 = control<QComboBox>(shown.form, "ComboBox2");
    QSignalSpy picked(box2, &QComboBox::textActivated);
    box2->setFocus();
    QTest::keyClick(box2, Qt::Key_Down); // picks the next preset from the list
    QCOMPARE(picked.count(), 1);
    QCOMPARE(control<QLineEdit>(shown.form, "Edit6")->text(), box2->itemText(0));
    QVERIFY(control(shown.form, "Button4")->isEnabled());
}

void tst_Form1::clearingButton()
{
    ShownForm shown;
    auto *memo1 = control<QPlainTextEdit>(shown.form, "Memo1");
    auto *memo2 = control<QPlainTextEdit>(shown.form, "Memo2");
    auto *memo3 = control<QPlainTextEdit>(shown.form, "Memo3");
    memo2->setPlainText("OUT");
    memo3->setPlainText("SYM");
    click(shown.form, "BitBtn4");
    QVERIFY(memo1->toPlainText().isEmpty());
    QVERIFY(memo2->toPlainText().isEmpty());
    QCOMPARE(memo3->toPlainText(), QStringLiteral("SYM"));
    QVERIFY(!control(shown.form, "Button3")->isEnabled());
}

void tst_Form1::cleaning_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("rawCount");

    QTest::newRow("worked example, ADFGVX") << QStringLiteral("Größe 7, Jahr") << false << "GROESZE7JAHR" << "13";
    QTest::newRow("worked example, ADFGX") << QStringLiteral("Größe 7, Jahr") << true << "GROESZESIEBENIAHR" << "13";
    QTest::newRow("line breaks count two") << QStringLiteral("ab\ncd\n") << false << "ABCD" << "8";
    QTest::newRow("character outside the code page counts one") << QStringLiteral("A😀B") << false << "AB" << "3";
}

void tst_Form1::cleaning()
{
    QFETCH(QString, input);
    QFETCH(bool, adfgx);
    QFETCH(QString, cleaned);
    QFETCH(QString, rawCount);
    ShownForm shown;
    TForm1 &form = shown.form;
    if (adfgx)
        click(form, "RadioGroup2Item1");
    control<QPlainTextEdit>(form, "Memo1")->setPlainText(input);
    const auto message = answeringMessageBoxes([&] { click(form, "Button1"); });
    QVERIFY(!message);
    QCOMPARE(control<QPlainTextEdit>(form, "Memo1")->toPlainText(), cleaned);
    QCOMPARE(QString::fromStdString(form.workbench().CleanText), cleaned);
    QCOMPARE(form.workbench().CleanCount, int(cleaned.size()));
    QCOMPARE(control<QLabel>(form, "Label2")->text(), QString::number(cleaned.size()));
    QCOMPARE(panelText(form, 1), rawCount);
    QCOMPARE(panelText(form, 3), QString::number(cleaned.size()));
    QVERIFY(!control(form, "Button1")->isEnabled());
    QVERIFY(control(form, "Button3")->isEnabled());
    QVERIFY(control(form, "BitBtn5")->isEnabled());
    QVERIFY(control(form, "RadioGroup2")->isEnabled());
}

void tst_Form1::emptyInputShowsTheMessage()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    control<QPlainTextEdit>(form, "Memo1")->clear();
    control<QComboBox>(form, "ComboBox1")->setEnabled(false);
    const auto message = answeringMessageBoxes([&] { click(form, "Button1"); });
    QVERIFY(message);
    QCOMPARE(message->title, QStringLiteral("Achtung"));
    QCOMPARE(message->text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    QCOMPARE(panelText(form, 1), QStringLiteral("0"));
    QCOMPARE(panelText(form, 3), QString());
    QCOMPARE(control<QLabel>(form, "Label2")->text(), QStringLiteral("0"));
    QVERIFY(!control(form, "Button1")->isEnabled());
    QVERIFY(control(form, "Button3")->isEnabled());
    QVERIFY(control(form, "BitBtn5")->isEnabled());
    QVERIFY(control(form, "ComboBox1")->isEnabled());
}

void tst_Form1::inputThatCleansToNothing()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral(" "));
    const auto message = answeringMessageBoxes([&] { click(form, "Button1"); });
    QVERIFY(!message);
    QCOMPARE(panelText(form, 1), QStringLiteral("1"));
    QCOMPARE(panelText(form, 3), QStringLiteral("0"));
    QVERIFY(control<QPlainTextEdit>(form, "Memo1")->toPlainText().isEmpty());
    QVERIFY(form.workbench().CleanText.empty());
}

void tst_Form1::enterAndEscape()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *memo1 = control<QPlainTextEdit>(form, "Memo1");
    auto *memo2 = control<QPlainTextEdit>(form, "Memo2");

    // In a memo Enter starts a new line and Escape does nothing.
    memo2->setPlainText("X");
    memo1->setFocus();
    memo1->moveCursor(QTextCursor::End);
    const int length = int(memo1->toPlainText().size());
    QTest::keyClick(memo1, Qt::Key_Return);
    QTest::keyClick(memo1, Qt::Key_Escape);
    QCOMPARE(memo1->toPlainText().size(), length + 1);
    QCOMPARE(memo2->toPlainText(), QStringLiteral("X"));

    // Escape in an edit field presses the clearing button.
    auto *edit = control<QLineEdit>(form, "Edit11");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(memo1->toPlainText().isEmpty());
    QVERIFY(memo2->toPlainText().isEmpty());

    // Enter on the focused button presses it: at start that cleans the input.
    memo1->setPlainText("abc");
    auto *button1 = control(form, "Button1");
    button1->setFocus();
    answeringMessageBoxes([&] { QTest::keyClick(button1, Qt::Key_Return); });
    QCOMPARE(memo1->toPlainText(), QStringLiteral("ABC"));
}

void tst_Form1::enterInEditPressesFirstEnabledDefaultButton()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QSignalSpy bitBtn5(control<QPushButton>(form, "BitBtn5"), &QPushButton::clicked);
    QSignalSpy bitBtn6(control<QPushButton>(form, "BitBtn6"), &QPushButton::clicked);
    QSignalSpy bitBtn4(control<QPushButton>(form, "BitBtn4"), &QPushButton::clicked);

    for (const char *name : {"Edit10", "ComboBox1", "RadioGroup2Item0"}) {
        QWidget *w = control(form, name);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    QCOMPARE(bitBtn6.count(), 3); // before any step BitBtn6 is the first enabled one
    QCOMPARE(bitBtn5.count(), 0);

    // Escape in a closed combo box or on a button presses the clearing button.
    for (const char *name : {"ComboBox2", "Button1"}) {
        QWidget *w = control(form, name);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
    }
    QCOMPARE(bitBtn4.count(), 2);

    answeringMessageBoxes([&] { click(form, "Button1"); });
    auto *edit = control(form, "Edit1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(bitBtn5.count(), 1); // once the input is cleaned BitBtn5 comes first
}

void tst_Form1::accelerators()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QSignalSpy retry(control<QPushButton>(form, "BitBtn1"), &QPushButton::clicked);

    auto *edit = control(form, "Edit11");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(retry.count(), 1);
    QTest::keyClick(edit, Qt::Key_W); // a letter typed into an edit field is just typed
    QCOMPARE(retry.count(), 1);

    auto *button = control(form, "Button1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_W);
    QCOMPARE(retry.count(), 2);

    QTest::keyClick(button, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!form.isVisible());
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
