// The decoder's steps without a window: which may run after which, what each refuses, and that
// the whole way back gives the text the workbench substituted.
#include "cipher/Encipherment.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transposition.h"
#include "workbench/DecodingModel.h"

#include <QTest>

#include <functional>
#include <map>

using Step = DecodingModel::Step;

namespace {

const encipherment::Pass &pass()
{
    static const encipherment::Pass p =
        encipherment::encipherText("Treffpunkt um 20.30 an der Bruecke", {"SCHWARZWALD 7", "NACHTIGALL", Method::Adfgvx, FillDirection::AtoZ});
    return p;
}

// NACHTIGALL as column ranks: the rank of each column in the reading order.
std::string nachtigallRanks()
{
    const std::vector<int> order = transposition::readingOrder("NACHTIGALL");
    std::vector<int> ranks(order.size());
    for (std::size_t t = 0; t < order.size(); ++t)
        ranks[std::size_t(order[t])] = int(t) + 1;
    return periodkeys::ranksText(ranks);
}

using Action = std::function<DecodingModel::Refusal(DecodingModel &)>;
const std::map<char, Action> &actions()
{
    static const std::map<char, Action> table{
        {'c', [](DecodingModel &d) { return d.check(pass().ciphertext); }},
        {'b', [](DecodingModel &d) { return d.check("ADFGB"); }},
        {'s', [](DecodingModel &d) { return d.makeSquare("SCHWARZWALD 7"); }},
        {'e', [](DecodingModel &d) { return d.makeSquare("!%"); }},
        {'m', [](DecodingModel &d) { return d.check("AD-F (GVXAD) D\x96 {XX}"); }}, // marks, repeated groups
        {'o', [](DecodingModel &d) { return d.check("ADF"); }},
        {'q', [](DecodingModel &d) { return d.check("ADFGV (XA"); }},
        {'t', [](DecodingModel &d) { return d.makeSquare(pass().square); }},
        {'x', [](DecodingModel &d) { return d.makeSquare(pass().square.substr(0, 30) + "?"); }},
        {'i', [](DecodingModel &d) { return d.planColumns(nachtigallRanks()); }},
        {'y', [](DecodingModel &d) { return d.planColumns("1 2 2"); }},
        {'k', [](DecodingModel &d) { return d.planColumns("NACHTIGALL"); }},
        {'w', [](DecodingModel &d) { return d.planColumns("AB"); }}, // 56 symbols under two columns: 28 rows
        {'u', [](DecodingModel &d) { return d.planColumns("N\x1A"); }},
        {'z', [](DecodingModel &d) { return d.planColumns(""); }},
        {'n', [](DecodingModel &d) { return d.insertNextColumn(); }},
        {'a', [](DecodingModel &d) { return d.insertAllColumns(); }},
        {'r', [](DecodingModel &d) { return d.readRows(); }},
        {'p', [](DecodingModel &d) { return d.translatePairs(); }},
    };
    return table;
}

QString mayRun(const DecodingModel &d)
{
    const char *const letters = "csknarp"; // by Step
    QString on;
    for (int s = 0; s < int(Step::Count); ++s)
        if (d.mayRun(Step(s)))
            on += QLatin1Char(letters[s]);
    return on;
}

QString refusalName(const DecodingModel::Refusal &r)
{
    static const char *const names[] = {"ran",          "CiphertextRefused", "UnclosedGroup", "UnusableSubstitutionKeyword",
                                        "TableRefused", "UnshowableKeyword", "RanksRefused",  "Loading",
                                        "NotNow"};
    return QString::fromLatin1(names[r.index()]);
}

} // namespace

class tst_DecodingModel : public QObject {
    Q_OBJECT

private slots:
    void stepOrder_data();
    void stepOrder();
    void theWayBackGivesTheSubstitutedText();
    void keysOf1918GiveTheSameWayBack();
    void unreadSymbolsGiveUnknownLetters();
    void theBoardGrowsWithTheMessage();
};

void tst_DecodingModel::stepOrder_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<QString>("mayRunAfter");
    QTest::newRow("start") << "" << "ran" << 0 << "c";
    QTest::newRow("square first") << "s" << "NotNow" << 0 << "c";
    QTest::newRow("bad ciphertext stays at the check") << "b" << "CiphertextRefused" << 0 << "c";
    QTest::newRow("checked") << "c" << "ran" << 1 << "s";
    QTest::newRow("keyword without letters") << "ce" << "UnusableSubstitutionKeyword" << 1 << "s";
    QTest::newRow("square") << "cs" << "ran" << 2 << "k";
    QTest::newRow("more rows than 25: the board grows") << "csw" << "ran" << 3 << "na";
    QTest::newRow("an empty keyword") << "csz" << "Loading" << 2 << "k";
    QTest::newRow("a character the board cannot show") << "csu" << "UnshowableKeyword" << 2 << "k";
    QTest::newRow("columns planned") << "csk" << "ran" << 3 << "na";
    QTest::newRow("one column in") << "cskn" << "ran" << 3 << "na";
    QTest::newRow("all columns in") << "cska" << "ran" << 4 << "r";
    QTest::newRow("column by column to the end") << "csknnnnnnnnnn" << "ran" << 4 << "r";
    QTest::newRow("one column too many") << "csknnnnnnnnnnn" << "NotNow" << 4 << "r";
    QTest::newRow("rows read") << "cskar" << "ran" << 5 << "p";
    QTest::newRow("pairs translated") << "cskarp" << "ran" << 6 << "";
    QTest::newRow("nothing after the end") << "cskarpp" << "NotNow" << 6 << "";
    QTest::newRow("transcription marks") << "m" << "ran" << 1 << "s";
    QTest::newRow("an odd count is taken") << "o" << "ran" << 1 << "s";
    QTest::newRow("repeated group not closed") << "q" << "UnclosedGroup" << 0 << "c";
    QTest::newRow("square cell by cell") << "ct" << "ran" << 2 << "k";
    QTest::newRow("square with a cell too few") << "cx" << "TableRefused" << 1 << "s";
    QTest::newRow("columns by rank") << "cti" << "ran" << 3 << "na";
    QTest::newRow("a rank twice") << "csy" << "RanksRefused" << 2 << "k";
}

void tst_DecodingModel::stepOrder()
{
    QFETCH(QString, sequence);
    QFETCH(QString, last);
    QFETCH(int, stepsDone);
    QFETCH(QString, mayRunAfter);
    DecodingModel decoding;
    DecodingModel::Refusal outcome;
    for (QChar c : sequence)
        outcome = actions().at(char(c.unicode()))(decoding);
    QCOMPARE(refusalName(outcome), last);
    QCOMPARE(decoding.stepsDone(), stepsDone);
    QCOMPARE(mayRun(decoding), mayRunAfter);
}

void tst_DecodingModel::theWayBackGivesTheSubstitutedText()
{
    DecodingModel decoding;
    for (QChar c : QStringLiteral("cskarp"))
        QVERIFY(DecodingModel::ran(actions().at(char(c.unicode()))(decoding)));
    QCOMPARE(decoding.plaintext(), pass().cleanText);
    QCOMPARE(decoding.state().RowSymbols, pass().symbols);
}

void tst_DecodingModel::keysOf1918GiveTheSameWayBack()
{
    DecodingModel decoding;
    for (QChar c : QStringLiteral("ctiarp"))
        QVERIFY(DecodingModel::ran(actions().at(char(c.unicode()))(decoding)));
    QVERIFY(decoding.squareIsTable());
    QCOMPARE(decoding.squareCells(), pass().square);
    QCOMPARE(decoding.plaintext(), pass().cleanText);
    // The board is headed by the ranks.
    QCOMPARE(decoding.boards().KeyLetterLabels.caption(0), std::to_string(decoding.ranks().front()));
}

void tst_DecodingModel::unreadSymbolsGiveUnknownLetters()
{
    DecodingModel decoding;
    std::string marked = pass().ciphertext;
    marked[0] = '-';
    marked.insert(10, " (" + marked.substr(5, 5) + ") ");
    QVERIFY(DecodingModel::ran(decoding.check(marked)));
    QCOMPARE(decoding.transcription().unknown, std::size_t(1));
    QCOMPARE(decoding.transcription().repeated.size(), std::size_t(1));
    for (QChar c : QStringLiteral("skarp"))
        QVERIFY(DecodingModel::ran(actions().at(char(c.unicode()))(decoding)));
    const std::string &plain = decoding.plaintext();
    QCOMPARE(plain.size(), pass().cleanText.size());
    // The first ciphertext symbol heads the first column read: one letter is unknown, the rest stand.
    std::size_t differ = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        differ += plain[i] != pass().cleanText[i] ? 1 : 0;
    QCOMPARE(differ, std::size_t(1));
    QVERIFY(plain.find('?') != std::string::npos);
}

void tst_DecodingModel::theBoardGrowsWithTheMessage()
{
    // 56 symbols under two columns: 28 rows, every one numbered, and the way back is the same.
    DecodingModel decoding;
    for (QChar c : QStringLiteral("cswar"))
        QVERIFY(DecodingModel::ran(actions().at(char(c.unicode()))(decoding)));
    const Boards &boards = decoding.boards();
    QCOMPARE(boards.gridRows(), 28);
    QCOMPARE(boards.RowNumberLabels.size(), std::size_t(28));
    for (std::size_t row = 0; row < 28; ++row) {
        QCOMPARE(boards.RowNumberLabels.caption(row), std::to_string(row + 1));
        QVERIFY(boards.RowNumberLabels.visible(row));
    }
    QCOMPARE(decoding.state().RowSymbols, periodkeys::readBack(pass().ciphertext, transposition::readingOrder("AB")));
    // A new decoding has the stored board again.
    QCOMPARE(DecodingModel().boards().gridRows(), 25);
}

QTEST_APPLESS_MAIN(tst_DecodingModel)
#include "tst_decoding_model.moc"
