#include "cipher/Cleaning.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(Method)

namespace {
// Test rows are written in Latin-1, which agrees with Windows-1252 on every character they use.
std::string cp(const char *latin1Escaped) { return latin1Escaped; }
}

class tst_Cleaning : public QObject {
    Q_OBJECT

private slots:
    void clean_data();
    void clean();
    void largeInputIsCleanedWhole();
};

void tst_Cleaning::clean_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Method>("method");
    QTest::addColumn<QByteArray>("expected");

    const auto vx = Method::Adfgvx;
    const auto x = Method::Adfgx;
    QTest::newRow("worked example, ADFGVX") << QByteArray("Gr\xF6\xDF" "e 7, Jahr") << vx << QByteArray("GROESZE7JAHR");
    QTest::newRow("worked example, ADFGX") << QByteArray("Gr\xF6\xDF" "e 7, Jahr") << x << QByteArray("GROESZESIEBENIAHR");
    QTest::newRow("small letters upper-cased") << QByteArray("abc xyz") << vx << QByteArray("ABCXYZ");
    QTest::newRow("capital umlauts") << QByteArray("\xC4\xD6\xDC") << vx << QByteArray("AEOEUE");
    QTest::newRow("small umlauts replaced, not upper-cased") << QByteArray("\xE4\xF6\xFC") << x << QByteArray("AEOEUE");
    QTest::newRow("sharp s is SZ") << QByteArray("Stra\xDF" "e") << vx << QByteArray("STRASZE");
    QTest::newRow("umlaut after a deleted character") << QByteArray("x.\xE4") << vx << QByteArray("XAE");
    QTest::newRow("digit after a deleted character, ADFGX") << QByteArray("-5") << x << QByteArray("FUENF");
    QTest::newRow("adjacent deletions") << QByteArray("A , . B") << vx << QByteArray("AB");
    QTest::newRow("other accents deleted") << QByteArray("\xC9\xE9\xE0\xF1Z") << vx << QByteArray("Z");
    QTest::newRow("line breaks deleted") << QByteArray("A\r\nB\r\n") << vx << QByteArray("AB");
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n") << vx << QByteArray();
    QTest::newRow("single blank") << QByteArray(" ") << x << QByteArray();
    QTest::newRow("empty") << QByteArray() << vx << QByteArray();
    QTest::newRow("digits and J pass under ADFGVX") << QByteArray("j2021J") << vx << QByteArray("J2021J");
    QTest::newRow("year spelled out under ADFGX") << QByteArray("2021") << x << QByteArray("ZWEINULLZWEIEINS");
    QTest::newRow("all ten number words") << QByteArray("0123456789") << x
        << QByteArray("NULLEINSZWEIDREIVIERFUENFSECHSSIEBENACHTNEUN");
    QTest::newRow("J and j become I under ADFGX") << QByteArray("Jj") << x << QByteArray("II");
    QTest::newRow("control and high bytes deleted") << QByteArray("\x01\x1A\x7F\x80\xFF" "Q", 7) << vx << QByteArray("Q");
    QTest::newRow("NUL byte deleted") << QByteArray("A\0B", 3) << vx << QByteArray("AB");
}

void tst_Cleaning::clean()
{
    QFETCH(QByteArray, input);
    QFETCH(Method, method);
    QFETCH(QByteArray, expected);
    const std::string cleaned = cleanInput(std::string(input.constData(), input.size()), method);
    QCOMPARE(QByteArray::fromStdString(cleaned), expected);
}

void tst_Cleaning::largeInputIsCleanedWhole()
{
    // Ten megabytes of a line that cleans to 12 characters: nothing may be lost at any position.
    const std::string line = cp("Gr\xF6\xDF" "e 7, Jahr\r\n"); // 15 bytes
    std::string input;
    const int lines = 700'000;
    input.reserve(line.size() * lines);
    for (int i = 0; i < lines; ++i)
        input += line;
    const std::string cleaned = cleanInput(input, Method::Adfgvx);
    QCOMPARE(cleaned.size(), std::size_t(12) * lines);
    QCOMPARE(cleaned.substr(cleaned.size() - 12), std::string("GROESZE7JAHR"));
}

QTEST_APPLESS_MAIN(tst_Cleaning)
#include "tst_cleaning.moc"
