#include "BoardFixture.h"
#include "cipher/Cleaning.h"
#include "cipher/Deciphering.h"
#include "cipher/Encipherment.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"
#include "cipher/Transposition.h"

#include <QTest>

#include <random>

using namespace decipher;
Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(FillDirection)
Q_DECLARE_METATYPE(decipher::CiphertextRefusal)

namespace {

// The keyed square on fresh boards, as the encipher window builds it.
Boards keyedSquare(const std::string &keyword, Method method, FillDirection direction)
{
    Boards boards = freshBoards();
    char fill = 0;
    square::plainFill(boards.SquareCells, method, direction, fill);
    writeKeyedSquare(boards.SquareCells, keyedAlphabet(cleanKeyword(keyword, method).text, method, direction), method);
    return boards;
}

// A whole encipherment through the core, from a text already cleaned: what the window's steps do.
std::string encipher(const std::string &cleaned, const std::string &squareKeyword, Method method,
                     FillDirection direction, const std::string &transpositionKey)
{
    return encipherment::encipherCleaned(cleaned, {squareKeyword, transpositionKey, method, direction}).ciphertext;
}

std::string decipherAll(const Boards &square, const std::string &ciphertext, Method method, const std::string &key)
{
    const CheckedCiphertext checked = checkCiphertext(ciphertext, method);
    if (checked.refusal != CiphertextRefusal::None)
        return "refused";
    const Lookup lookup = lookUpPairs(undoTransposition(checked.symbols, key), square.SquareCells, method);
    return lookup.complete ? lookup.text : "incomplete";
}

std::string withoutBlanks(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace

class tst_Decipher : public QObject {
    Q_OBJECT

private slots:
    void publishedExamples_data();
    void publishedExamples();
    void ciphertextChecks_data();
    void ciphertextChecks();
    void columnHeights_data();
    void columnHeights();
    void boardFillsColumnByColumn();
    void roundTrip_data();
    void roundTrip();
    void boardsAtTheirEdges_data();
    void boardsAtTheirEdges();
    void mixedMethodsDecipherToTheSquaresSpelling();
    void readingOrderTies_data();
    void readingOrderTies();
    void oddPairCountIsIncomplete();
    void wrongKeyGivesWrongTextNotACrash();
};

void tst_Decipher::publishedExamples_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QString>("squareKeyword");
    QTest::addColumn<QString>("transpositionKey");
    QTest::addColumn<QString>("plaintext");
    QTest::addColumn<QString>("ciphertext");
    // Wikipedia's ADFGVX example: its mixed square holds all 36 symbols, so as a keyword it is the square.
    QTest::newRow("ADFGVX, attack at 1200 am") << Method::Adfgvx << "NA1C3H8TB2OME5WRPD4F6G7I9J0KLQSUVXYZ" << "PRIVACY"
                                              << "ATTACKAT1200AM" << "DGDD DAGD DGAF ADDF DADV DVFA ADVX";
    // The ADFGX example of a well-known cipher collection: keyword KEY, transposition WORDS.
    QTest::newRow("ADFGX, message") << Method::Adfgx << "KEY" << "WORDS" << "MESSAGE" << "DADFG GAGAG GFGD";
}

void tst_Decipher::publishedExamples()
{
    QFETCH(Method, method);
    QFETCH(QString, squareKeyword);
    QFETCH(QString, transpositionKey);
    QFETCH(QString, plaintext);
    QFETCH(QString, ciphertext);
    Boards boards = keyedSquare(squareKeyword.toStdString(), method, FillDirection::AtoZ);
    const std::string published = withoutBlanks(ciphertext.toStdString());
    QCOMPARE(encipher(plaintext.toStdString(), squareKeyword.toStdString(), method, FillDirection::AtoZ,
                      transpositionKey.toStdString()), published);
    QCOMPARE(decipherAll(boards, ciphertext.toStdString(), method, transpositionKey.toStdString()),
             plaintext.toStdString());
}

void tst_Decipher::ciphertextChecks_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Method>("method");
    QTest::addColumn<CiphertextRefusal>("refusal");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("symbols");
    QTest::newRow("groups over lines, small letters") << "adfgv xadfg\r\n\tvx" << Method::Adfgvx
                                                      << CiphertextRefusal::None << 0 << "ADFGVXADFGVX";
    QTest::newRow("V is no ADFGX symbol") << "AD FV" << Method::Adfgx << CiphertextRefusal::BadCharacter << 5 << "";
    QTest::newRow("a digit") << "ADF1" << Method::Adfgvx << CiphertextRefusal::BadCharacter << 4 << "";
    QTest::newRow("punctuation") << "AD-FG" << Method::Adfgvx << CiphertextRefusal::BadCharacter << 3 << "";
    QTest::newRow("odd count") << "ADF" << Method::Adfgvx << CiphertextRefusal::OddCount << 0 << "ADF";
    QTest::newRow("only blanks") << " \r\n " << Method::Adfgvx << CiphertextRefusal::Empty << 0 << "";
    QTest::newRow("625 symbols: odd before too long") << QString(625, QLatin1Char('A')) << Method::Adfgvx
                                                      << CiphertextRefusal::OddCount << 0 << QString(625, QLatin1Char('A'));
    QTest::newRow("627 symbols: odd before too long") << QString(627, QLatin1Char('D')) << Method::Adfgvx
                                                      << CiphertextRefusal::OddCount << 0 << QString(627, QLatin1Char('D'));
    QTest::newRow("10000 symbols the most, 10002 more") << QString(10002, QLatin1Char('A')) << Method::Adfgvx
                                                         << CiphertextRefusal::TooLong << 0 << QString(10002, QLatin1Char('A'));
    QTest::newRow("10000 symbols fit, far beyond 625") << QString(10000, QLatin1Char('V')) << Method::Adfgvx
                                                       << CiphertextRefusal::None << 0 << QString(10000, QLatin1Char('V'));
    QTest::newRow("624 symbols fit") << QString(624, QLatin1Char('X')) << Method::Adfgx << CiphertextRefusal::None
                                     << 0 << QString(624, QLatin1Char('X'));
}

void tst_Decipher::ciphertextChecks()
{
    QFETCH(QString, input);
    QFETCH(Method, method);
    QFETCH(CiphertextRefusal, refusal);
    QFETCH(int, position);
    QFETCH(QString, symbols);
    const CheckedCiphertext checked = checkCiphertext(input.toStdString(), method);
    QCOMPARE(checked.refusal, refusal);
    QCOMPARE(int(checked.position), position);
    if (refusal == CiphertextRefusal::BadCharacter)
        QCOMPARE(checked.character, input.toLatin1().at(position - 1));
    QCOMPARE(QString::fromStdString(checked.symbols), symbols);
}

void tst_Decipher::columnHeights_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("heights");
    QTest::newRow("14 under 5: the first four one longer") << 14 << 5 << "3 3 3 3 2";
    QTest::newRow("full rows") << 12 << 4 << "3 3 3 3";
    QTest::newRow("fewer symbols than columns") << 2 << 5 << "1 1 0 0 0";
    QTest::newRow("one column") << 7 << 1 << "7";
    QTest::newRow("the whole board") << 624 << 25 << "25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 24";
}

void tst_Decipher::columnHeights()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(QString, heights);
    QStringList got;
    for (int h : transposition::columnHeights(std::size_t(count), width))
        got << QString::number(h);
    QCOMPARE(got.join(QLatin1Char(' ')), heights);
}

void tst_Decipher::boardFillsColumnByColumn()
{
    Boards b = freshBoards();
    // Keyword with a repeated letter: the left B is read before the right one.
    const ColumnPlan plan = planColumns("BAB", 7);
    QCOMPARE(plan.order, (std::vector<int>{1, 0, 2}));
    markColumns(b, "BAB", plan);
    QCOMPARE(b.ColumnNumberLabels.caption(0), std::string("2"));
    QCOMPARE(b.ColumnNumberLabels.caption(1), std::string("1"));
    QCOMPARE(b.ColumnNumberLabels.caption(2), std::string("3"));
    QCOMPARE(visibleCount(b.GridCells), 7); // exactly the cells to be filled
    QVERIFY(b.GridCells.visible(50) && !b.GridCells.visible(51) && !b.GridCells.visible(75) && !b.GridCells.visible(3));
    QCOMPARE(visibleCount(b.RowNumberLabels), 3);
    QCOMPARE(visibleCount(b.KeyLetterLabels), 3);

    // Heights 3 2 2: column 1 (A) takes the first two symbols, column 0 the next three, column 2 the last two.
    const std::string ciphertext = "ADFGVXA";
    fillColumn(b, 1, symbolsOfColumn(plan, ciphertext, 0));
    QCOMPARE(symbolsOfColumn(plan, ciphertext, 0), std::string_view("AD"));
    QCOMPARE(b.GridCells.caption(1), std::string("A"));
    QCOMPARE(b.GridCells.caption(26), std::string("D"));
    QCOMPARE(b.GridCells.color(1), clColumnHighlight);
    QCOMPARE(b.GridCells.cell(26).Font.Color, clRed);
    QCOMPARE(readRows(b), std::string("AD")); // the open cells still empty are not read

    fillColumn(b, 0, symbolsOfColumn(plan, ciphertext, 1));
    QCOMPARE(b.GridCells.color(1), clBtnFace); // only the newest column is highlighted
    QCOMPARE(b.GridCells.color(50), clColumnHighlight);
    fillColumn(b, 2, symbolsOfColumn(plan, ciphertext, 2));
    QCOMPARE(readRows(b), std::string("FAXGDAV"));
}

void tst_Decipher::roundTrip_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<FillDirection>("direction");
    QTest::newRow("ADFGVX, A to Z") << Method::Adfgvx << FillDirection::AtoZ;
    QTest::newRow("ADFGVX, Z to A") << Method::Adfgvx << FillDirection::ZtoA;
    QTest::newRow("ADFGX, A to Z") << Method::Adfgx << FillDirection::AtoZ;
    QTest::newRow("ADFGX, Z to A") << Method::Adfgx << FillDirection::ZtoA;
}

// For random texts and keywords with repeated, digit and umlaut characters, at every width,
// deciphering gives back the text the substitution spelled. Each width runs texts of every size
// it can hold, from one character to a full board.
void tst_Decipher::roundTrip()
{
    QFETCH(Method, method);
    QFETCH(FillDirection, direction);
    std::mt19937 random(20261217);
    const std::string pool = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz0123456789 \xC4\xD6\xDC\xDF\xE4.,";
    const auto pick = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
        return s;
    };
    for (int width = 1; width <= 25; ++width) {
        const std::size_t most = std::size_t(width) * 25 / 2; // characters, two symbols each
        int ran = 0;
        for (const std::size_t length : {std::size_t(1), most, std::uniform_int_distribution<std::size_t>(1, most)(random)}) {
            std::string cleaned;
            while (squareText(cleaned, method).size() < length)
                cleaned += cleanInput(pick(40), method);
            // Cut where the spelled text has exactly the length wanted (a number word is one block).
            while (squareText(cleaned, method).size() > length)
                cleaned.pop_back();
            if (cleaned.empty())
                continue;
            std::string key = pick(std::size_t(width));
            key[std::size_t(width) / 2] = key[0]; // a repeated key character
            const std::string squareKeyword = pick(20) + "7\xDC";
            Boards boards = keyedSquare(squareKeyword, method, direction);
            const SubstitutionResult sub = substitute(cleaned, boards.SquareCells, method);
            QVERIFY(sub.symbols.size() <= std::size_t(width) * 25);
            const std::string ciphertext = encipher(cleaned, squareKeyword, method, direction, key);
            QCOMPARE(undoTransposition(ciphertext, key), sub.symbols);
            QCOMPARE(decipherAll(boards, ciphertext, method, key), squareText(cleaned, method));
            ++ran;
        }
        QVERIFY2(ran > 0, qPrintable(QStringLiteral("width %1 ran no text").arg(width)));
    }
}

void tst_Decipher::boardsAtTheirEdges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("characters");
    QTest::newRow("one column, one pair") << 1 << 1;
    QTest::newRow("one column, full") << 1 << 12;
    QTest::newRow("two columns, full") << 2 << 25;
    QTest::newRow("25 columns, one row") << 25 << 12;
    QTest::newRow("25 columns, 624 symbols") << 25 << 312;
}

// Deciphering at the widths and lengths where the last row, the first column or the last
// column is easiest to get wrong.
void tst_Decipher::boardsAtTheirEdges()
{
    QFETCH(int, width);
    QFETCH(int, characters);
    std::string cleaned;
    for (int i = 0; i < characters; ++i)
        cleaned += "ABCDEFGHIKLMNOPQRSTUVWXYZ0123456789"[i % 35];
    std::string key;
    for (int i = 0; i < width; ++i)
        key += char('Z' - i % 26);
    Boards boards = keyedSquare("FESTUNG", Method::Adfgvx, FillDirection::AtoZ);
    const std::string ciphertext = encipher(cleaned, "FESTUNG", Method::Adfgvx, FillDirection::AtoZ, key);
    QCOMPARE(ciphertext.size(), std::size_t(characters) * 2);
    QCOMPARE(decipherAll(boards, ciphertext, Method::Adfgvx, key), cleaned);
}

void tst_Decipher::mixedMethodsDecipherToTheSquaresSpelling()
{
    // Cleaned while ADFGVX was chosen (J and digits stay), substituted under ADFGX.
    const std::string cleaned = cleanInput("Jagd 1918", Method::Adfgvx);
    QCOMPARE(cleaned, std::string("JAGD1918"));
    Boards boards = keyedSquare("KRIEG", Method::Adfgx, FillDirection::AtoZ);
    const std::string ciphertext = encipher(cleaned, "KRIEG", Method::Adfgx, FillDirection::AtoZ, "FUNK");
    QCOMPARE(decipherAll(boards, ciphertext, Method::Adfgx, "FUNK"), std::string("IAGDEINSNEUNEINSACHT"));
}

void tst_Decipher::readingOrderTies_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("equal umlauts, left to right") << QByteArray("\xC4" "B\xC4" "A") << QList<int>{3, 1, 0, 2};
    QTest::newRow("above 0x7F after the letters") << QByteArray("\x80z\xFF" "a") << QList<int>{3, 1, 0, 2};
    QTest::newRow("euro sign before umlauts") << QByteArray("\xDC\x80\xDC\x80") << QList<int>{1, 3, 0, 2};
}

// The reading order compares Windows-1252 codes as unsigned bytes; equal characters keep their places.
void tst_Decipher::readingOrderTies()
{
    QFETCH(QByteArray, key);
    QFETCH(QList<int>, order);
    const std::vector<int> read = transposition::readingOrder(key.toStdString());
    QCOMPARE(QList<int>(read.begin(), read.end()), order);
    // Deciphering refills the columns in that same order.
    const ColumnPlan plan = planColumns(key.toStdString(), 8);
    QCOMPARE(QList<int>(plan.order.begin(), plan.order.end()), order);
}

void tst_Decipher::oddPairCountIsIncomplete()
{
    const Boards boards = keyedSquare("KEY", Method::Adfgvx, FillDirection::AtoZ);
    const Lookup odd = lookUpPairs("ADA", boards.SquareCells, Method::Adfgvx);
    QVERIFY(!odd.complete);
    QCOMPARE(odd.text, boards.SquareCells.caption(1));
    QVERIFY(lookUpPairs("ADAD", boards.SquareCells, Method::Adfgvx).complete);
}

void tst_Decipher::wrongKeyGivesWrongTextNotACrash()
{
    const std::string ciphertext = encipher("TREFFPUNKTUMACHT", "GEHEIM", Method::Adfgvx, FillDirection::AtoZ, "LUFTSCHIFF");
    const Boards right = keyedSquare("GEHEIM", Method::Adfgvx, FillDirection::AtoZ);
    QCOMPARE(decipherAll(right, ciphertext, Method::Adfgvx, "LUFTSCHIFF"), std::string("TREFFPUNKTUMACHT"));
    const Boards other = keyedSquare("ANDERS", Method::Adfgvx, FillDirection::AtoZ);
    const std::string wrong = decipherAll(other, ciphertext, Method::Adfgvx, "LUFTSCHIFF");
    QCOMPARE(wrong.size(), std::size_t(16));
    QVERIFY(wrong != "TREFFPUNKTUMACHT");
    QCOMPARE(undoTransposition(ciphertext, "FALSCH").size(), ciphertext.size());
}

QTEST_APPLESS_MAIN(tst_Decipher)
#include "tst_decipher.moc"
