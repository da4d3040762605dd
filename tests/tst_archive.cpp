// The traffic of November 1918 the program carries: every message and key of the archive read as
// the published readings say, the damaged ones put right by the repair, and nothing read into a
// message no one has read.
#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "analysis/Repair.h"
#include "app/support/Archive.h"
#include "app/support/TextCodec.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include "ReadingAgreement.h"

#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

namespace {

const archive::Archive &theArchive()
{
    static const archive::Loaded loaded = archive::load();
    if (!loaded.archive)
        qFatal("the archive did not load: %s", qPrintable(loaded.fault));
    return *loaded.archive;
}

const archive::Message &messageNamed(const QString &id)
{
    const auto &all = theArchive().messages;
    const auto found = std::find_if(all.begin(), all.end(), [&](const archive::Message &m) { return m.id == id; });
    if (found == all.end())
        qFatal("no message %s", qPrintable(id));
    return *found;
}

transcription::Reading transcribed(const archive::Message &m)
{
    return transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
}

analysis::RepairResult repaired(const archive::Message &m, const archive::Key &key)
{
    return analysis::findRepairs(transcribed(m), periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
}

} // namespace

class tst_Archive : public QObject {
    Q_OBJECT

private slots:
    void everyMessageAndKeyReads();
    void aMessageThatNeedsNoRepair();
    void damagedMessagesRepaired_data();
    void damagedMessagesRepaired();
    void unsolvedMessagesReadAsNothing();
    void aStoppedSearchShowsNothing();
    void aDaysTrafficBrokenWithoutItsKey();
    void aFileThatIsNoArchive();
};

void tst_Archive::everyMessageAndKeyReads()
{
    const archive::Archive &a = theArchive();
    QCOMPARE(a.messages.size(), std::size_t(22));
    QCOMPARE(a.keys.size(), std::size_t(16));
    int read = 0, partly = 0, open = 0;
    for (const archive::Message &m : a.messages) {
        QVERIFY2(transcribed(m).refusal == transcription::Refusal::None, qPrintable(m.id));
        read += m.status == archive::Status::Read, partly += m.status == archive::Status::PartlyRead;
        open += m.status == archive::Status::Open;
        QCOMPARE(m.keyName.isEmpty(), m.status == archive::Status::Open);
        QVERIFY2(m.keyName.isEmpty() || a.keyOf(m), qPrintable(m.id));
    }
    QCOMPARE(read, 10);
    QCOMPARE(partly, 3);
    QCOMPARE(open, 9);
    for (const archive::Key &key : a.keys) {
        const periodkeys::Ranks ranks = periodkeys::readRanks(periodkeys::ranksText(key.ranks), 25);
        QVERIFY2(ranks.refusal == periodkeys::RanksRefusal::None, qPrintable(key.name));
        if (!key.square.empty())
            QVERIFY2(periodkeys::readTable(key.square, Method::Adfgvx).refusal == periodkeys::TableRefusal::None, qPrintable(key.name));
    }
}

void tst_Archive::aMessageThatNeedsNoRepair()
{
    // p217 reads with its key as transcribed, letter for letter as published.
    const archive::Message &m = messageNamed(QStringLiteral("p217"));
    const archive::Key &key = *theArchive().keyOf(m);
    const transcription::Reading r = transcribed(m);
    const std::vector<int> order = periodkeys::readingOrder(key.ranks);
    QCOMPARE(periodkeys::lookUp(periodkeys::readBack(r.symbols, order), key.square, Method::Adfgvx), lettersOf(m.reading));
    QVERIFY(analysis::readWithKey(r.symbols, order, key.square, Method::Adfgvx, Language::German).reads);
    // The search keeps it as received.
    const analysis::RepairResult found = repaired(m, key);
    QVERIFY(found.best.front().edits.empty());
    QVERIFY(found.best.front().reads);
}

void tst_Archive::damagedMessagesRepaired_data()
{
    using Kind = analysis::RepairEdit::Kind;
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind"); // of the edit the best reading makes
    QTest::addColumn<int>("from"); // where, in the symbols as transcribed
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("agreesAtLeast"); // with the published reading, which mends garbled letters too
    QTest::newRow("p100: two symbols lost") << "p100" << int(Kind::Lost) << 108 << 116 << 0.9;
    QTest::newRow("p105: two symbols too many") << "p105" << int(Kind::Extra) << 96 << 106 << 0.8;
    QTest::newRow("p109: two groups sent twice") << "p109" << int(Kind::Doubled) << 75 << 75 << 0.8;
}

void tst_Archive::damagedMessagesRepaired()
{
    QFETCH(QString, id);
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, agreesAtLeast);
    const archive::Message &m = messageNamed(id);
    const archive::Key &key = *theArchive().keyOf(m);
    const std::string reading = lettersOf(m.reading);
    const transcription::Reading r = transcribed(m);
    const std::vector<int> order = periodkeys::readingOrder(key.ranks);
    const analysis::Repaired asIs = analysis::readWithKey(r.symbols, order, key.square, Method::Adfgvx, Language::German);
    QVERIFY(!asIs.reads);
    QVERIFY(agreement(asIs.plaintext, reading) < 0.4);
    const analysis::RepairResult found = repaired(m, key);
    const analysis::Repaired &best = found.best.front();
    QVERIFY2(best.reads, best.plaintext.c_str());
    QVERIFY(std::any_of(best.edits.begin(), best.edits.end(), [&](const analysis::RepairEdit &e) {
        return int(e.kind) == kind && int(e.position) >= from && int(e.position) <= to;
    }));
    QVERIFY2(agreement(best.plaintext, reading) >= agreesAtLeast, best.plaintext.c_str());
    // The same message gives the same list, whichever thread finds what first.
    const analysis::RepairResult again = repaired(m, key);
    QCOMPARE(again.best.front().edits, best.edits);
    QCOMPARE(again.best.front().plaintext, best.plaintext);
}

void tst_Archive::unsolvedMessagesReadAsNothing()
{
    // The messages no one has read, under the key of the first days of November: whatever the
    // search makes of them does not read.
    const archive::Archive &a = theArchive();
    const archive::Key &key = *a.keyOf(messageNamed(QStringLiteral("p100")));
    for (const archive::Message &m : a.messages) {
        if (m.status != archive::Status::Open)
            continue;
        const analysis::RepairResult found = repaired(m, key);
        QVERIFY2(!found.best.empty() && !found.best.front().reads, qPrintable(m.id));
    }
}

void tst_Archive::aStoppedSearchShowsNothing()
{
    const archive::Message &m = messageNamed(QStringLiteral("p171"));
    const archive::Key &key = *theArchive().keyOf(m);
    int asked = 0;
    const analysis::RepairResult found =
        analysis::findRepairs(transcribed(m), periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {},
                              [&asked](double share) { return ++asked < 3 || share < 0.05; });
    QVERIFY(found.stopped);
    QVERIFY(found.best.empty());
}

void tst_Archive::aDaysTrafficBrokenWithoutItsKey()
{
    // The two parts of the message of 13 November, with a damaged message of another day between
    // them, as a day's traffic is pasted: the damaged one is left out, the key broken from the rest.
    const QString text = messageNamed(QStringLiteral("p187")).ciphertext + QStringLiteral("\n\n")
        + messageNamed(QStringLiteral("p164a")).ciphertext + QStringLiteral("\n\n") + messageNamed(QStringLiteral("p187b")).ciphertext;
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(text));
    QCOMPARE(read.refusal, analysis::InputRefusal::None);
    QCOMPARE(read.messages.size(), std::size_t(2));
    QCOMPARE(read.leftOut.size(), std::size_t(1));
    QCOMPARE(read.leftOut.front().message, std::size_t(2));
    const analysis::Solution solved = analysis::solve(read.messages, read.method, {});
    QVERIFY(solved.found);
    QCOMPARE(solved.width, 16);
    // Under an even width the two columns of every pair may change places throughout: the same
    // reading under the square mirrored, as good as the published key.
    const archive::Key &key = *theArchive().keyOf(messageNamed(QStringLiteral("p187")));
    const std::vector<int> published = periodkeys::readingOrder(key.ranks);
    std::vector<int> mirrored = published;
    for (int &column : mirrored)
        column ^= 1;
    QVERIFY(solved.order == published || solved.order == mirrored);
    const std::string reading = lettersOf(messageNamed(QStringLiteral("p187")).reading + messageNamed(QStringLiteral("p187b")).reading);
    QVERIFY2(agreement(solved.plaintext, reading) >= 0.85, solved.plaintext.c_str());
}

void tst_Archive::aFileThatIsNoArchive()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("{\"messages\": [{\"id\": \"x\", \"ciphertext\": 7}]}");
    file.close();
    const archive::Loaded loaded = archive::load(file.fileName());
    QVERIFY(!loaded.archive);
    QVERIFY(!loaded.fault.isEmpty());
    QVERIFY(!archive::load(QStringLiteral("/kein/archiv.json")).archive);
}

QTEST_APPLESS_MAIN(tst_Archive)
#include "tst_archive.moc"
