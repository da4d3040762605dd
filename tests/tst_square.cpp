#include "BoardFixture.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"

#include <QTest>

Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(FillDirection)

namespace {

Board startSquare()
{
    return freshBoards().SquareCells;
}

// The cells in use, row by row, rows separated by '/'.
QByteArray rows(const Board &cells, Method method)
{
    QByteArray s;
    for (int cell = 0; cell < 36; ++cell) {
        if (!square::inUse(method, cell))
            continue;
        if (!s.isEmpty() && cell % 6 == 0)
            s += '/';
        s += QByteArray::fromStdString(cells.caption(cell));
    }
    return s;
}

// Writes a square alphabet into the cells by the position rule.
Board squareOf(const std::string &alphabet, Method method)
{
    Board cells = startSquare();
    for (int k = 0; k < int(alphabet.size()); ++k)
        cells.setCaption(square::cellOf(method, k), std::string(1, alphabet[k]));
    return cells;
}

} // namespace

class tst_Square : public QObject {
    Q_OBJECT

private slots:
    void plainFill_data();
    void plainFill();
    void adfgxFillLeavesTheSixthRowAndColumnAlone();
    void keyword_data();
    void keyword();
    void substitution_data();
    void substitution();
    void characterWithoutCellStopsTheSubstitution();
};

void tst_Square::plainFill_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<FillDirection>("direction");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ADFGVX A to Z") << Method::Adfgvx << FillDirection::AtoZ << QByteArray("ABCDEF/GHIJKL/MNOPQR/STUVWX/YZ0123/456789");
    QTest::newRow("ADFGVX Z to A") << Method::Adfgvx << FillDirection::ZtoA << QByteArray("ZYXWVU/TSRQPO/NMLKJI/HGFEDC/BA9876/543210");
    QTest::newRow("ADFGX A to Z") << Method::Adfgx << FillDirection::AtoZ << QByteArray("ABCDE/FGHIK/LMNOP/QRSTU/VWXYZ");
    QTest::newRow("ADFGX Z to A") << Method::Adfgx << FillDirection::ZtoA << QByteArray("ZYXWV/UTSRQ/PONML/KIHGF/EDCBA");
}

void tst_Square::plainFill()
{
    QFETCH(Method, method);
    QFETCH(FillDirection, direction);
    QFETCH(QByteArray, expected);
    Board cells = startSquare();
    for (int cell = 0; cell < 36; ++cell) {
        cells.setColor(cell, clNavy);
        cells.setFontColor(cell, clYellow);
    }
    char fill = 0;
    square::plainFill(cells, method, direction, fill);
    QCOMPARE(rows(cells, method), expected);
    QCOMPARE(QByteArray::fromStdString(square::plainAlphabet(method, direction)), QByteArray(expected).replace('/', ""));
    for (int cell = 0; cell < 36; ++cell)
        if (square::inUse(method, cell)) {
            QCOMPARE(cells.color(cell), clGreen);
            QCOMPARE(cells.cell(cell).Font.Color, clWhite);
        }
}

void tst_Square::adfgxFillLeavesTheSixthRowAndColumnAlone()
{
    Board cells = startSquare();
    cells.setColor(5, clNavy);
    char fill = 0;
    square::plainFill(cells, Method::Adfgx, FillDirection::ZtoA, fill);
    QCOMPARE(cells.caption(5), std::string("F"));
    QCOMPARE(cells.caption(35), std::string("9"));
    QCOMPARE(cells.color(5), clNavy);
}

void tst_Square::keyword_data()
{
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<Method>("method");
    QTest::addColumn<FillDirection>("direction");
    QTest::addColumn<QByteArray>("alphabet"); // keyword part | rest
    QTest::addColumn<int>("countAfterRemovals"); // -1: nothing removed

    const auto vx = Method::Adfgvx;
    const auto x = Method::Adfgx;
    const auto up = FillDirection::AtoZ;
    const auto down = FillDirection::ZtoA;
    QTest::newRow("repeats keep the first occurrence") << QByteArray("BANANA") << vx << up
        << QByteArray("BAN|CDEFGHIJKLMOPQRSTUVWXYZ0123456789") << -1;
    QTest::newRow("two words written together") << QByteArray("DAS MEER") << vx << up
        << QByteArray("DASMER|BCFGHIJKLNOPQTUVWXYZ0123456789") << 7;
    QTest::newRow("several blanks in a row") << QByteArray("  AB   C ") << vx << up
        << QByteArray("ABC|DEFGHIJKLMNOPQRSTUVWXYZ0123456789") << 3;
    QTest::newRow("Z to A rest, ADFGVX") << QByteArray("DAS MEER") << vx << down
        << QByteArray("DASMER|ZYXWVUTQPONLKJIHGFCB9876543210") << 7;
    QTest::newRow("J is a symbol under ADFGVX") << QByteArray("JAGD") << vx << up
        << QByteArray("JAGD|BCEFHIKLMNOPQRSTUVWXYZ0123456789") << -1;
    QTest::newRow("J and digits removed under ADFGX") << QByteArray("JAGD 1918") << x << up
        << QByteArray("AGD|BCEFHIKLMNOPQRSTUVWXYZ") << 3;
    QTest::newRow("Z to A rest, ADFGX") << QByteArray("KRIEG") << x << down
        << QByteArray("KRIEG|ZYXWVUTSQPONMLHFDCBA") << -1;
    QTest::newRow("small letters removed under ADFGX") << QByteArray("Geheim") << x << up
        << QByteArray("G|ABCDEFHIKLMNOPQRSTUVWXYZ") << 1;
    QTest::newRow("small letters and umlauts spelled under ADFGVX") << QByteArray("Gr\xF6\xDF" "e 1") << vx << up
        << QByteArray("GROESZ1|ABCDFHIJKLMNPQTUVWXY023456789") << 8;
    QTest::newRow("signs removed under ADFGVX") << QByteArray("A-B.C!\x1A\x80") << vx << up
        << QByteArray("ABC|DEFGHIJKLMNOPQRSTUVWXYZ0123456789") << 3;
    QTest::newRow("keyword holding the whole alphabet") << QByteArray("ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210") << vx << up
        << QByteArray("ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210|") << -1;
    QTest::newRow("empty keyword") << QByteArray("") << vx << up << QByteArray("|") << -1;
    QTest::newRow("blanks only") << QByteArray("   ") << vx << up << QByteArray("|") << 0;
    QTest::newRow("only J under ADFGX") << QByteArray("JJ") << x << up << QByteArray("|") << 0;
}

void tst_Square::keyword()
{
    QFETCH(QByteArray, keyword);
    QFETCH(Method, method);
    QFETCH(FillDirection, direction);
    QFETCH(QByteArray, alphabet);
    QFETCH(int, countAfterRemovals);

    const CleanedKeyword cleaned = cleanKeyword(keyword.toStdString(), method);
    QCOMPARE(cleaned.countAfterRemovals ? int(*cleaned.countAfterRemovals) : -1, countAfterRemovals);
    const QByteArray keywordPart = alphabet.left(alphabet.indexOf('|'));
    if (keywordPart.isEmpty()) {
        QVERIFY(cleaned.text.empty());
        return;
    }
    const KeyedAlphabet keyed = keyedAlphabet(cleaned.text, method, direction);
    QCOMPARE(QByteArray::fromStdString(std::string(keyed.keywordPart())) + '|'
                 + QByteArray::fromStdString(std::string(keyed.restPart())),
             alphabet);
    QCOMPARE(int(keyed.alphabet.size()), square::symbolCount(method));
}

void tst_Square::substitution_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QByteArray>("square"); // the square's alphabet
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("symbols");

    const QByteArray plainVx = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray plainX = "ABCDEFGHIKLMNOPQRSTUVWXYZ";
    QTest::newRow("worked example") << Method::Adfgvx << plainVx << QByteArray("HZ9") << QByteArray("DDVDXX");
    QTest::newRow("corners of the 6 x 6 square") << Method::Adfgvx << plainVx << QByteArray("AF50") << QByteArray("AAAXXDVF");
    QTest::newRow("keyed square") << Method::Adfgvx << QByteArray("DASMERBCFGHIJKLNOPQTUVWXYZ0123456789")
        << QByteArray("MEER") << QByteArray("AGAVAVAX");
    QTest::newRow("ADFGX uses X for coordinate 4") << Method::Adfgx << plainX << QByteArray("AZV") << QByteArray("AAXXXA");
    QTest::newRow("ADFGX takes J as I") << Method::Adfgx << plainX << QByteArray("IJ") << QByteArray("DGDG");
    QTest::newRow("ADFGX spells a digit") << Method::Adfgx << plainX << QByteArray("2") << QByteArray("XXXDAXDG");
    QTest::newRow("ADFGX spells the lowest and highest digits") << Method::Adfgx << plainX << QByteArray("09")
        << QByteArray("FFGXFAFA" "FFAXGXFF"); // NULL NEUN
    // Cleaned while ADFGVX was chosen (J and digits stay), substituted after switching to ADFGX.
    QTest::newRow("ADFGX after cleaning under ADFGVX") << Method::Adfgx << plainX << QByteArray("J90Z")
        << QByteArray("DG" "FFAXGXFF" "FFGXFAFA" "XX"); // I NEUN NULL Z
    QTest::newRow("ADFGX keyed, after cleaning under ADFGVX") << Method::Adfgx << QByteArray("KRIEGABCDFHLMNOPQSTUVWXYZ")
        << QByteArray("JAGD1") << QByteArray("AF" "DA" "AX" "DG" "AG" "AF" "FG" "GF"); // I A G D E I N S
    QTest::newRow("empty text") << Method::Adfgvx << plainVx << QByteArray() << QByteArray();
}

void tst_Square::substitution()
{
    QFETCH(Method, method);
    QFETCH(QByteArray, square);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, symbols);
    const Board cells = squareOf(square.toStdString(), method);
    const SubstitutionResult result = substitute(text.toStdString(), cells, method);
    QVERIFY(result.complete);
    QCOMPARE(QByteArray::fromStdString(result.symbols), symbols);
}

void tst_Square::characterWithoutCellStopsTheSubstitution()
{
    // The hidden sixth column holds F from the 6 x 6 square; ADFGX must find F in its own cell.
    Board cells = squareOf("ABCDEFGHIKLMNOPQRSTUVWXYZ", Method::Adfgx);
    QCOMPARE(QByteArray::fromStdString(substitute("F", cells, Method::Adfgx).symbols), QByteArray("DA"));
    const SubstitutionResult lost = substitute("AB$C", cells, Method::Adfgx);
    QVERIFY(!lost.complete);
    QCOMPARE(lost.missing, (unsigned char)'$');
    QVERIFY(lost.symbols.empty());
}

QTEST_APPLESS_MAIN(tst_Square)
#include "tst_square.moc"
