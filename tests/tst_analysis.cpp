#include "CipherFixture.h"
#include "analysis/Analysis.h"
#include "analysis/Belonging.h"
#include "analysis/BlockOrder.h"
#include "analysis/ChanceLevels.h"
#include "analysis/Ciphertexts.h"
#include "analysis/KnownPlaintext.h"
#include "analysis/Scoring.h"
#include "analysis/Solver.h"
#include "analysis/SquareSearch.h"
#include "analysis/TelegramReadings.h"
#include "analysis/TelegramStats.h"
#include "analysis/TextClimb.h"
#include "analysis/AnalysisModel.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"
#include "cipher/Transposition.h"

#include <QTest>

#include <mutex>
#include <random>

using namespace analysis;
Q_DECLARE_METATYPE(InputRefusal)
Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Language)

namespace {

// A whole attack small enough for a test: four runs of each search, short annealing.
SolveSettings quickSettings(std::uint32_t seed, int steps)
{
    SolveSettings settings;
    settings.seed = seed;
    settings.orders.restarts = 4;
    settings.orders.steps = steps;
    settings.squares.restarts = 4;
    return settings;
}

// The text as a nearly right square reads it: N and S, R and T swapped.
std::string withTwoPairsSwapped(std::string text)
{
    for (char &c : text)
        c = c == 'N' ? 'S' : c == 'S' ? 'N' : c == 'R' ? 'T' : c == 'T' ? 'R' : c;
    return text;
}

} // namespace

class tst_Analysis : public QObject {
    Q_OBJECT

private slots:
    void readsCiphertexts_data();
    void readsCiphertexts();
    void saysWhichMessagesAreLeftOut();
    void statisticsOnTinyTexts();
    void undoingAnOrder();
    void germanReadsAsGerman();
    void keywordsOfOrders();
    void searchFindsTheOrder();
    void runsReversedInPlaceAreTurnedBack();
    void searchGoesOnFromAnOrder();
    void runsGoOnFromTheBestBefore();
    void runsGoingOnStartCooler();
    void columnsOutOfPlaceMendedByTheirText_data();
    void columnsOutOfPlaceMendedByTheirText();
    void readingsNearChanceAreClimbed_data();
    void readingsNearChanceAreClimbed();
    void blocksFollowTheirNeighbours_data();
    void blocksFollowTheirNeighbours();
    void blockMovesKeepThePairs();
    void evenWidthsHaveASecondKey_data();
    void evenWidthsHaveASecondKey();
    void searchFindsTheSquare();
    void solvesWithoutTheKeys();
    void unreadSymbolsCountAsUnknown();
    void messagesOfAnotherKeyAreSetAside_data();
    void messagesOfAnotherKeyAreSetAside();
    void theSearchGoesOnWithoutThem();
    void widthsTheMessagesAllow_data();
    void widthsTheMessagesAllow();
    void foundScoreSeparatesTheLanguage_data();
    void foundScoreSeparatesTheLanguage();
    void telegramsReadAsTheirLanguage_data();
    void telegramsReadAsTheirLanguage();
    void solvesInEitherLanguage_data();
    void solvesInEitherLanguage();
    void shorterTextsMustReadMoreGerman_data();
    void shorterTextsMustReadMoreGerman();
    void chanceIsNeverFound();
    void telegramsReadAsGermanWithoutTheirOwnReadings();
    void noiseIsNotFound_data();
    void noiseIsNotFound();
    void roundsDecideOnTheirBestReading_data();
    void roundsDecideOnTheirBestReading();
    void shortMessagesAreJudgedByTheirLetters();
    void stopLeavesNothingHalfDone_data();
    void stopLeavesNothingHalfDone();
    void solverStopsAndGoesOn();
    void solverFindsNoLengthWithoutBeingStopped();
    void solverEndsNotFound();
    void laterRoundsGoOnFromTheirBestOrder();
    void oneProgressForTheWholeRun();
    void timeLimitEndsTheRun();
    void cribNeedsLetters_data();
    void cribNeedsLetters();
    void cribOfNoGermanIsNotFound();
    void cribThatFitsOneOrderProvesIt_data();
    void cribThatFitsOneOrderProvesIt();
    void knownPlaintextGivesTheKeys_data();
    void knownPlaintextGivesTheKeys();
};


void tst_Analysis::readsCiphertexts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<InputRefusal>("refusal");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("position");
    QTest::newRow("groups over lines") << "ADFGX VAXDF\nFFGGA A" << InputRefusal::None << QStringList{"ADFGXVAXDFFFGGAA"}
                                       << Method::Adfgvx << 0 << 0;
    QTest::newRow("two messages, small letters, no V")
        << "adfg\r\n\n  \nXXAA\nDD\n" << InputRefusal::None << QStringList{"ADFG", "XXAADD"} << Method::Adfgx << 0 << 0;
    QTest::newRow("nothing") << " \n\n" << InputRefusal::NoMessage << QStringList() << Method::Adfgvx << 0 << 0;
    QTest::newRow("a foreign letter, second message") << "ADFG\n\nAD\nFB" << InputRefusal::BadCharacter << QStringList()
                                                      << Method::Adfgvx << 2 << 5;
    QTest::newRow("odd length") << "ADFGX\n\nADF" << InputRefusal::OddLength << QStringList() << Method::Adfgvx << 1 << 0;
    // The analysis knows no board: a message of more than 25 rows under 25 columns is read too.
    QTest::newRow("over the workbench's board") << QString(626, QLatin1Char('A')) << InputRefusal::None
                                                << QStringList{QString(626, QLatin1Char('A'))} << Method::Adfgx << 0 << 0;
    QTest::newRow("a blank line ending in a carriage return")
        << "ADFG\r\n \r\nXXAA\r\n" << InputRefusal::None << QStringList{"ADFG", "XXAA"} << Method::Adfgx << 0 << 0;
    QTest::newRow("a V in the first message only") << "AVDF\n\nXXAA\n\nGGDD" << InputRefusal::None
                                                   << QStringList{"AVDF", "XXAA", "GGDD"} << Method::Adfgvx << 0 << 0;
    QTest::newRow("a damaged message left out") << "ADFG\n\nADF\n\nXXAA" << InputRefusal::None << QStringList{"ADFG", "XXAA"}
                                                << Method::Adfgx << 0 << 0;
    // Symbols not read stay in their places as unknown; an odd count is left out.
    QTest::newRow("marks of a transcription") << "AD-G XX?A\n\nAD (GG) {VV}FG\n\nDD-F" << InputRefusal::None
                                              << QStringList{"AD?GXX?A", "ADFG", "DD?F"} << Method::Adfgx << 0 << 0;
    QTest::newRow("only damaged messages, used") << "AD-G\n\nADF" << InputRefusal::None << QStringList{"AD?G"} << Method::Adfgx << 0 << 0;
    QTest::newRow("no symbol read") << "--\n\nADF" << InputRefusal::NoSymbolRead << QStringList() << Method::Adfgvx << 1 << 0;
    QTest::newRow("a group sent twice not closed") << "ADFG\n\nAD (FG" << InputRefusal::UnclosedGroup << QStringList()
                                                   << Method::Adfgvx << 2 << 4;
    QTest::newRow("exactly the whole board") << QString(625 - 1, QLatin1Char('A')) << InputRefusal::None
                                             << QStringList{QString(624, QLatin1Char('A'))} << Method::Adfgx << 0 << 0;
}

void tst_Analysis::readsCiphertexts()
{
    QFETCH(QString, input);
    QFETCH(InputRefusal, refusal);
    QFETCH(QStringList, messages);
    QFETCH(Method, method);
    QFETCH(int, message);
    QFETCH(int, position);
    const Ciphertexts read = readCiphertexts(input.toStdString());
    QCOMPARE(read.refusal, refusal);
    QCOMPARE(int(read.message), message);
    if (refusal == InputRefusal::BadCharacter || refusal == InputRefusal::UnclosedGroup)
        QCOMPARE(int(read.position), position);
    if (refusal == InputRefusal::BadCharacter)
        QCOMPARE(read.character, 'B');
    if (refusal != InputRefusal::None)
        return;
    QStringList got;
    for (const std::string &m : read.messages)
        got << QString::fromStdString(m);
    QCOMPARE(got, messages);
    QCOMPARE(read.method, method);
}

void tst_Analysis::saysWhichMessagesAreLeftOut()
{
    // Only what cannot be used: a message of no symbol read, one of an odd count; one with a
    // symbol not read is used.
    const Ciphertexts read = readCiphertexts("ADFG\n\n\x97-\n\nADF\n\nXXAA\n\nAD\x97G");
    QCOMPARE(read.refusal, InputRefusal::None);
    QCOMPARE(read.messages, (std::vector<std::string>{"ADFG", "XXAA", "AD?G"}));
    QCOMPARE(read.leftOut.size(), std::size_t(2));
    QCOMPARE(read.leftOut[0].message, std::size_t(2));
    QVERIFY(read.leftOut[0].why == LeftOut::Why::NoSymbolRead);
    QCOMPARE(read.leftOut[0].count, std::size_t(2));
    QCOMPARE(read.leftOut[1].message, std::size_t(3));
    QVERIFY(read.leftOut[1].why == LeftOut::Why::OddLength);
    QCOMPARE(read.leftOut[1].count, std::size_t(3));
}

void tst_Analysis::statisticsOnTinyTexts()
{
    const auto counts = symbolCounts({"AADX", "VVVG"});
    QCOMPARE(counts, (std::array<int, 6>{2, 1, 0, 1, 3, 1}));
    QCOMPARE(pairIndex('A', 'A', Method::Adfgvx), 0);
    QCOMPARE(pairIndex('X', 'X', Method::Adfgvx), 35);
    QCOMPARE(pairIndex('X', 'D', Method::Adfgx), 21);
    QCOMPARE(pairIndex('V', 'A', Method::Adfgx), -1);
    const std::vector<int> pairs = pairCounts({"ADADAD", "XX"}, Method::Adfgvx);
    QCOMPARE(pairs[1], 3);
    QCOMPARE(pairs[35], 1);
    // Three of one pair and one of another: 3 ln 3; one pair alone adds nothing.
    QVERIFY(qFuzzyCompare(pairScore(pairs), 3 * std::log(3.0)));
    QVERIFY(pairScore({4, 0, 0}) > pairScore({2, 1, 1}));
}

void tst_Analysis::undoingAnOrder()
{
    // The board "ABCDEFG" under three columns read 2, 0, 1: C F | A D G | B E.
    QCOMPARE(rowsOf("CFADGBE", {2, 0, 1}), std::string("ABCDEFG"));
    QCOMPARE(rowsOf("AB", {0}), std::string("AB"));
    for (const std::string &key : {std::string("WESTFRONT"), std::string("ZYX"), std::string("ABCDEFGHIJKLMNOPQRSTUVWXY")}) {
        const std::vector<std::string> cipher = enciphered(plaintexts(1, 35), "DAS MEER", key, Method::Adfgvx);
        const std::string rows = rowsOf(cipher.front(), orderOfKeyword(key));
        QCOMPARE(rows, decipher::undoTransposition(cipher.front(), key));
    }
}

void tst_Analysis::germanReadsAsGerman()
{
    const double german = textScore("DERANGRIFFBEGINNTMORGENBEITAGESANBRUCHAMWALDRAND", Language::German);
    const double thrown = textScore("QXZJVKWPYQXZJVKWPYMZQXBVCNQWPFJXKZQVWYXPJQZKVXWQ", Language::German);
    QVERIFY2(german > -5.0, qPrintable(QString::number(german)));
    QVERIFY2(thrown < -7.0, qPrintable(QString::number(thrown)));
    // A digit inside a word spoils every quadgram it stands in.
    QVERIFY(textScore("DERANGRIFF", Language::German) > textScore("DERAN7RIFF", Language::German));
}

void tst_Analysis::keywordsOfOrders()
{
    for (const std::vector<int> &order : {std::vector<int>{2, 0, 1}, std::vector<int>{0}, std::vector<int>{4, 3, 2, 1, 0}}) {
        const std::string keyword = keywordOfOrder(order);
        QCOMPARE(orderOfKeyword(keyword), order);
    }
}

void tst_Analysis::searchFindsTheOrder()
{
    const std::string key = "KAVALLERIE"; // ten columns: pairs of columns may change places as blocks
    const std::vector<std::string> cipher = enciphered(plaintexts(3, 120), "NACHTWACHE", key, Method::Adfgvx);
    OrderSearch search;
    search.width = 10;
    search.seed = 5;
    search.restarts = 4;
    search.steps = 8000;
    const std::vector<OrderFound> found = searchOrders(cipher, Method::Adfgvx, search);
    QVERIFY(!found.empty());
    const double truth = orderScore(cipher, orderOfKeyword(key), Method::Adfgvx);
    QVERIFY2(found.front().score >= truth - 1e-9,
             qPrintable(QStringLiteral("%1 < %2").arg(found.front().score).arg(truth)));
    // Wider: 13 columns, odd, where the order is unique, searched as the attack searches it (four
    // short runs reach it in about a third of the seeds).
    const std::vector<std::string> odd = enciphered(plaintexts(2, 150), "BRIEFTAUBE", "FUNKSTATIONEN", Method::Adfgx);
    search.width = 13;
    search.restarts = tuning::orderRestarts;
    search.steps = 0;
    const std::vector<OrderFound> oddFound = searchOrders(odd, Method::Adfgx, search);
    QCOMPARE(oddFound.front().order, orderOfKeyword("FUNKSTATIONEN"));
}

// Under 25 columns with ten long ones, the board's runs of right neighbours each reversed where it
// stands: the pairs read as under the square with rows and columns exchanged and no column changes
// its height, so no single change reads better. The search's last step turns them back.
void tst_Analysis::runsReversedInPlaceAreTurnedBack()
{
    const std::string key = "NACHRICHTENABTEILUNGOSTEN";
    const std::vector<std::string> two = plaintexts(2, 140);
    const std::vector<std::string> cipher = enciphered({(two[0] + two[1]).substr(0, 255)}, "FUNKSPRUCH", key, Method::Adfgvx);
    QCOMPARE(cipher.front().size() % key.size(), std::size_t(10));
    const std::vector<int> truth = orderOfKeyword(key);
    std::vector<int> place(key.size()); // where the column of each place stands in the trap
    for (const auto &[from, to] : {std::pair{0, 9}, std::pair{10, 17}, std::pair{18, 24}})
        for (int p = from; p <= to; ++p)
            place[std::size_t(p)] = from + to - p;
    std::vector<int> trapped(truth.size());
    for (std::size_t t = 0; t < truth.size(); ++t)
        trapped[t] = place[std::size_t(truth[t])];
    const double best = orderScore(cipher, truth, Method::Adfgvx);
    QVERIFY(orderScore(cipher, trapped, Method::Adfgvx) < best);
    const OrderFound settled = settledOrder(cipher, Method::Adfgvx, trapped);
    // As high as the true order: reached, as the benchmark counts it (a text this short may let
    // another order of the short columns score as high).
    QVERIFY2(settled.score >= best - 1e-9, qPrintable(QStringLiteral("%1 < %2").arg(settled.score).arg(best)));
}

void tst_Analysis::searchGoesOnFromAnOrder()
{
    const std::string key = "NACHRICHTENABTEILUNGOSTEN";
    const std::vector<std::string> two = plaintexts(2, 140);
    const std::vector<std::string> cipher = enciphered({(two[0] + two[1]).substr(0, 255)}, "FUNKSPRUCH", key, Method::Adfgvx);
    const std::vector<int> truth = orderOfKeyword(key);
    const double best = orderScore(cipher, truth, Method::Adfgvx);
    OrderSearch search;
    search.width = int(key.size());
    search.restarts = 4;
    search.steps = 500;
    // So few steps leave a fresh search far below the true order, and one going on from it at it.
    QVERIFY(searchOrders(cipher, Method::Adfgvx, search).front().score < best - 1);
    search.from = truth;
    const std::vector<OrderFound> goingOn = searchOrders(cipher, Method::Adfgvx, search);
    QVERIFY2(goingOn.front().score >= best - 1e-9, qPrintable(QStringLiteral("%1 < %2").arg(goingOn.front().score).arg(best)));
}

void tst_Analysis::runsGoOnFromTheBestBefore()
{
    // 13 columns of two heights, so the best is settled (and may be stopped) before it goes on.
    const std::string key = "NACHRICHTENAB";
    const std::vector<std::string> cipher = enciphered(plaintexts(1, 220), "FUNKSPRUCH", key, Method::Adfgvx);
    const std::vector<int> truth = orderOfKeyword(key);
    std::vector<int> shuffled = truth, reversed(truth.rbegin(), truth.rend());
    std::mt19937 random(4);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    const auto run = [&](const std::vector<int> &order) { return OrderFound{order, orderScore(cipher, order, Method::Adfgvx)}; };
    QVERIFY(run(truth).score > run(shuffled).score && run(truth).score > run(reversed).score);
    // The best run wherever it stands among them, runs not ended passed over.
    const std::vector<std::optional<OrderFound>> runs{run(shuffled), std::nullopt, run(truth), run(reversed)};
    const std::vector<int> settled = settledOrder(cipher, Method::Adfgvx, truth).order;
    QCOMPARE(goingOnFrom(cipher, Method::Adfgvx, runs, {})->order, settled);
    // An order given goes on where it scores higher than every run, not where it scores lower.
    const std::vector<std::optional<OrderFound>> poor{run(shuffled), run(reversed)};
    QCOMPARE(goingOnFrom(cipher, Method::Adfgvx, poor, truth)->order, truth);
    QCOMPARE(goingOnFrom(cipher, Method::Adfgvx, runs, shuffled)->order, settled);
    QVERIFY(!goingOnFrom(cipher, Method::Adfgvx, {std::nullopt, std::nullopt}, truth));
    // Stopped while settling: nothing to go on from.
    QVERIFY(!goingOnFrom(cipher, Method::Adfgvx, runs, {}, [](double) { return false; }));
}

void tst_Analysis::runsGoingOnStartCooler()
{
    // A run going on keeps the right runs of columns it holds; a fresh one must leave a wrong order.
    for (const std::size_t pairs : {std::size_t(50), std::size_t(300)}) {
        QVERIFY(startingHeat(true, pairs) < startingHeat(false, pairs));
        QVERIFY(startingHeat(true, pairs) > tuning::coldPerPair * double(pairs));
    }
    QVERIFY(startingHeat(false, 300) > startingHeat(false, 50));
}

void tst_Analysis::columnsOutOfPlaceMendedByTheirText_data()
{
    // Board columns of the true order moved: from, how many, to (a negative count turns the run).
    QTest::addColumn<QList<int>>("change");
    QTest::addColumn<int>("swapped"); // pairs of the start square's used cells exchanged
    QTest::newRow("one column moved over long ones") << QList<int>{3, 1, 15} << 0;
    QTest::newRow("a run of three moved") << QList<int>{12, 3, 2} << 0;
    QTest::newRow("a run of four turned") << QList<int>{8, -4, 8} << 0;
    // A start square a swap off: the climb mends the square as well as the order.
    QTest::newRow("a run of three moved, the square one swap off") << QList<int>{12, 3, 2} << 1;
}

void tst_Analysis::columnsOutOfPlaceMendedByTheirText()
{
    QFETCH(QList<int>, change);
    QFETCH(int, swapped);
    const std::string key = "NACHRICHTENABTEILUNGOSTEN";
    const std::vector<std::string> two = plaintexts(2, 140);
    const std::string text = (two[0] + two[1]).substr(0, 155);
    std::string square;
    const std::vector<std::string> cipher = enciphered({text}, "FUNKSPRUCH", key, Method::Adfgvx, &square);
    QCOMPARE(cipher.front().size() % key.size(), std::size_t(10)); // columns of two heights
    const std::vector<int> truth = orderOfKeyword(key);
    std::vector<int> board = placesOf(truth);
    const int from = change[0], count = std::abs(change[1]), to = change[2];
    std::vector<int> run(board.begin() + from, board.begin() + from + count);
    if (change[1] < 0)
        std::reverse(run.begin(), run.end());
    board.erase(board.begin() + from, board.begin() + from + count);
    board.insert(board.begin() + to, run.begin(), run.end());
    std::vector<int> moved(board.size());
    for (std::size_t c = 0; c < board.size(); ++c)
        moved[std::size_t(board[c])] = int(c);
    // Cells of common letters exchanged: E with N, R with I, S with T.
    std::string startSquare = square;
    for (const auto &[a, b] : {std::pair{'E', 'N'}, std::pair{'R', 'I'}, std::pair{'S', 'T'}}) {
        if (swapped-- <= 0)
            break;
        std::swap(startSquare[startSquare.find(a)], startSquare[startSquare.find(b)]);
    }
    SquareFound start;
    start.order = moved;
    start.square = startSquare;
    start.language = Language::German;
    start.plaintext = decipherWith(cipher, moved, startSquare, Method::Adfgvx);
    start.score = textScore(start.plaintext, Language::German);
    QVERIFY(start.plaintext != text);
    SquareSearchSettings settings;
    settings.rounds = 2;
    const SquareFound climbed = climbOnText(cipher, Method::Adfgvx, start, settings, {});
    QCOMPARE(QString::fromStdString(climbed.plaintext), QString::fromStdString(text));
    QCOMPARE(climbed.order, truth);
    // The square it hands on is the one that reads so.
    QCOMPARE(QString::fromStdString(decipherWith(cipher, climbed.order, climbed.square, Method::Adfgvx)), QString::fromStdString(text));
}

void tst_Analysis::readingsNearChanceAreClimbed_data()
{
    // The score: chance's line, plus a share of the way up to the line of reading, plus an offset.
    QTest::addColumn<double>("towardsReading");
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("climbed");
    QTest::newRow("above chance, not yet reading as prose") << 0.9 << 0.0 << true;
    QTest::newRow("on the line") << 0.0 << 0.0 << true;
    QTest::newRow("a little below") << 0.0 << -(tuning::textClimbBelowChance - 0.05) << true;
    QTest::newRow("too far below") << 0.0 << -(tuning::textClimbBelowChance + 0.05) << false;
    QTest::newRow("reading as prose") << 1.0 << 0.01 << false;
}

void tst_Analysis::readingsNearChanceAreClimbed()
{
    QFETCH(double, towardsReading);
    QFETCH(double, offset);
    QFETCH(bool, climbed);
    for (const std::size_t letters : {std::size_t(140), std::size_t(400)}) {
        const double chance = chanceLine(letters, Language::German, 2);
        const double score = chance + towardsReading * (languageLine(letters, Language::German, 2) - chance) + offset;
        QCOMPARE(worthClimbingOnText(score, letters, Language::German, 2), climbed);
    }
}

void tst_Analysis::blocksFollowTheirNeighbours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("letters");
    QTest::addColumn<QList<int>>("arrangement");
    // Every column of one height: the blocks in another order leave every pair as it is.
    QTest::newRow("six blocks, every arrangement tried") << "SCHUETZENHOF" << 120 << QList<int>{4, 1, 5, 0, 3, 2};
    QTest::newRow("ten blocks, climbed") << "WINTERQUARTIERBEZIRK" << 130 << QList<int>{7, 2, 9, 0, 5, 1, 8, 3, 6, 4};
}

void tst_Analysis::blocksFollowTheirNeighbours()
{
    QFETCH(QString, key);
    QFETCH(int, letters);
    QFETCH(QList<int>, arrangement);
    const std::vector<std::string> cipher = enciphered(plaintexts(3, std::size_t(letters)), "NACHTWACHE", key.toStdString(), Method::Adfgvx);
    const std::vector<int> truth = orderOfKeyword(key.toStdString());
    const std::vector<int> scrambled = arranged(truth, {arrangement.begin(), arrangement.end()});
    QCOMPARE(orderScore(cipher, scrambled, Method::Adfgvx), orderScore(cipher, truth, Method::Adfgvx));
    QVERIFY(followScore(cipher, truth, Method::Adfgvx) > followScore(cipher, scrambled, Method::Adfgvx));
    QCOMPARE(orderBlocks(cipher, scrambled, Method::Adfgvx, 1, 3).front(), truth);
}

void tst_Analysis::blockMovesKeepThePairs()
{
    // Uneven columns: a block moved between long and short columns would change the pairs; no
    // arrangement offered does.
    const std::string key = "SCHUETZENHOF";
    const std::vector<std::string> uneven = enciphered(plaintexts(1, 111), "NACHTWACHE", key, Method::Adfgvx);
    const std::vector<int> scrambled = arranged(orderOfKeyword(key), {4, 1, 5, 0, 3, 2});
    const double pairs = orderScore(uneven, scrambled, Method::Adfgvx);
    const std::vector<std::vector<int>> offered = orderBlocks(uneven, scrambled, Method::Adfgvx, 1, 720);
    QVERIFY(offered.size() > 1 && offered.size() < 720);
    for (const std::vector<int> &order : offered)
        QCOMPARE(orderScore(uneven, order, Method::Adfgvx), pairs);
    // Odd widths have no blocks.
    QCOMPARE(orderBlocks(uneven, {2, 0, 1}, Method::Adfgvx, 1, 3), (std::vector<std::vector<int>>{{2, 0, 1}}));
}

void tst_Analysis::evenWidthsHaveASecondKey_data()
{
    QTest::addColumn<QString>("boardKey");
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("letters");
    QTest::newRow("10 columns of one height") << "FELDWACHEN" << Method::Adfgvx << 100;
    QTest::newRow("12 columns of two heights, ADFGX") << "FUNKSTATION" "E" << Method::Adfgx << 131;
    QTest::newRow("18 columns of two heights") << "NACHRICHTENABTEIL" "X" << Method::Adfgvx << 97;
}

void tst_Analysis::evenWidthsHaveASecondKey()
{
    // Every block's two columns turned and the square mirrored at its diagonal: each letter's two
    // symbols change places and still name it, so the text stays letter for letter.
    QFETCH(QString, boardKey);
    QFETCH(Method, method);
    QFETCH(int, letters);
    std::string square;
    const std::vector<std::string> cipher = enciphered(plaintexts(2, std::size_t(letters)), "GEHEIMSCHRIFT", boardKey.toStdString(), method, &square);
    const std::vector<int> order = orderOfKeyword(boardKey.toStdString());
    const std::string text = decipherWith(cipher, order, square, method);
    QVERIFY(text.find('?') == std::string::npos);
    QCOMPARE(decipherWith(cipher, blocksTurned(order), squareTransposed(square, method), method), text);
    QVERIFY(blocksTurned(order) != order && squareTransposed(square, method) != square);
    QCOMPARE(squareTransposed(squareTransposed(square, method), method), square);
}

void tst_Analysis::searchFindsTheSquare()
{
    std::string square;
    const std::string key = "WESTFRONT";
    const std::vector<std::string> cipher = enciphered(plaintexts(2, 110), "GEHEIMSCHRIFT", key, Method::Adfgvx, &square);
    SquareSearchSettings settings;
    settings.seed = 3;
    settings.restarts = 4;
    const SquareFound found = searchSquare(cipher, orderOfKeyword(key), Method::Adfgvx, settings);
    const std::string expected = plaintexts(2, 110)[0] + plaintexts(2, 110)[1];
    QCOMPARE(QString::fromStdString(found.plaintext), QString::fromStdString(expected));
    QVERIFY(found.score > foundScore(Language::German));
}

void tst_Analysis::solvesWithoutTheKeys()
{
    const std::vector<std::string> cipher = enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    const SolveSettings settings = quickSettings(11, 8000);
    const Solution solution = solve(cipher, Method::Adfgvx, settings);
    QCOMPARE(solution.width, 9);
    QVERIFY(solution.found);
    QCOMPARE(solution.plaintext, plaintexts(3, 100)[0] + plaintexts(3, 100)[1] + plaintexts(3, 100)[2]);
    QVERIFY(readsAs(solution.score, solution.plaintext.size(), Language::German, 2));
    // The same reading under a nearly right square, two pairs of letters swapped, is not taken.
    const std::string nearly = withTwoPairsSwapped(solution.plaintext);
    QVERIFY(!readsAs(textScore(nearly, Language::German), nearly.size(), Language::German, 2));
    // The keyword found gives the order found, as the decoder will read it.
    QCOMPARE(orderOfKeyword(solution.keyword), solution.order);
}

// Every fortieth symbol not read: the pairs with one pair with nothing, in the search as in the
// scoring, and the key still comes out, with a gap where each such letter stands.
void tst_Analysis::unreadSymbolsCountAsUnknown()
{
    std::vector<std::string> cipher = enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    for (std::string &m : cipher)
        for (std::size_t i = 5; i < m.size(); i += 40)
            m[i] = '?';
    OrderSearch search;
    search.width = 9;
    search.seed = 3;
    search.restarts = 4;
    search.steps = 8000;
    const std::vector<OrderFound> found = searchOrders(cipher, Method::Adfgvx, search);
    QVERIFY(!found.empty());
    QCOMPARE(found.front().score, orderScore(cipher, found.front().order, Method::Adfgvx));
    QCOMPARE(lettersGiven(cipher), std::size_t(300 - 3 * 5));

    const Solution solution = solve(cipher, Method::Adfgvx, quickSettings(11, 8000));
    QVERIFY(solution.found);
    QCOMPARE(solution.order, orderOfKeyword("BERGWACHT"));
    const std::string truth = plaintexts(3, 100)[0] + plaintexts(3, 100)[1] + plaintexts(3, 100)[2];
    QCOMPARE(solution.plaintext.size(), truth.size());
    std::size_t gaps = 0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        gaps += solution.plaintext[i] == '?';
        QVERIFY2(solution.plaintext[i] == '?' || solution.plaintext[i] == truth[i], qPrintable(QString::number(i)));
    }
    QCOMPARE(gaps, std::size_t(3 * 5));
    // A gap breaks the quadgrams across it instead of counting each as one German never has.
    QCOMPARE(textScore("KRIEGSMINISTERIUM?HAUPTQUARTIER", Language::German),
             (textSum("KRIEGSMINISTERIUM", Language::German) + textSum("HAUPTQUARTIER", Language::German)) / (14 + 10));
}

void tst_Analysis::messagesOfAnotherKeyAreSetAside_data()
{
    QTest::addColumn<std::vector<std::string>>("messages");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<std::vector<std::size_t>>("setAside");
    const std::vector<int> key = orderOfKeyword("BERGWACHT");
    const std::vector<std::string> own = enciphered(plaintexts(6, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    const std::vector<std::string> other = enciphered(plaintexts(5, 90), "NACHTWACHE", "KAVALLERI", Method::Adfgvx);
    std::vector<std::string> damaged = own;
    for (std::size_t i = 3; i < damaged[1].size(); i += 15)
        damaged[1][i] = '?';
    QTest::newRow("one of another key") << std::vector<std::string>{own[0], other[4], own[1], own[5]} << key
                                        << std::vector<std::size_t>{1};
    QTest::newRow("two of another key") << std::vector<std::string>{other[3], own[0], own[1], own[2], own[3], other[4]} << key
                                        << std::vector<std::size_t>{0, 5};
    QTest::newRow("all of the key") << own << key << std::vector<std::size_t>{};
    QTest::newRow("unread symbols belong") << damaged << key << std::vector<std::size_t>{};
    // Under an order that is not the key's, no message shows what belongs.
    QTest::newRow("not the key's order") << std::vector<std::string>{own[0], other[4], own[1]} << orderOfKeyword("FELDPOSTA")
                                         << std::vector<std::size_t>{};
    QTest::newRow("one message alone") << std::vector<std::string>{other[4]} << key << std::vector<std::size_t>{};
    QTest::newRow("one of two") << std::vector<std::string>{own[0], other[4]} << key << std::vector<std::size_t>{};
    QTest::newRow("more than a fifth unfit") << std::vector<std::string>{own[0], other[3], other[4]} << key
                                             << std::vector<std::size_t>{};
    QTest::newRow("too short to tell") << std::vector<std::string>{own[0], other[4].substr(0, 96), own[1]} << key
                                       << std::vector<std::size_t>{};
}

void tst_Analysis::messagesOfAnotherKeyAreSetAside()
{
    QFETCH(std::vector<std::string>, messages);
    QFETCH(std::vector<int>, order);
    QFETCH(std::vector<std::size_t>, setAside);
    QCOMPARE(notBelonging(messages, order, Method::Adfgvx), setAside);
}

// A foreign message among them is set aside once the order shows it; the order is searched again
// without it, and the reading is of the others alone.
void tst_Analysis::theSearchGoesOnWithoutThem()
{
    const std::vector<std::string> own = enciphered(plaintexts(3, 150), "FUNKSPRUCH", "FUNKSTATIONEN", Method::Adfgvx);
    const std::vector<std::string> other = enciphered(plaintexts(5, 90), "NACHTWACHE", "REGIMENTSSTAB", Method::Adfgvx);
    const std::vector<std::string> batch{own[0], own[1], other[4], own[2]};
    SolveSettings settings;
    settings.seed = 11;
    const WidthSearched searched = searchWidth(batch, Method::Adfgvx, 13, settings, 0);
    QCOMPARE(searched.setAside, std::vector<std::size_t>{2});
    QCOMPARE(searched.orders.front().score, orderScore(own, searched.orders.front().order, Method::Adfgvx));

    settings.width = 13;
    const Solution solution = solve(batch, Method::Adfgvx, settings);
    QVERIFY(solution.found);
    QCOMPARE(solution.setAside, std::vector<std::size_t>{2});
    QCOMPARE(solution.plaintext, plaintexts(3, 150)[0] + plaintexts(3, 150)[1] + plaintexts(3, 150)[2]);
}

void tst_Analysis::widthsTheMessagesAllow_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("widest");
    // No 25-row board: a long message under few columns has long columns.
    QTest::newRow("25 rows of 10, and 10 is allowed") << 250 << 25;
    QTest::newRow("30 rows of 12") << 360 << 25;
    QTest::newRow("more than the workbench's board") << 700 << 25;
    // Every column holds a symbol of the longest message.
    QTest::newRow("a short message") << 20 << 20;
    QTest::newRow("two symbols") << 2 << 2;
}

void tst_Analysis::widthsTheMessagesAllow()
{
    QFETCH(int, symbols);
    QFETCH(int, widest);
    const std::vector<int> widths = possibleWidths({std::string(std::size_t(symbols), 'A'), "AD"});
    QCOMPARE(widths.front(), 1);
    QCOMPARE(widths.back(), widest);
    QCOMPARE(int(widths.size()), widest);
}

void tst_Analysis::foundScoreSeparatesTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
}

void tst_Analysis::foundScoreSeparatesTheLanguage()
{
    // The language's text passes; the same text under a square with two pairs of letters swapped
    // does not, nor does the other language's text.
    QFETCH(Language, language);
    const Language other = language == Language::German ? Language::English : Language::German;
    const std::string text = plaintexts(3, 200, language)[0] + plaintexts(3, 200, language)[1];
    const std::string otherText = plaintexts(3, 200, other)[0] + plaintexts(3, 200, other)[1];
    const std::string swapped = withTwoPairsSwapped(text);
    const auto shown = [](double score) { return qPrintable(QString::number(score)); };
    QVERIFY2(textScore(text, language) >= foundScore(language), shown(textScore(text, language)));
    QVERIFY2(textScore(swapped, language) < foundScore(language), shown(textScore(swapped, language)));
    QVERIFY2(textScore(otherText, language) < foundScore(language), shown(textScore(otherText, language)));
    QCOMPARE(languageOfText(text), language);
    QCOMPARE(languageOfText(otherText), other);
}

void tst_Analysis::telegramsReadAsTheirLanguage_data()
{
    // As the clerks wrote: X for every full stop, numbers as digits, words shortened.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("telegram");
    QTest::newRow("German") << Language::German
                            << "DER FEIND HAT IN DER NACHT DIE HOEHE 304 GENOMMEN X UNSERE TRUPPEN HALTEN DEN WALDRAND X "
                               "ERBITTE DRINGEND MUNITION UND VERPFLEGUNG FUER 2 BATAILLONE X DIE BRUECKE UEBER DEN FLUSS "
                               "IST ZERSTOERT X WEITERE MELDUNG FOLGT X";
    QTest::newRow("English") << Language::English
                             << "THE ENEMY TOOK HILL 60 DURING THE NIGHT X OUR TROOPS HOLD THE EDGE OF THE WOOD X URGENTLY "
                                "REQUEST AMMUNITION AND RATIONS FOR 2 BATTALIONS X THE BRIDGE OVER THE RIVER IS DESTROYED X "
                                "FURTHER REPORT FOLLOWS X";
}

void tst_Analysis::telegramsReadAsTheirLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, telegram);
    const std::string text = telegram.remove(QLatin1Char(' ')).toStdString();
    const std::string swapped = withTwoPairsSwapped(text);
    const auto shown = [](double score) { return qPrintable(QString::number(score)); };
    QVERIFY2(textScore(text, language) >= foundScore(language), shown(textScore(text, language)));
    QVERIFY2(textScore(swapped, language) < foundScore(language), shown(textScore(swapped, language)));
    QCOMPARE(languageOfText(text), language);
}

void tst_Analysis::solvesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("German, left open") << Language::German << false;
    QTest::newRow("English, left open") << Language::English << false;
    QTest::newRow("English, given") << Language::English << true;
}

void tst_Analysis::solvesInEitherLanguage()
{
    QFETCH(Language, language);
    QFETCH(bool, fixed);
    const std::vector<std::string> texts = plaintexts(3, 120, language);
    const std::vector<std::string> cipher = enciphered(texts, "FIELDPOST", "SIGNALLAMP", Method::Adfgvx);
    SolveSettings settings = quickSettings(5, 8000);
    settings.width = 10;
    if (fixed)
        settings.language = language;
    const Solution solution = solve(cipher, Method::Adfgvx, settings);
    QCOMPARE(solution.plaintext, texts[0] + texts[1] + texts[2]);
    QVERIFY(solution.found);
    QCOMPARE(solution.language, language);
    QVERIFY(readsAs(solution.score, solution.plaintext.size(), language, fixed ? 1 : 2));
}

void tst_Analysis::shorterTextsMustReadMoreGerman_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("letters");
    QTest::addColumn<bool>("german");
    QTest::newRow("long, near the line") << -4.85 << 200 << true;
    QTest::newRow("long, a telegram's reading above chance") << -5.15 << 200 << true;
    QTest::newRow("long, below chance's line") << -5.3 << 200 << false;
    QTest::newRow("longer, above chance, below a telegram") << -5.25 << 400 << false;
    QTest::newRow("short, near the line: a wrong key can do that") << -4.85 << 120 << false;
    QTest::newRow("150 letters are trusted by the line of long texts") << -4.85 << 150 << true;
    QTest::newRow("149 letters still need the stricter line") << -4.85 << 149 << false;
    QTest::newRow("short, well inside") << -4.4 << 120 << true;
    QTest::newRow("100 letters as German as German reads: chance gets there") << -4.6 << 100 << false;
    QTest::newRow("100 letters more German than chance makes them") << -4.2 << 100 << true;
    QTest::newRow("too short to tell, however German") << -3.5 << 99 << false;
}

void tst_Analysis::shorterTextsMustReadMoreGerman()
{
    QFETCH(double, score);
    QFETCH(int, letters);
    QFETCH(bool, german);
    QCOMPARE(readsAs(score, std::size_t(letters), Language::German, 1), german);
}

// German learns from the log's readings: a telegram of 1918 reads better than under the fortunes
// alone, best with its own reading learnt; with its period's readings held out they no longer help
// it, and learning from all of them again gives the same table as before.
void tst_Analysis::telegramsReadAsGermanWithoutTheirOwnReadings()
{
    const auto firstOf = [](std::string_view key) {
        for (std::size_t r = 0; r < telegramReadingCount; ++r)
            if (key == telegramReadings[r].key)
                return std::string(telegramReadings[r].text);
        return std::string();
    };
    const std::string own = firstOf("Nov10-12");
    QVERIFY(!own.empty());
    const auto prose = [](const std::string &text) {
        double sum = 0;
        std::size_t count = 0, run = 0, index = 0;
        for (const char c : text) { // the fortunes' table alone, as LanguageStats holds it
            const int symbol = quadgramSymbol(c);
            run = symbol < 0 ? 0 : run + 1;
            index = (index * quadgramSymbols + std::size_t(std::max(symbol, 0))) % quadgramCount;
            if (run >= 4) {
                const Quadgram *end = germanStats.quadgrams + germanStats.quadgramsKept;
                const Quadgram *q = std::lower_bound(germanStats.quadgrams, end, index,
                                                     [](const Quadgram &g, std::size_t i) { return g.index < i; });
                sum += q != end && q->index == index ? q->logShare : germanStats.unseenQuadgram;
                ++count;
            }
        }
        return sum / double(count);
    };
    learnWithout({});
    const double withAll = textScore(own, Language::German);
    learnWithout("Nov10-12");
    const double heldOut = textScore(own, Language::German);
    learnWithout({});
    QVERIFY2(withAll > heldOut && heldOut > prose(own), qPrintable(QStringLiteral("%1 %2 %3").arg(withAll).arg(heldOut).arg(prose(own))));
    QCOMPARE(textScore(own, Language::German), withAll);
}

// No reading that chance gave the square search when its levels were counted is called found, in
// either language; and two languages tried need more than one.
void tst_Analysis::chanceIsNeverFound()
{
    for (const chance::Level &level : chance::levels) {
        QVERIFY2(!readsAs(level.germanHighest, level.letters, Language::German, 1), qPrintable(QString::number(level.letters)));
        QVERIFY2(!readsAs(level.englishHighest, level.letters, Language::English, 1), qPrintable(QString::number(level.letters)));
        QVERIFY(chanceLine(level.letters, Language::German, 2) > chanceLine(level.letters, Language::German, 1));
    }
    // Between the lengths counted, the line lies between theirs.
    const double at90 = chanceLine(90, Language::English, 1);
    QVERIFY(at90 < chanceLine(80, Language::English, 1) && at90 > chanceLine(100, Language::English, 1));
}

void tst_Analysis::noiseIsNotFound_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<Method>("method");
    QTest::newRow("60 letters") << 120 << Method::Adfgvx;
    QTest::newRow("60 letters, ADFGX") << 120 << Method::Adfgx;
}

// Symbols thrown together, the key length and the language left open: the search fits some
// reading to them, the shorter the better, but none beats what chance reaches at that length.
void tst_Analysis::noiseIsNotFound()
{
    QFETCH(int, symbols);
    QFETCH(Method, method);
    const std::string_view letters = method == Method::Adfgx ? "ADFGX" : "ADFGVX";
    std::mt19937 draw{std::uint32_t(symbols)};
    std::string noise;
    for (int i = 0; i < symbols; ++i)
        noise += letters[draw() % letters.size()];
    SolveSettings settings = quickSettings(3, 4000);
    settings.rounds = 1;
    settings.squares.restarts = 2;
    const Solution solution = solve({noise}, method, settings);
    QVERIFY2(!solution.found, qPrintable(QString::number(solution.score) + QLatin1Char(' ') + QString::fromStdString(solution.plaintext)));
    QCOMPARE(solution.outcome, Outcome::NotFound);
    QVERIFY(!solution.plaintext.empty());
}

Q_DECLARE_METATYPE(RoundVerdict)

void tst_Analysis::roundsDecideOnTheirBestReading_data()
{
    const double between = (foundScore(Language::German) + sureScore(Language::German)) / 2;
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<RoundVerdict>("verdict");
    QTest::newRow("sure at once") << -4.3 << 200 << 0 << 3 << RoundVerdict::Found;
    QTest::newRow("between the lines after the first round: once more") << between << 200 << 0 << 3 << RoundVerdict::NextRound;
    QTest::newRow("between the lines after the second round: taken") << between << 200 << 1 << 3 << RoundVerdict::Found;
    QTest::newRow("between the lines, no round left: taken") << between << 200 << 0 << 1 << RoundVerdict::Found;
    QTest::newRow("below the line: once more") << -5.5 << 200 << 0 << 3 << RoundVerdict::NextRound;
    QTest::newRow("below the line in the last round") << -5.5 << 200 << 2 << 3 << RoundVerdict::NotFound;
    QTest::newRow("99 letters read as well as can be: never") << -3.8 << 99 << 0 << 3 << RoundVerdict::NotFound;
    QTest::newRow("100 letters as German as German reads: chance gets there") << -4.6 << 100 << 0 << 3 << RoundVerdict::NextRound;
    QTest::newRow("120 letters above chance") << -4.0 << 120 << 0 << 3 << RoundVerdict::Found;
    QTest::newRow("149 letters between the lines: once more") << -4.8 << 149 << 0 << 3 << RoundVerdict::NextRound;
}

void tst_Analysis::roundsDecideOnTheirBestReading()
{
    QFETCH(double, score);
    QFETCH(int, letters);
    QFETCH(int, round);
    QFETCH(int, rounds);
    QFETCH(RoundVerdict, verdict);
    QCOMPARE(verdictAfterRound(score, std::size_t(letters), Language::German, 1, round, rounds), verdict);
}

// The length rules count letters, two symbols each: a message of 30 letters is too short to be
// told from chance, however well the search makes it read.
void tst_Analysis::shortMessagesAreJudgedByTheirLetters()
{
    const std::string plaintext = "NACHSCHUBKOMMTMORGENFRUEHANDIE";
    QCOMPARE(plaintext.size(), std::size_t(30));
    const std::vector<std::string> cipher = enciphered({plaintext}, "NACHTWACHE", "BERG", Method::Adfgvx);
    SolveSettings settings = quickSettings(3, 4000);
    settings.width = 4;
    Solver solver(cipher, Method::Adfgvx, settings);
    QCOMPARE(solver.letters(), std::size_t(30));
    while (solver.phase() != Solver::Phase::Finished)
        QVERIFY(solver.step());
    QCOMPARE(solver.best().outcome, Outcome::NotFound);
    QVERIFY(!solver.best().plaintext.empty()); // the best attempt is kept, as such
}

void tst_Analysis::stopLeavesNothingHalfDone_data()
{
    QTest::addColumn<QString>("search");
    for (const char *search : {"width rating", "order search", "block arrangements", "candidate orders", "square search", "known plaintext"})
        QTest::newRow(search) << QString::fromLatin1(search);
}

void tst_Analysis::stopLeavesNothingHalfDone()
{
    // Stopped once its work is under way, a search ends there, not when its runs would have
    // ended, and hands back nothing rather than a result it did not finish. Each search is given
    // few long runs, so that only the checks inside its loops can end it early.
    QFETCH(QString, search);
    const std::string key = "SCHUETZENHOF";
    const std::vector<std::string> cipher = enciphered(plaintexts(2, 140), "NACHTWACHE", key, Method::Adfgvx);
    const std::vector<int> order = orderOfKeyword(key);
    const std::string wideKey = "SCHUETZENHOFNACHTWACHEXY";
    const std::vector<std::string> wide = enciphered(plaintexts(2, 140), "NACHTWACHE", wideKey, Method::Adfgvx);
    const std::vector<int> wideOrder = orderOfKeyword(wideKey);
    const int runs = threadCount();
    const auto run = [&](const Progress &progress) {
        if (search == "width rating")
            return rateWidths(cipher, Method::Adfgvx, 1, progress).empty();
        if (search == "order search") {
            OrderSearch orders;
            orders.width = 12;
            orders.restarts = runs;
            orders.steps = 200000;
            return searchOrders(cipher, Method::Adfgvx, orders, progress).empty();
        }
        // Twelve blocks of two columns: too many to try every arrangement.
        if (search == "block arrangements")
            return orderBlocks(wide, wideOrder, Method::Adfgvx, 1, 6, progress).empty();
        if (search == "candidate orders") {
            SolveSettings settings;
            settings.arrangementsTried = 64;
            return candidateOrders(wide, Method::Adfgvx, {{wideOrder, 0}}, settings, progress).empty();
        }
        if (search == "square search") {
            SquareSearchSettings squares;
            squares.restarts = runs;
            squares.rounds = 120;
            return searchSquare(cipher, order, Method::Adfgvx, squares, progress).square.empty();
        }
        return solveKnownPlaintext(cipher.front(), plaintexts(1, 60).front(), Method::Adfgvx, Language::German, 4, progress).empty();
    };
    int wholeLooks = 0;
    QVERIFY(!run([&](double) { return ++wholeLooks > 0; }));
    QVERIFY2(wholeLooks > 6, qPrintable(QStringLiteral("%1 looks at the progress in the whole run").arg(wholeLooks)));
    // Stopped at its third look at the progress, whenever on the clock that comes: it looks no
    // more, goes into no further part of its work, and hands back nothing.
    int looks = 0, looksAfterStop = 0;
    const bool empty = run([&](double) {
        if (looks >= 3)
            ++looksAfterStop;
        return ++looks < 3;
    });
    QCOMPARE(looks - looksAfterStop, 3);
    QCOMPARE(looksAfterStop, 0);
    QVERIFY(empty);
}

void tst_Analysis::solverStopsAndGoesOn()
{
    const std::vector<std::string> cipher = enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    const SolveSettings settings = quickSettings(11, 8000);
    Solver solver(cipher, Method::Adfgvx, settings);
    // A stop keeps nothing of the step, and the same step is due again.
    QVERIFY(!solver.step([](double) { return false; }));
    QCOMPARE(solver.phase(), Solver::Phase::RateWidths);
    QVERIFY(solver.ratings().empty());
    QVERIFY(solver.step());
    QCOMPARE(solver.phase(), Solver::Phase::SearchOrders);
    QVERIFY(!solver.ratings().empty());
    QVERIFY(!solver.step([](double) { return false; }));
    QCOMPARE(solver.phase(), Solver::Phase::SearchOrders);
    QVERIFY(solver.searched().candidates.empty());
    // A square search stopped keeps the best reading as it was before it.
    while (solver.phase() != Solver::Phase::SearchSquare)
        QVERIFY(solver.step());
    const Solution before = solver.best();
    QVERIFY(!solver.step([](double share) { return share < 0.01; }));
    QCOMPARE(solver.phase(), Solver::Phase::SearchSquare);
    QCOMPARE(solver.best().plaintext, before.plaintext);
    QCOMPARE(solver.best().square, before.square);
    while (solver.phase() != Solver::Phase::Finished)
        QVERIFY(solver.step());
    QCOMPARE(solver.best().outcome, Outcome::Found);
    QCOMPARE(solver.best().width, 9);
    QCOMPARE(solver.best().plaintext, plaintexts(3, 100)[0] + plaintexts(3, 100)[1] + plaintexts(3, 100)[2]);
    // solve() says it was stopped.
    const Solution stopped = solve(cipher, Method::Adfgvx, settings, [](double share) { return share < 0.05; });
    QCOMPARE(stopped.outcome, Outcome::Stopped);
}

// A message without symbols leaves no length to search: the run ends as not found, never as stopped.
void tst_Analysis::solverFindsNoLengthWithoutBeingStopped()
{
    const std::string empty;
    Solver solver({empty}, Method::Adfgvx, quickSettings(1, 100));
    QVERIFY(solver.step([](double) { return true; }));
    QCOMPARE(solver.phase(), Solver::Phase::Finished);
    QCOMPARE(solver.best().outcome, Outcome::NotFound);
    QCOMPARE(solve({empty}, Method::Adfgvx, quickSettings(1, 100)).outcome, Outcome::NotFound);
}

void tst_Analysis::solverEndsNotFound()
{
    // Symbols thrown together read as no German under any order: every round tried, not found,
    // with the best attempt kept and not called found.
    std::mt19937 random(5);
    std::string noise;
    for (int i = 0; i < 200; ++i)
        noise += "ADFGVX"[random() % 6];
    SolveSettings settings;
    settings.width = 5;
    settings.rounds = 2;
    settings.orders.restarts = 2;
    settings.orders.steps = 2000;
    settings.squares.restarts = 2;
    settings.squares.rounds = 2;
    const Solution solution = solve({noise}, Method::Adfgvx, settings);
    QCOMPARE(solution.outcome, Outcome::NotFound);
    QVERIFY(!solution.found);
    QCOMPARE(solution.width, 5);
    QVERIFY(!solution.plaintext.empty());
    QVERIFY(solution.score < foundScore(Language::German));
}

void tst_Analysis::laterRoundsGoOnFromTheirBestOrder()
{
    // Noise under 21 columns: no round reads, each searches the orders anew with new seeds, and
    // going on from the best order before, none ends below it.
    std::mt19937 random(8);
    std::string noise;
    for (int i = 0; i < 320; ++i)
        noise += "ADFGVX"[random() % 6];
    SolveSettings settings = quickSettings(3, 1500);
    settings.width = 21;
    settings.rounds = 4;
    settings.orders.restarts = 2;
    settings.squares.restarts = 1;
    settings.squares.rounds = 1;
    Solver solver({noise}, Method::Adfgvx, settings);
    std::vector<double> scores;
    while (solver.phase() != Solver::Phase::Finished) {
        const bool ordering = solver.phase() == Solver::Phase::SearchOrders;
        QVERIFY(solver.step());
        if (ordering)
            scores.push_back(solver.searched().orders.front().score);
    }
    QCOMPARE(scores.size(), std::size_t(4));
    for (std::size_t r = 1; r < scores.size(); ++r)
        QVERIFY2(scores[r] >= scores[r - 1] - 1e-9, qPrintable(QStringLiteral("round %1: %2 < %3").arg(r).arg(scores[r]).arg(scores[r - 1])));
}

void tst_Analysis::oneProgressForTheWholeRun()
{
    const std::vector<std::string> cipher = enciphered(plaintexts(2, 110), "FUNKSPRUCH", "WESTFRONT", Method::Adfgvx);
    const SolveSettings settings = quickSettings(3, 6000);
    std::vector<double> shares;
    std::mutex lock;
    const Solution solution = solve(cipher, Method::Adfgvx, settings, [&](double share) {
        const std::lock_guard guard(lock);
        shares.push_back(share);
        return true;
    });
    QCOMPARE(solution.outcome, Outcome::Found);
    QVERIFY(shares.size() > 10);
    // Every phase a part of one bar: never back, never full before the end.
    for (std::size_t i = 1; i < shares.size(); ++i)
        QVERIFY2(shares[i] >= shares[i - 1] - 1e-9, qPrintable(QStringLiteral("%1 after %2").arg(shares[i]).arg(shares[i - 1])));
    QVERIFY(shares.back() < 1.0);
    QVERIFY(shares.back() > 0.1);
}

void tst_Analysis::timeLimitEndsTheRun()
{
    using namespace std::chrono_literals;
    const Stopping::Clock::time_point now = Stopping::Clock::now();
    Stopping ahead;
    ahead.setDeadline(now - 1h, now + 1h);
    QVERIFY(!ahead.due());
    QCOMPARE(ahead.reason(), Stopping::Reason::None);
    QVERIFY(ahead.timeShare() > 0.4 && ahead.timeShare() < 0.6);
    Stopping stopping;
    stopping.setDeadline(now - 1h, now - 1ms);
    QVERIFY(stopping.due());
    QCOMPARE(stopping.reason(), Stopping::Reason::Time);
    QCOMPARE(stopping.timeShare(), 1.0);
    stopping.stopByUser(); // the first reason stays
    QCOMPARE(stopping.reason(), Stopping::Reason::Time);
    Stopping user;
    user.setTimeLimit(0);
    QCOMPARE(user.timeShare(), 0.0);
    user.stopByUser();
    QVERIFY(user.due());
    QCOMPARE(user.reason(), Stopping::Reason::User);
}

void tst_Analysis::cribNeedsLetters_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("needed");
    QTest::newRow("25 columns: two rows") << 25 << 396 << 25;
    QTest::newRow("16 columns") << 16 << 396 << 16;
    QTest::newRow("odd width rounds up") << 9 << 396 << 9;
    QTest::newRow("a message shorter than two rows: all of it") << 25 << 30 << 15;
}

void tst_Analysis::cribNeedsLetters()
{
    QFETCH(int, width);
    QFETCH(int, symbols);
    QFETCH(int, needed);
    QCOMPARE(int(cribLettersNeeded(width, std::size_t(symbols))), needed);
}

void tst_Analysis::cribOfNoGermanIsNotFound()
{
    // A text of no language under a crib that fits: the keys are right, but its reading must not
    // score as German (what a proof by the crib is worth is said apart from the score).
    std::mt19937 random(9);
    std::string noise;
    for (int i = 0; i < 130; ++i)
        noise += char('A' + random() % 26);
    noise = cleanInput(noise, Method::Adfgvx);
    const std::string cipher = enciphered({noise}, "HAUPTQUARTIER", "FUNKSTATION", Method::Adfgvx).front();
    const std::vector<KnownSolution> known = solveKnownPlaintext(cipher, noise.substr(0, 60), Method::Adfgvx, Language::German);
    QVERIFY(!known.empty());
    QCOMPARE(known.front().width, 11);
    QCOMPARE(known.front().plaintext.substr(0, 60), noise.substr(0, 60));
    QVERIFY(known.front().score < foundScore(Language::German));
    // German under the same keys is.
    const std::string german = plaintexts(1, 130).front();
    const std::string germanCipher = enciphered({german}, "HAUPTQUARTIER", "FUNKSTATION", Method::Adfgvx).front();
    QVERIFY(solveKnownPlaintext(germanCipher, german.substr(0, 60), Method::Adfgvx, Language::German).front().score >= foundScore(Language::German));
}

void tst_Analysis::cribThatFitsOneOrderProvesIt_data()
{
    QTest::addColumn<int>("cribLetters");
    QTest::addColumn<int>("orders"); // that fit the crib; 1: proven
    QTest::newRow("two rows and more: one order, proven") << 60 << 1;
    QTest::newRow("less than a row: several orders, none proven") << 8 << 0;
}

// Letters thrown together, so nothing reads as a language: only the crib can prove anything.
void tst_Analysis::cribThatFitsOneOrderProvesIt()
{
    QFETCH(int, cribLetters);
    QFETCH(int, orders);
    std::mt19937 random(9);
    std::string noise;
    for (int i = 0; i < 130; ++i)
        noise += char('A' + random() % 26);
    std::string square;
    const std::string cipher = enciphered({noise}, "HAUPTQUARTIER", "FUNKSTATION", Method::Adfgvx, &square).front();
    const std::string crib = noise.substr(0, std::size_t(cribLetters));
    const Solution s = solveWithCrib({cipher}, crib, Method::Adfgvx, 11, Language::German);
    QCOMPARE(int(s.cribCells.size()), 36);
    if (orders == 1) {
        QCOMPARE(int(s.cribOrders), 1);
        QVERIFY(s.found); // by the proof: the text reads as nothing
        QVERIFY(s.score < foundScore(Language::German));
        QCOMPARE(s.order, transposition::readingOrder("FUNKSTATION"));
    } else {
        QVERIFY(s.cribOrders > 1);
        QVERIFY(!s.found);
    }
    // The cells the crib reached are its letters' cells of the true square, and only those.
    if (orders == 1)
        for (std::size_t cell = 0; cell < 36; ++cell)
            QCOMPARE(bool(s.cribCells[cell]), crib.find(square[cell]) != std::string::npos);
    // Every letter that comes from a proven cell is the letter enciphered.
    const std::vector<bool> proven = lettersFromCells({cipher}, s.order, Method::Adfgvx, s.cribCells);
    for (std::size_t i = 0; orders == 1 && i < noise.size(); ++i)
        if (proven[i])
            QCOMPARE(s.plaintext[i], noise[i]);
}

void tst_Analysis::knownPlaintextGivesTheKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("crib");
    QTest::addColumn<Language>("language");
    const Language german = Language::German, english = Language::English;
    QTest::newRow("one column") << "K" << Method::Adfgvx << 12 << 12 << german;
    QTest::newRow("two columns, ADFGX") << "ZA" << Method::Adfgx << 24 << 24 << german;
    QTest::newRow("13 columns, uneven last row") << "FUNKSTATIONEN" << Method::Adfgvx << 107 << 107 << german;
    QTest::newRow("13 columns, ADFGX, crib of 60") << "FUNKSTATIONEN" << Method::Adfgx << 150 << 60 << german;
    QTest::newRow("25 columns, full board") << "TRANSPOSITIONSVERBINDUNGX" << Method::Adfgvx << 312 << 312 << german;
    QTest::newRow("25 columns, ADFGX, crib of 60") << "TRANSPOSITIONSVERBINDUNGX" << Method::Adfgx << 290 << 60 << german;
    // The letters the crib did not reach are placed by the statistics of the crib's language.
    QTest::newRow("English, 16 columns, crib of 60") << "OBSERVATIONPOSTS" << Method::Adfgvx << 190 << 60 << english;
    QTest::newRow("English, 21 columns, ADFGX, crib of 60") << "COMMUNICATIONSTRENCHX" << Method::Adfgx << 250 << 60 << english;
}

void tst_Analysis::knownPlaintextGivesTheKeys()
{
    QFETCH(QString, key);
    QFETCH(Method, method);
    QFETCH(int, letters);
    QFETCH(int, crib);
    QFETCH(Language, language);
    const char *const *messages = language == Language::English ? englishMessagesOf1918 : messagesOf1918;
    std::string plaintext;
    for (std::size_t i = 0; plaintext.size() < std::size_t(letters); ++i)
        plaintext += cleanInput(messages[i % 3], method);
    plaintext.resize(std::size_t(letters));
    const std::string cipher = enciphered({plaintext}, "HAUPTQUARTIER", key.toStdString(), method).front();
    const std::vector<KnownSolution> found = solveKnownPlaintext(cipher, plaintext.substr(0, std::size_t(crib)), method, language);
    QVERIFY(!found.empty());
    // The best solution is the keys' own: its width, and the whole plaintext under its order and square.
    QCOMPARE(found.front().width, int(key.size()));
    QCOMPARE(QString::fromStdString(found.front().plaintext), QString::fromStdString(plaintext));
    QCOMPARE(int(found.front().square.size()), square::symbolCount(method));
}

QTEST_APPLESS_MAIN(tst_Analysis)
#include "tst_analysis.moc"
