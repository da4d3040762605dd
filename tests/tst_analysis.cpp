#include "CipherFixture.h"
#include "analysis/Analysis.h"
#include "analysis/BlockOrder.h"
#include "analysis/Ciphertexts.h"
#include "analysis/KnownPlaintext.h"
#include "analysis/Scoring.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"
#include "cipher/Transposition.h"

#include <QTest>

using namespace analysis;
Q_DECLARE_METATYPE(InputRefusal)
Q_DECLARE_METATYPE(Method)

class tst_Analysis : public QObject {
    Q_OBJECT

private slots:
    void readsCiphertexts_data();
    void readsCiphertexts();
    void statisticsOnTinyTexts();
    void undoingAnOrder();
    void germanReadsAsGerman();
    void keywordsOfOrders();
    void searchFindsTheOrder();
    void blocksFollowTheirNeighbours_data();
    void blocksFollowTheirNeighbours();
    void blockMovesKeepThePairs();
    void searchFindsTheSquare();
    void solvesWithoutTheKeys();
    void cancelStopsTheSearch();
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
    QTest::newRow("over the board") << QString(626, QLatin1Char('A')) << InputRefusal::TooLong << QStringList()
                                    << Method::Adfgvx << 1 << 0;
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
    if (refusal == InputRefusal::BadCharacter) {
        QCOMPARE(int(read.position), position);
        QCOMPARE(read.character, 'B');
    }
    if (refusal != InputRefusal::None)
        return;
    QStringList got;
    for (const std::string &m : read.messages)
        got << QString::fromStdString(m);
    QCOMPARE(got, messages);
    QCOMPARE(read.method, method);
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
    const double german = germanScore("DERANGRIFFBEGINNTMORGENBEITAGESANBRUCHAMWALDRAND");
    const double thrown = germanScore("QXZJVKWPYQXZJVKWPYMZQXBVCNQWPFJXKZQVWYXPJQZKVXWQ");
    QVERIFY2(german > -5.0, qPrintable(QString::number(german)));
    QVERIFY2(thrown < -7.0, qPrintable(QString::number(thrown)));
    // A digit inside a word spoils every quadgram it stands in.
    QVERIFY(germanScore("DERANGRIFF") > germanScore("DERAN7RIFF"));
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
    // Wider: 13 columns, odd, where the order is unique.
    const std::vector<std::string> odd = enciphered(plaintexts(2, 150), "BRIEFTAUBE", "FUNKSTATIONEN", Method::Adfgx);
    search.width = 13;
    const std::vector<OrderFound> oddFound = searchOrders(odd, Method::Adfgx, search);
    QCOMPARE(oddFound.front().order, orderOfKeyword("FUNKSTATIONEN"));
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
    QVERIFY(found.score > foundScore);
}

void tst_Analysis::solvesWithoutTheKeys()
{
    const std::vector<std::string> cipher = enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    SolveSettings settings;
    settings.seed = 11;
    settings.orders.restarts = 4;
    settings.orders.steps = 8000;
    settings.squares.restarts = 4;
    const Solution solution = solve(cipher, Method::Adfgvx, settings);
    QCOMPARE(solution.width, 9);
    QVERIFY(solution.found);
    QCOMPARE(solution.plaintext, plaintexts(3, 100)[0] + plaintexts(3, 100)[1] + plaintexts(3, 100)[2]);
    // The keyword found gives the order found, as the decoder will read it.
    QCOMPARE(orderOfKeyword(solution.keyword), solution.order);
}

void tst_Analysis::cancelStopsTheSearch()
{
    const std::vector<std::string> cipher = enciphered(plaintexts(1, 110), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    OrderSearch search;
    search.width = 9;
    search.restarts = 64;
    search.steps = 200000;
    int reports = 0;
    const std::vector<OrderFound> found = searchOrders(cipher, Method::Adfgvx, search, [&](double) { return ++reports < 2; });
    QVERIFY(found.size() < 64);
    QCOMPARE(reports, 2);
}

void tst_Analysis::knownPlaintextGivesTheKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("crib");
    QTest::newRow("one column") << "K" << Method::Adfgvx << 12 << 12;
    QTest::newRow("two columns, ADFGX") << "ZA" << Method::Adfgx << 24 << 24;
    QTest::newRow("13 columns, uneven last row") << "FUNKSTATIONEN" << Method::Adfgvx << 107 << 107;
    QTest::newRow("13 columns, ADFGX, crib of 60") << "FUNKSTATIONEN" << Method::Adfgx << 150 << 60;
    QTest::newRow("25 columns, full board") << "TRANSPOSITIONSVERBINDUNGX" << Method::Adfgvx << 312 << 312;
    QTest::newRow("25 columns, ADFGX, crib of 60") << "TRANSPOSITIONSVERBINDUNGX" << Method::Adfgx << 290 << 60;
}

void tst_Analysis::knownPlaintextGivesTheKeys()
{
    QFETCH(QString, key);
    QFETCH(Method, method);
    QFETCH(int, letters);
    QFETCH(int, crib);
    std::string plaintext;
    for (std::size_t i = 0; plaintext.size() < std::size_t(letters); ++i)
        plaintext += cleanInput(messagesOf1918[i % 3], method);
    plaintext.resize(std::size_t(letters));
    const std::string cipher = enciphered({plaintext}, "HAUPTQUARTIER", key.toStdString(), method).front();
    const std::vector<KnownSolution> found = solveKnownPlaintext(cipher, plaintext.substr(0, std::size_t(crib)), method);
    QVERIFY(!found.empty());
    // The best solution is the keys' own: its width, and the whole plaintext under its order and square.
    QCOMPARE(found.front().width, int(key.size()));
    QCOMPARE(QString::fromStdString(found.front().plaintext), QString::fromStdString(plaintext));
    QCOMPARE(int(found.front().square.size()), square::symbolCount(method));
}

QTEST_APPLESS_MAIN(tst_Analysis)
#include "tst_analysis.moc"
