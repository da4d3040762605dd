// The workbench's pass without a window: which step may run after which, what each refuses, the
// reset, the work as a document, and the pass to and from its file.
#include "workbench/PassModel.h"

#include <QTest>

#include <functional>
#include <map>

Q_DECLARE_METATYPE(std::string)

using Use = PassModel::Use;
using View = PassModel::View;

namespace {

TypedText typed(const std::string &ascii)
{
    return {ascii, ascii};
}

// A step by the one letter a table names it with.
using Step = std::function<PassModel::Outcome(PassModel &)>;
const std::map<char, Step> &stepTable()
{
    static const std::map<char, Step> table{
        {'1', [](PassModel &p) { return p.clean("Angriff bei Tagesanbruch"); }},
        {'e', [](PassModel &p) { return p.clean(""); }},
        {'3', [](PassModel &p) { return p.generateSquare(typed("GEHEIM")); }},
        {'k', [](PassModel &p) { return p.generateSquare(typed("-!-")); }},
        {'2', [](PassModel &p) { return p.substitute(); }},
        {'4', [](PassModel &p) { return p.headBoard(typed("PANZER"), "GEHEIM"); }},
        {'w', [](PassModel &p) { return p.headBoard(typed("A"), "GEHEIM"); }}, // too narrow for the text
        {'5', [](PassModel &p) { return p.insertSymbols(); }},
        {'6', [](PassModel &p) { return p.cutRest(); }},
        {'7', [](PassModel &p) { return p.readOut(); }},
        {'r', [](PassModel &p) { return p.reset(); }},
        {'t', [](PassModel &p) { p.transpositionKeywordEdited(); return PassModel::Outcome{}; }},
    };
    return table;
}

// Which step buttons are enabled, as the letters of the steps: "13" for Button1 and Button3.
QString enabledSteps(const PassModel &p)
{
    QString on;
    const std::pair<char, PassModel::Use> buttons[] = {{'1', Use::Clean}, {'3', Use::MakeSquare}, {'2', Use::Substitute},
                                                {'4', Use::HeadBoard}, {'5', Use::InsertSymbols}, {'6', Use::CutRest},
                                                {'7', Use::ReadOut}};
    for (const auto &[letter, use] : buttons)
        if (p.enabled(use))
            on += QLatin1Char(letter);
    return on;
}

QString refusalName(const PassModel::Refusal &r)
{
    static const char *const names[] = {"ran", "EmptyInput", "EmptySubstitutionKeyword", "NotInSquare", "NothingCleaned",
                                        "NoSymbolTextYet", "UnshowableKeyword", "Loading", "NotNow"};
    return QString::fromLatin1(names[r.index()]);
}

} // namespace

class tst_PassModel : public QObject {
    Q_OBJECT

private slots:
    void stepOrder_data();
    void stepOrder();
    void resetClearsWhatBelongedToTheOldText();
    void changedUntilSaved();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordRefused_data();
    void recordRefused();
};

// Each row: the steps tried in order, then for the last one whether it ran (or why not), how far
// the pass has gone, and which step buttons are enabled after it.
void tst_PassModel::stepOrder_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("lastOutcome");
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<QString>("enabledAfter");
    QTest::newRow("start") << "" << "ran" << 0 << "1";
    QTest::newRow("clean") << "1" << "ran" << 1 << "3";
    QTest::newRow("empty input: the message, still on to the square") << "e" << "EmptyInput" << 0 << "3";
    QTest::newRow("square before cleaning") << "3" << "NotNow" << 0 << "1";
    QTest::newRow("square without keyword keeps the step") << "1k" << "EmptySubstitutionKeyword" << 1 << "3";
    QTest::newRow("square") << "13" << "ran" << 2 << "2";
    QTest::newRow("a step twice") << "11" << "NotNow" << 1 << "3";
    QTest::newRow("substitute") << "132" << "ran" << 3 << "4";
    QTest::newRow("keyword too short for the text") << "132w" << "Loading" << 3 << "4";
    QTest::newRow("head the board") << "1324" << "ran" << 4 << "5";
    QTest::newRow("insert") << "13245" << "ran" << 5 << "6";
    QTest::newRow("cut") << "132456" << "ran" << 6 << "7";
    QTest::newRow("read out") << "1324567" << "ran" << 7 << "";
    QTest::newRow("read out twice") << "13245677" << "NotNow" << 7 << "";
    QTest::newRow("reset after the pass") << "1324567r" << "ran" << 0 << "1";
    QTest::newRow("a step after the reset") << "1324567r2" << "NotNow" << 0 << "1";
    QTest::newRow("a new pass after the reset") << "1324567r1" << "ran" << 1 << "3";
    QTest::newRow("transposition keyword typed at start") << "t" << "ran" << 0 << "14";
    QTest::newRow("board headed before substituting: nothing to insert") << "t45" << "NoSymbolTextYet" << 4 << "15";
    QTest::newRow("the box locked once the board is headed") << "1324t" << "ran" << 4 << "5";
    QTest::newRow("the box open again after the reset") << "1324567rt" << "ran" << 0 << "14";
}

void tst_PassModel::stepOrder()
{
    QFETCH(QString, sequence);
    QFETCH(QString, lastOutcome);
    QFETCH(int, stepsDone);
    QFETCH(QString, enabledAfter);
    PassModel pass(7);
    PassModel::Outcome last;
    for (QChar letter : sequence)
        last = stepTable().at(char(letter.unicode()))(pass);
    QCOMPARE(refusalName(last.refusal), lastOutcome);
    QCOMPARE(pass.stepsDone(), stepsDone);
    QCOMPARE(enabledSteps(pass), enabledAfter);
}

// After a reset no count, order or text of the old pass stays on show; the keys typed stay.
void tst_PassModel::resetClearsWhatBelongedToTheOldText()
{
    PassModel pass(3);
    for (QChar letter : QStringLiteral("1324567"))
        QVERIFY(stepTable().at(char(letter.unicode()))(pass).ran());
    std::map<PassModel::Field, std::string> shown;
    for (const PassModel::Write &w : pass.written())
        shown[w.field] = w.text;
    QVERIFY(!shown[PassModel::Field::OrderNumbersPanel].empty() && !shown[PassModel::Field::OrderLetters].empty());
    const PassModel::Outcome reset = pass.reset();
    for (const PassModel::Write &w : reset.writes)
        shown[w.field] = w.text;
    using F = PassModel::Field;
    for (F f : {F::InputLengthPanel, F::CleanLengthPanel, F::SymbolCountPanel, F::OrderLettersPanel, F::OrderNumbersPanel, F::OrderLetters, F::OrderNumbers, F::SymbolCount, F::InputText, F::Ciphertext,
                F::SymbolText, F::SquareAlphabet, F::RestAlphabet, F::KeyAlphabet})
        QVERIFY2(shown[f].empty(), qPrintable(QStringLiteral("field %1 still shows %2").arg(int(f)).arg(QString::fromStdString(shown[f]))));
    QCOMPARE(shown[F::CleanCount], std::string("0"));
    QVERIFY(reset.writes.end() != std::find_if(reset.writes.begin(), reset.writes.end(),
                                               [](const auto &w) { return w.field == F::InputText && w.undoable; }));
    QCOMPARE(pass.boards().GridCells.caption(0), std::string("0"));
}

void tst_PassModel::changedUntilSaved()
{
    PassModel pass(1);
    QVERIFY(!pass.changed());
    QVERIFY(pass.clean("").refusal.index() != 0); // even a refused cleaning moved the steps on
    QVERIFY(pass.changed());
    pass.markSaved();
    QVERIFY(!pass.changed());
    QVERIFY(!pass.generateSquare(typed("")).ran()); // refused before anything changed
    QVERIFY(!pass.changed());
    pass.setDirection(FillDirection::ZtoA);
    QVERIFY(pass.changed());
    // A reset begins new work: the old was kept or let go when the user was asked.
    pass.reset();
    QVERIFY(!pass.changed());
    pass.toggleView(View::Fives);
    QVERIFY(!pass.changed()); // no ciphertext view after the reset
}

void tst_PassModel::recordRoundTrip_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("reset");
    for (int steps = 0; steps <= 7; ++steps)
        QTest::newRow(qPrintable(QStringLiteral("ADFGVX, %1 steps").arg(steps))) << steps << false << false;
    QTest::newRow("ADFGX after a reset, read out") << 7 << true << true;
}

// A pass built from its record is the pass that made the record: the same boards, fields and state.
void tst_PassModel::recordRoundTrip()
{
    QFETCH(int, steps);
    QFETCH(bool, adfgx);
    QFETCH(bool, reset);
    PassModel pass(11);
    if (reset)
        pass.reset();
    if (adfgx)
        pass.setMethod(Method::Adfgx);
    pass.setDirection(FillDirection::ZtoA);
    const std::string order = "1324567";
    for (int k = 0; k < steps; ++k)
        QVERIFY(stepTable().at(order[std::size_t(k)])(pass).ran());
    if (steps >= 1)
        pass.toggleView(View::Input);
    const PassRecord record = pass.record();
    auto built = PassModel::fromRecord(record, 99);
    QVERIFY(std::holds_alternative<PassModel>(built));
    const PassModel &again = std::get<PassModel>(built);
    QVERIFY(!again.changed());
    QCOMPARE(again.stepsDone(), steps);
    QCOMPARE(enabledSteps(again), enabledSteps(pass));
    QCOMPARE(again.showsGroups(View::Input), pass.showsGroups(View::Input));
    QCOMPARE(again.workbench().TransText, pass.workbench().TransText);
    QCOMPARE(again.boards().GridCells.cells().size(), pass.boards().GridCells.cells().size());
    for (std::size_t i = 0; i < pass.boards().GridCells.size(); ++i)
        QCOMPARE(again.boards().GridCells.caption(i), pass.boards().GridCells.caption(i));
    for (std::size_t i = 0; i < pass.boards().SquareCells.size(); ++i)
        QCOMPARE(again.boards().SquareCells.caption(i), pass.boards().SquareCells.caption(i));
    QCOMPARE(again.record().placeholders, record.placeholders);
    QCOMPARE(again.written().size(), pass.written().size());
    for (std::size_t i = 0; i < pass.written().size(); ++i)
        QCOMPARE(again.written()[i].text, pass.written()[i].text);
}

void tst_PassModel::recordRefused_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("keyword");
    QTest::addColumn<std::string>("transposition");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("cleaned empty input") << 1 << std::string() << std::string("KEY") << std::string("XY") << "EmptyInput";
    QTest::newRow("square without keyword") << 2 << std::string("ABC") << std::string("-!-") << std::string("XY")
                                            << "EmptySubstitutionKeyword";
    QTest::newRow("keyword too short") << 4 << std::string(60, 'A') << std::string("KEY") << std::string("X") << "Loading";
    QTest::newRow("a character the board cannot show") << 4 << std::string("ABC") << std::string("KEY")
                                                       << std::string("X\x1A") << "UnshowableKeyword";
    QTest::newRow("text that cleans to nothing, loaded") << 5 << std::string("!!!") << std::string("KEY")
                                                         << std::string("XY") << "NothingCleaned";
}

void tst_PassModel::recordRefused()
{
    QFETCH(int, steps);
    QFETCH(std::string, text);
    QFETCH(std::string, keyword);
    QFETCH(std::string, transposition);
    QFETCH(QString, refusal);
    PassRecord record;
    record.steps = steps;
    record.text = text;
    record.substitutionKeyword = typed(keyword);
    record.transpositionKeyword = typed(transposition);
    const auto built = PassModel::fromRecord(record);
    QVERIFY(std::holds_alternative<PassModel::Refusal>(built));
    QCOMPARE(refusalName(std::get<PassModel::Refusal>(built)), refusal);
}

QTEST_APPLESS_MAIN(tst_PassModel)
#include "tst_pass_model.moc"
