#include "app/support/FileReading.h"
#include "app/support/Language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What the readers of every window and the command line take from a path, and what they refuse.
class tst_FileReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();

private:
    QTemporaryDir m_dir;
};

namespace {

constexpr qint64 Limit = 1024 * 1024;

} // namespace

void tst_FileReading::initTestCase()
{
    QVERIFY(m_dir.isValid());
    language::apply(Language::German);
    const auto write = [this](const char *name, qint64 bytes) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(bytes, 'A')), bytes);
    };
    write("klein.txt", 5);
    write("grenze.txt", Limit);
    write("knapp.txt", Limit + 1);
    write("etwas.txt", Limit + Limit / 10);
    write("doppelt.txt", 2 * Limit);
    QCOMPARE(mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo.adfgvx"))).constData(), 0600), 0);
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("ordner.adfgvx")));
}

void tst_FileReading::reads_data()
{
    QTest::addColumn<QString>("path"); // in the test's folder unless absolute
    QTest::addColumn<qint64>("bytes"); // read; -1: refused
    QTest::addColumn<QString>("fault");
    QTest::newRow("a small file") << "klein.txt" << qint64(5) << "";
    QTest::newRow("exactly the limit") << "grenze.txt" << Limit << "";
    QTest::newRow("one byte over, said in bytes")
        << "knapp.txt" << qint64(-1) << "Die Datei ist mit 1048577 Bytes zu groß (höchstens 1048576 Bytes).";
    QTest::newRow("a tenth over") << "etwas.txt" << qint64(-1) << "Die Datei ist mit 1,1 MiB zu groß (höchstens 1,0 MiB).";
    QTest::newRow("twice the limit") << "doppelt.txt" << qint64(-1) << "Die Datei ist mit 2,0 MiB zu groß (höchstens 1,0 MiB).";
    QTest::newRow("a named pipe no one writes to") << "fifo.adfgvx" << qint64(-1) << "keine gewöhnliche Datei";
    QTest::newRow("a device without end") << "/dev/zero" << qint64(-1) << "keine gewöhnliche Datei";
    QTest::newRow("a folder") << "ordner.adfgvx" << qint64(-1) << "Ordner";
    QTest::newRow("gone") << "weg.txt" << qint64(-1) << "gibt es nicht";
    // A file whose stated size (0) says nothing of what it holds (megabytes): cut at the limit
    // never, refused for what was read.
    QTest::newRow("larger than it says") << "/proc/kallsyms" << qint64(-1) << "größer als erlaubt";
}

void tst_FileReading::reads()
{
    QFETCH(QString, path);
    QFETCH(qint64, bytes);
    QFETCH(QString, fault);
    if (QFile listing(path); path.startsWith(QLatin1String("/proc/"))
        && (!listing.open(QIODevice::ReadOnly) || listing.read(Limit + 1).size() <= Limit))
        QSKIP("this machine's kernel lists too little here");
    QString why;
    const QByteArray read = readWholeFile(path.startsWith(QLatin1Char('/')) ? path : m_dir.filePath(path), Limit, why);
    QVERIFY2(why.contains(fault), qPrintable(why));
    QCOMPARE(why.isEmpty(), bytes >= 0);
    QCOMPARE(read.size(), std::max<qint64>(bytes, 0));
}

QTEST_GUILESS_MAIN(tst_FileReading)
#include "tst_file_reading.moc"
