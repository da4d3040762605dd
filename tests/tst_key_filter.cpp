#include "workbench/KeywordKeyFilter.h"

#include <QTest>

// What a key typed into a keyword box becomes.
class tst_KeyFilter : public QObject {
    Q_OBJECT

private slots:
    void typedKeys_data();
    void typedKeys();
};

void tst_KeyFilter::typedKeys_data()
{
    QTest::addColumn<char>("typed");
    QTest::addColumn<char>("kept");
    QTest::newRow("a capital stays") << 'K' << 'K';
    QTest::newRow("a small letter is raised") << 'k' << 'K';
    QTest::newRow("z, the last small letter") << 'z' << 'Z';
    QTest::newRow("a digit stays") << '7' << '7';
    QTest::newRow("0, the first digit") << '0' << '0';
    QTest::newRow("9, the last digit") << '9' << '9';
    QTest::newRow("the character before 0") << '/' << '\0';
    QTest::newRow("the character after 9") << ':' << '\0';
    QTest::newRow("A, the first capital") << 'A' << 'A';
    QTest::newRow("Z, the last capital") << 'Z' << 'Z';
    QTest::newRow("the character before A") << '@' << '\0';
    QTest::newRow("the character after Z") << '[' << '\0';
    QTest::newRow("I and K beside J stay") << 'i' << 'I';
    QTest::newRow("backspace stays") << '\b' << '\b';
    QTest::newRow("J is refused") << 'J' << '\0';
    QTest::newRow("j is refused") << 'j' << '\0';
    QTest::newRow("a blank is refused") << ' ' << '\0';
    QTest::newRow("a hyphen is refused") << '-' << '\0';
    QTest::newRow("the character before a") << '`' << '\0';
    QTest::newRow("the character after z") << '{' << '\0';
    QTest::newRow("an umlaut is refused") << '\xE4' << '\0';
    QTest::newRow("the substitute byte is refused") << '\x1A' << '\0';
}

void tst_KeyFilter::typedKeys()
{
    QFETCH(char, typed);
    QFETCH(char, kept);
    QCOMPARE(filterKeywordKey(typed), kept);
}

QTEST_APPLESS_MAIN(tst_KeyFilter)
#include "tst_key_filter.moc"
