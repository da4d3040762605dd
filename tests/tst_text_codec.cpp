#include "app/support/TextCodec.h"

#include <QTest>

// Window text and the workbench's Windows-1252 bytes, both ways.
class tst_TextCodec : public QObject {
    Q_OBJECT

private slots:
    void toBytes_data();
    void toBytes();
    void everyDefinedByteRoundTrips();
    void firstCharacterOutside();
};

void tst_TextCodec::toBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << QStringLiteral("Abc 1") << QByteArray("Abc 1");
    QTest::newRow("composed umlauts") << QStringLiteral("\u00C4\u00F6\u00DF") << QByteArray("\xC4\xF6\xDF");
    QTest::newRow("decomposed umlaut is composed first") << QStringLiteral("A\u0308rger") << QByteArray("\xC4rger");
    QTest::newRow("euro and quotes from 0x80 to 0x9F") << QStringLiteral("\u20AC\u201E\u201C") << QByteArray("\x80\x84\x93");
    QTest::newRow("cyrillic is one substitute byte") << QStringLiteral("A\u0416B") << QByteArray("A\x1A" "B");
    QTest::newRow("zero-width space") << QStringLiteral("\u200B") << QByteArray("\x1A");
    QTest::newRow("a character outside the BMP is one byte") << QStringLiteral("x\U0001F600y") << QByteArray("x\x1Ay");
}

void tst_TextCodec::toBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(toWindows1252(text)), bytes);
}

void tst_TextCodec::everyDefinedByteRoundTrips()
{
    int defined = 0;
    for (int b = 1; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue; // unassigned in Windows-1252
        const std::string byte(1, char(b));
        const QString text = fromWindows1252(byte);
        QCOMPARE(text.size(), 1);
        QCOMPARE(toWindows1252(text), byte);
        ++defined;
    }
    QCOMPARE(defined, 250); // and byte 0: 251 in all
    QCOMPARE(toWindows1252(fromWindows1252(std::string(1, '\0'))), std::string(1, '\0'));
}

void tst_TextCodec::firstCharacterOutside()
{
    QCOMPARE(firstOutsideWindows1252(QStringLiteral("Abc\u00C4")), QString());
    QCOMPARE(firstOutsideWindows1252(QStringLiteral("Ab\u0416c\u0417")), QStringLiteral("\u0416"));
    QCOMPARE(firstOutsideWindows1252(QStringLiteral("a\U0001F600")), QStringLiteral("\U0001F600"));
}

QTEST_APPLESS_MAIN(tst_TextCodec)
#include "tst_text_codec.moc"
