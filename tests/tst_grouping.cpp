#include "cipher/Grouping.h"

#include <QTest>

class tst_Grouping : public QObject {
    Q_OBJECT

private slots:
    void grouped_data();
    void grouped();
};

void tst_Grouping::grouped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("twelve letters in fives") << QByteArray("ABCDEFGHIJKL") << 5 << QByteArray("ABCDE FGHIJ KL");
    QTest::newRow("ten letters in fives") << QByteArray("ABCDEFGHIJ") << 5 << QByteArray("ABCDE FGHIJ");
    QTest::newRow("symbol text in pairs") << QByteArray("DDVDXX") << 2 << QByteArray("DD VD XX");
    QTest::newRow("fourteen symbols in pairs") << QByteArray("DGDDDAGDDGAFAD") << 2 << QByteArray("DG DD DA GD DG AF AD");
    QTest::newRow("fourteen symbols in fives") << QByteArray("DGDDDAGDDGAFAD") << 5 << QByteArray("DGDDD AGDDG AFAD");
    QTest::newRow("exactly five") << QByteArray("ABCDE") << 5 << QByteArray("ABCDE");
    QTest::newRow("six: one blank before the last") << QByteArray("ABCDEF") << 5 << QByteArray("ABCDE F");
    QTest::newRow("exactly two") << QByteArray("AD") << 2 << QByteArray("AD");
    QTest::newRow("three: one blank before the last") << QByteArray("ADF") << 2 << QByteArray("AD F");
    QTest::newRow("one character") << QByteArray("A") << 5 << QByteArray("A");
    QTest::newRow("empty") << QByteArray() << 5 << QByteArray();
    QTest::newRow("any character counts") << QByteArray("a b\xE4.c") << 2 << QByteArray("a  b\xE4 .c");
}

void tst_Grouping::grouped()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(groupedForm(text.toStdString(), std::size_t(size))), expected);
}

QTEST_APPLESS_MAIN(tst_Grouping)
#include "tst_grouping.moc"
