// The intercept log of 1918 as the archive carries it: every entry the data set read as
// transcribed reads so through the decoder's steps under the key the archive hands over; the
// list's questions (key, state, call sign, reading, order) and a period's traffic; a damaged file
// refused with its fault.
#include "app/support/ArchiveFinder.h"
#include "app/support/ArchiveHandOver.h"
#include "app/support/TextCodec.h"
#include "workbench/DecodingModel.h"

#include "ArchiveFixture.h"

#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

namespace {

std::string decoded(const DecipherHandOver &handed, DecodingModel::Refusal *refusal)
{
    DecodingModel model;
    *refusal = model.throughColumns(toWindows1252(handed.ciphertext), toWindows1252(handed.substitutionKeyword),
                                    toWindows1252(handed.transpositionKeyword));
    if (DecodingModel::ran(*refusal))
        *refusal = model.insertAllColumns();
    if (DecodingModel::ran(*refusal))
        *refusal = model.readRows();
    if (DecodingModel::ran(*refusal))
        *refusal = model.translatePairs();
    return model.plaintext();
}

QStringList namesOf(const std::vector<std::size_t> &found)
{
    QStringList names;
    for (std::size_t i : found)
        names << theArchive().entries[i].name;
    return names;
}

} // namespace

Q_DECLARE_METATYPE(archive::Filter)

class tst_ArchiveLog : public QObject {
    Q_OBJECT

private slots:
    void everyEntryReadAsTranscribedReadsSo();
    void found_data();
    void found();
    void sortedByDateAndLength();
    void aPeriodsTrafficHoldsEachInterceptOnce();
    void aDamagedFileIsRefusedWithItsFault_data();
    void aDamagedFileIsRefusedWithItsFault();
};

void tst_ArchiveLog::everyEntryReadAsTranscribedReadsSo()
{
    // Every entry with symbols and a key with its square deciphers in the decoder's steps; those
    // read as transcribed, letter for letter where the reading has the letter ("-" or "?" not
    // read, "#" a digit cell; a cell the square does not know is "?" in the decoding and stands
    // for whatever the reading has).
    const archive::Archive &a = theArchive();
    int opened = 0, checked = 0;
    for (const archive::Entry &e : a.entries) {
        const archive::Key *key = a.keyOf(e);
        const auto handed = archive::handOverOf(a, e);
        QCOMPARE(bool(handed), key && !key->square.empty() && !e.ciphertext.isEmpty());
        if (!handed)
            continue;
        DecodingModel::Refusal refusal;
        const std::string plaintext = decoded(*handed, &refusal);
        QVERIFY2(DecodingModel::ran(refusal), qPrintable(e.name));
        ++opened;
        if (e.inList2017 || e.state() != archive::State::AsTranscribed)
            continue;
        const std::string reading = toWindows1252(e.reading);
        QVERIFY2(plaintext.size() == reading.size(), qPrintable(e.name + QStringLiteral(": ") + QString::fromStdString(plaintext)));
        for (std::size_t i = 0; i < reading.size(); ++i)
            if (reading[i] != '-' && reading[i] != '?' && reading[i] != '#' && plaintext[i] != '?')
                QVERIFY2(plaintext[i] == reading[i], qPrintable(QStringLiteral("%1, letter %2").arg(e.name).arg(i + 1)));
        ++checked;
    }
    QCOMPARE(checked, 465);
    QVERIFY(opened > 600);
}

void tst_ArchiveLog::found_data()
{
    QTest::addColumn<archive::Filter>("filter");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("among");
    archive::Filter byKey;
    byKey.keyName = QStringLiteral("Nov10-12");
    QTest::newRow("a period's key, the log's and the list's entries") << byKey << 47 + 2 << QStringList{"p176B1", "p176b", "p176a"};
    archive::Filter keyless;
    keyless.state = archive::State::NoKey;
    QTest::newRow("no key known") << keyless << 70 + 6 << QStringList{"p73A", "p73", "p198"};
    archive::Filter listed;
    listed.list2017Only = true;
    QTest::newRow("the list of 2017") << listed << 22 << QStringList{"p100", "p217"};
    archive::Filter openOfList = listed;
    openOfList.state = archive::State::NoKey;
    QTest::newRow("still open of the list") << openOfList << 6 << QStringList{"p73", "p152", "p158", "p170", "p189", "p198"};
    archive::Filter words;
    words.inReading = QStringLiteral("Alpenkorps Raum");
    QTest::newRow("words of a reading, blanks and case aside") << words << 2 << QStringList{"p176B1", "p176b"};
    archive::Filter umlaut;
    umlaut.inReading = QStringLiteral("Störung");
    QTest::newRow("an umlaut as the clerks spelt it") << umlaut << 5 << QStringList{"p100", "p190B"};
    archive::Filter callSign;
    callSign.callSign = QStringLiteral("fkr");
    // Both parts of page 153, each in the log and in the list of 2017.
    QTest::newRow("a call sign of the heading, in any case") << callSign << 4 << QStringList{"p153C3", "p153b"};
    archive::Filter noWord;
    noWord.callSign = QStringLiteral("FK");
    QTest::newRow("a call sign is a whole word") << noWord << 0 << QStringList{};
}

void tst_ArchiveLog::found()
{
    QFETCH(archive::Filter, filter);
    QFETCH(int, count);
    QFETCH(QStringList, among);
    const QStringList names = namesOf(archive::find(theArchive(), filter));
    QCOMPARE(names.size(), count);
    for (const QString &name : among)
        QVERIFY2(names.contains(name), qPrintable(name));
}

void tst_ArchiveLog::sortedByDateAndLength()
{
    const archive::Archive &a = theArchive();
    archive::Filter filter;
    filter.order = archive::Order::Date;
    const std::vector<std::size_t> byDate = archive::find(a, filter);
    QCOMPARE(byDate.size(), a.entries.size());
    QVERIFY(std::is_sorted(byDate.begin(), byDate.end(), [&](std::size_t x, std::size_t y) { return a.entries[x].date < a.entries[y].date; }));
    QVERIFY(a.entries[byDate.front()].date.startsWith(QStringLiteral("1918-09")));
    filter.order = archive::Order::Length;
    const std::vector<std::size_t> byLength = archive::find(a, filter);
    QVERIFY(std::is_sorted(byLength.begin(), byLength.end(), [&](std::size_t x, std::size_t y) {
        return archive::receivedSymbols(a.entries[x]) > archive::receivedSymbols(a.entries[y]);
    }));
    QVERIFY(archive::receivedSymbols(a.entries[byLength.front()]) > 500);
}

void tst_ArchiveLog::aPeriodsTrafficHoldsEachInterceptOnce()
{
    // Under the key of 1 to 3 November the list of 2017 has p100, p105 and p109, each beside the
    // log's entry of the same intercept; the log's 100 entries of the key and p109D, whose key
    // the list's readers found, go once each.
    const archive::Archive &a = theArchive();
    const QStringList traffic = namesOf(archive::trafficOf(a, QStringLiteral("Nov1-3")));
    QCOMPARE(traffic.size(), 100 + 1);
    for (const char *name : {"p100", "p105", "p109"}) {
        QVERIFY(!traffic.contains(QLatin1String(name)));
        QVERIFY(traffic.contains(a.entryNamed(QLatin1String(name))->sameAs));
    }
    QVERIFY(archive::trafficOf(a, QString()).empty());
}

void tst_ArchiveLog::aDamagedFileIsRefusedWithItsFault_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    const QByteArray key = R"({"name":"K","ranks":[2,1],"square":null})";
    QTest::newRow("not JSON") << QByteArray("{\"entries\": [") << QString();
    QTest::newRow("no entries") << QByteArray(R"({"keys":[]})") << QStringLiteral("keine Funksprüche");
    QTest::newRow("a key without ranks") << QByteArray(R"({"keys":[{"name":"K","square":null}]})") << QStringLiteral("Schlüssel 1");
    QTest::newRow("an entry without symbols")
        << QByteArray(R"({"entries":[{"name":"p1","how":"not-read","ciphertext":7}]})") << QStringLiteral("Eintrag 1");
    QTest::newRow("an entry of a key the file lacks")
        << (R"({"keys":[)" + key + R"(],"entries":[{"name":"p1","how":"not-read","ciphertext":"AD","key":"L"}]})")
        << QStringLiteral("Eintrag 1");
    QTest::newRow("an entry read in no known way")
        << QByteArray(R"({"entries":[{"name":"p1","how":"guessed","ciphertext":"AD"}]})") << QStringLiteral("Eintrag 1");
}

void tst_ArchiveLog::aDamagedFileIsRefusedWithItsFault()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(content);
    file.close();
    const archive::Loaded loaded = archive::load(file.fileName());
    QVERIFY(!loaded.archive);
    QVERIFY(!loaded.fault.isEmpty());
    QVERIFY2(loaded.fault.contains(fault), qPrintable(loaded.fault));
}

QTEST_APPLESS_MAIN(tst_ArchiveLog)
#include "tst_archive_log.moc"
