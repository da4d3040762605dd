// The traffic of November 1918 the program carries: every message and key of the archive read as
// the published readings say, the damaged ones put right by the repair, and nothing read into a
// message no one has read.
#include "analysis/Analysis.h"
#include "analysis/AnalysisModel.h"
#include "analysis/ColumnFit.h"
#include "analysis/Repair.h"
#include "analysis/Scoring.h"
#include "analysis/SquareSearch.h"
#include "analysis/Tuning.h"
#include "app/support/Archive.h"
#include "app/support/TextCodec.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include "ArchiveFixture.h"
#include "HeldOut.h"
#include "ReadingAgreement.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

analysis::RepairResult repaired(const archive::Entry &m, const archive::Key &key)
{
    return analysis::findRepairs(transcribed(m), periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
}

} // namespace

class tst_Archive : public QObject {
    Q_OBJECT

private slots:
    void everyMessageAndKeyReads();
    void aMessageThatNeedsNoRepair();
    void theLogsCleanReadingsAreFound();
    void aCribProvesTheOrderOfARealMessage();
    void telegramsOf1918ReadAsGerman_data();
    void telegramsOf1918ReadAsGerman();
    void damagedMessagesRepaired_data();
    void damagedMessagesRepaired();
    void wholeGroupsLostAreFoundWhereTheyWere_data();
    void wholeGroupsLostAreFoundWhereTheyWere();
    void theBlockP176bLost();
    void theSameRepairEveryTime();
    void aGroupSentTwiceIsNamedSo();
    void aFaultLeftReadsOnlyInPart_data();
    void aFaultLeftReadsOnlyInPart();
    void unsolvedMessagesReadAsNothing();
    void aStoppedSearchShowsNothing();
};

void tst_Archive::everyMessageAndKeyReads()
{
    // The log's 688 entries, and the 22 of the list of 2017 each beside the log's entry of the
    // same intercept; as of 2026 sixteen of the 22 are read, three of them partly.
    const archive::Archive &a = theArchive();
    QCOMPARE(a.entries.size(), std::size_t(688 + 22));
    QCOMPARE(a.keys.size(), std::size_t(22));
    std::map<archive::State, int> listed;
    for (const archive::Entry &m : a.entries) {
        // Five entries of the log carry a heading and no symbols.
        const auto refusal = m.ciphertext.isEmpty() ? transcription::Refusal::Empty : transcription::Refusal::None;
        QVERIFY2(transcribed(m).refusal == refusal, qPrintable(m.name));
        if (!m.inList2017)
            continue;
        ++listed[m.state()];
        QCOMPARE(m.keyName.isEmpty(), m.state() == archive::State::NoKey);
        const archive::Entry *same = a.entryNamed(m.sameAs);
        QVERIFY2(same && !same->inList2017 && same->sameAs == m.name && same->page == m.page, qPrintable(m.name));
    }
    QCOMPARE(listed[archive::State::AsTranscribed], 2); // p153a, p217
    QCOMPARE(listed[archive::State::AfterRepair], 11);
    QCOMPARE(listed[archive::State::Partly], 3);
    QCOMPARE(listed[archive::State::NoKey], 6);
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
    const archive::Entry &m = messageNamed(QStringLiteral("p217"));
    const archive::Key &key = keyLearntWithout(m);
    const transcription::Reading r = transcribed(m);
    const std::vector<int> order = periodkeys::readingOrder(key.ranks);
    QCOMPARE(periodkeys::lookUp(periodkeys::readBack(r.symbols, order), key.square, Method::Adfgvx), lettersOf(m.reading));
    QVERIFY(analysis::readWithKey(r.symbols, order, key.square, Method::Adfgvx, Language::German).reads);
    // The search keeps it as received.
    const analysis::RepairResult found = repaired(m, key);
    QVERIFY(found.best.front().edits.empty());
    QVERIFY(found.best.front().reads);
}

// Every entry of the log read as transcribed, with every symbol read and no letter of its reading
// lost, deciphered with its published key under German learnt without that key's readings, reads
// as German by the line a search's reading must clear, from trustedLetters on. (Under that, the
// whole attack on real telegrams shuffled or read as English came within 0.11 of the line at 100
// letters: a shorter reading cannot be told from chance by its letters alone.)
void tst_Archive::theLogsCleanReadingsAreFound()
{
    // Named with why: the transcription garbled runs of letters ("DEUTSCQERNOOSMOHLZUGL"), or the
    // message is mostly code groups and numbers that no statistics of a language read.
    const std::map<QString, const char *> below = {
        {QStringLiteral("p92B1"), "garbled"},   {QStringLiteral("p149C"), "garbled"},
        {QStringLiteral("p201C"), "garbled"},   {QStringLiteral("p210B"), "garbled"},
        {QStringLiteral("p105A"), "code groups"}, {QStringLiteral("p219A1"), "code groups"},
        {QStringLiteral("p9045"), "code groups"},
    };
    int judged = 0;
    for (const archive::Entry &m : theArchive().entries) {
        const archive::Key *key = theArchive().keyOf(m);
        if (m.inList2017 || m.state() != archive::State::AsTranscribed || !key || key->square.empty() || m.reading.contains(QLatin1Char('-'))
            || m.reading.contains(QLatin1Char('?')) || m.reading.contains(QLatin1Char('#')))
            continue;
        const transcription::Reading r = transcribed(m);
        if (r.unknown > 0)
            continue;
        keyLearntWithout(m);
        const std::string plaintext =
            periodkeys::lookUp(periodkeys::readBack(r.symbols, periodkeys::readingOrder(key->ranks)), key->square, Method::Adfgvx);
        const std::size_t letters = analysis::lettersGiven(plaintext);
        if (letters < analysis::tuning::trustedLetters)
            continue;
        ++judged;
        const double score = analysis::textScore(plaintext, Language::German);
        const bool found = analysis::readsAs(score, letters, Language::German, 2);
        QVERIFY2(found == !below.count(m.name),
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(m.name).arg(score).arg(analysis::foundLine(letters, Language::German, 2))));
    }
    QCOMPARE(judged, 35);
}

// p217 without its keys, but with the first 39 letters of its reading (two rows of its 19
// columns): the crib fits one order, the one of 1918, and every letter it proves is the
// published letter.
void tst_Archive::aCribProvesTheOrderOfARealMessage()
{
    const archive::Entry &m = messageNamed(QStringLiteral("p217"));
    keyLearntWithout(m);
    const std::string reading = lettersOf(m.reading);
    const std::string cipher = transcribed(m).symbols;
    const analysis::Solution s = analysis::solveWithCrib({cipher}, reading.substr(0, 39), Method::Adfgvx, 19, Language::German);
    QCOMPARE(s.order, periodkeys::readingOrder(theArchive().keyOf(m)->ranks));
    QCOMPARE(int(s.cribOrders), 1);
    QVERIFY(s.found);
    const std::vector<bool> proven = analysis::lettersFromCells({cipher}, s.order, Method::Adfgvx, s.cribCells);
    std::size_t provenLetters = 0;
    for (std::size_t i = 0; i < proven.size() && i < reading.size(); ++i)
        if (proven[i]) {
            QCOMPARE(s.plaintext[i], reading[i]);
            ++provenLetters;
        }
    QVERIFY(provenLetters > reading.size() / 2);
}

void tst_Archive::telegramsOf1918ReadAsGerman_data()
{
    // Readings as the clerks wrote them, X for the full stop and numbers as digits
    // ("… X S4STEN X … FOLGT 26STEN X"), and as readable as the usual German of the statistics.
    QTest::addColumn<QString>("id");
    for (const char *id : {"p132", "p146", "p187b"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void tst_Archive::telegramsOf1918ReadAsGerman()
{
    QFETCH(QString, id);
    const std::string reading = lettersOf(messageNamed(id).reading);
    const double score = analysis::textScore(reading, Language::German);
    QVERIFY2(score >= analysis::foundScore(Language::German), qPrintable(QString::number(score)));
    QCOMPARE(analysis::languageOfText(reading), Language::German);
}

void tst_Archive::damagedMessagesRepaired_data()
{
    using Kind = analysis::RepairEdit::Kind;
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind"); // of the edit the best reading makes
    QTest::addColumn<int>("from"); // where, in the symbols as transcribed
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("agreesAtLeast"); // with the published reading, which mends garbled letters too
    QTest::addColumn<double>("asReceivedBelow"); // the agreement without repair
    QTest::newRow("p100: two symbols lost") << "p100" << int(Kind::Lost) << 108 << 116 << 0.9 << 0.4;
    QTest::newRow("p105: two symbols too many") << "p105" << int(Kind::Extra) << 96 << 106 << 0.8 << 0.4;
    QTest::newRow("p109: two groups sent twice") << "p109" << int(Kind::Doubled) << 75 << 75 << 0.8 << 0.4;
    // Faults in two places, the first of which alone reads no better: found by the columns' shifts.
    QTest::newRow("p146: five symbols lost, a group sent twice") << "p146" << int(Kind::Lost) << 40 << 50 << 0.9 << 0.4;
    QTest::newRow("p171: four symbols too many, five lost") << "p171" << int(Kind::Extra) << 128 << 138 << 0.9 << 0.6;
    QTest::newRow("p176a: five symbols lost twice") << "p176a" << int(Kind::Lost) << 10 << 20 << 0.7 << 0.4;
}

void tst_Archive::damagedMessagesRepaired()
{
    QFETCH(QString, id);
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, agreesAtLeast);
    QFETCH(double, asReceivedBelow);
    const archive::Entry &m = messageNamed(id);
    const archive::Key &key = keyLearntWithout(m);
    const std::string reading = lettersOf(m.reading);
    const transcription::Reading r = transcribed(m);
    const std::vector<int> order = periodkeys::readingOrder(key.ranks);
    const analysis::Repaired asIs = analysis::readWithKey(r.symbols, order, key.square, Method::Adfgvx, Language::German);
    QVERIFY(!asIs.reads);
    QVERIFY2(agreement(asIs.plaintext, reading) < asReceivedBelow, qPrintable(QString::number(agreement(asIs.plaintext, reading))));
    const analysis::RepairResult found = repaired(m, key);
    const analysis::Repaired &best = found.best.front();
    QVERIFY2(best.reads, best.plaintext.c_str());
    QVERIFY(std::any_of(best.edits.begin(), best.edits.end(), [&](const analysis::RepairEdit &e) {
        return int(e.kind) == kind && int(e.position) >= from && int(e.position) <= to;
    }));
    QVERIFY2(agreement(best.plaintext, reading) >= agreesAtLeast, best.plaintext.c_str());
}

void tst_Archive::wholeGroupsLostAreFoundWhereTheyWere_data()
{
    // Entries of the log read as transcribed, four groups taken out between two groups: with no
    // count in a heading to say how many, the block is put back where it was, and it reads.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group"); // the first of the four lost, from 0
    QTest::newRow("p124B2, after 17 groups") << "p124B2" << 17;
    QTest::newRow("p201B, after 25 groups") << "p201B" << 25;
    QTest::newRow("p79A2, after 32 groups") << "p79A2" << 32;
    QTest::newRow("p212A.2, after 31 groups") << "p212A.2" << 31;
}

void tst_Archive::wholeGroupsLostAreFoundWhereTheyWere()
{
    QFETCH(QString, name);
    QFETCH(int, group);
    const archive::Entry &m = messageNamed(name);
    const archive::Key &key = keyLearntWithout(m);
    transcription::Reading r = transcribed(m);
    const std::size_t at = r.groupStarts[std::size_t(group)], lost = 4 * 5;
    QCOMPARE(r.groupStarts[std::size_t(group) + 4], at + lost); // whole groups of five
    r.symbols.erase(at, lost);
    r.groupStarts.erase(r.groupStarts.begin() + group, r.groupStarts.begin() + group + 4);
    for (std::size_t g = std::size_t(group); g < r.groupStarts.size(); ++g)
        r.groupStarts[g] -= lost;
    const std::vector<int> order = periodkeys::readingOrder(key.ranks);
    QVERIFY(!analysis::readWithKey(r.symbols, order, key.square, Method::Adfgvx, Language::German).reads);
    const analysis::RepairResult found = analysis::findRepairs(r, order, key.square, Method::Adfgvx, {});
    const analysis::Repaired &best = found.best.front();
    QCOMPARE(best.edits, (std::vector<analysis::RepairEdit>{{analysis::RepairEdit::Kind::Lost, at, lost}}));
    QVERIFY2(best.reads, best.plaintext.c_str());
}

void tst_Archive::theBlockP176bLost()
{
    // "2305": the heading says 240 symbols, 220 came; the reading of 2026 puts four groups lost
    // in one block after symbol 160, the half-lost letters filled together. The repair finds that
    // block first, and its reading is the published one where the letters were not lost.
    const archive::Entry &m = messageNamed(QStringLiteral("p176b"));
    const archive::Key &key = keyLearntWithout(m);
    analysis::RepairSettings settings;
    settings.announced = std::size_t(m.announced);
    QCOMPARE(m.announced, 240);
    const analysis::RepairResult found =
        analysis::findRepairs(transcribed(m), periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, settings);
    const analysis::Repaired &best = found.best.front();
    QCOMPARE(best.edits, (std::vector<analysis::RepairEdit>{{analysis::RepairEdit::Kind::Lost, 160, 20}}));
    QVERIFY(best.reads);
    const std::string reading = lettersOf(m.reading);
    QCOMPARE(best.plaintext.size(), reading.size());
    // Letters deciphered, not filled, are capitals (a filled digit cannot be told from a read one).
    std::size_t known = 0, same = 0;
    for (std::size_t i = 0; i < reading.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(best.plaintext[i])))
            ++known, same += best.plaintext[i] == reading[i];
    QCOMPARE(same, known);
    QVERIFY(known >= 90);
    // Filled in is said of every character so chosen, the two digits among them, which no small
    // letter can show.
    QCOMPARE(best.filled.size(), best.plaintext.size());
    for (std::size_t i = 0; i < best.plaintext.size(); ++i)
        if (std::islower(static_cast<unsigned char>(best.plaintext[i])))
            QVERIFY(best.filled[i]);
    QVERIFY(best.filled[56] && std::isdigit(static_cast<unsigned char>(best.plaintext[56])));
    QVERIFY(!best.filled[1]);
    // Where a filled letter is not the published one, the published one is close behind and named:
    // the two digits "6" have the clerks' X; "VERBaSZ" has its A filled as published.
    for (const std::pair<std::size_t, char> published : {std::pair<std::size_t, char>{48, 'A'}, {56, 'X'}, {64, 'X'}}) {
        QCOMPARE(reading[published.first], published.second);
        const bool filledSo = std::toupper(static_cast<unsigned char>(best.plaintext[published.first])) == published.second;
        const bool closeBehind =
            std::find(best.closeSeconds.begin(), best.closeSeconds.end(), published) != best.closeSeconds.end();
        QVERIFY2(filledSo != closeBehind, qPrintable(QString::fromStdString(best.plaintext)));
    }
    QVERIFY2(agreement(best.plaintext, reading) >= 0.8, best.plaintext.c_str());
}

void tst_Archive::theSameRepairEveryTime()
{
    // The same message gives the same list, whichever thread finds what first.
    const archive::Entry &m = messageNamed(QStringLiteral("p100"));
    const archive::Key &key = keyLearntWithout(m);
    const analysis::RepairResult first = repaired(m, key), again = repaired(m, key);
    QCOMPARE(first.best.size(), analysis::RepairSettings{}.kept); // as many readings as asked, no more
    QCOMPARE(again.best.size(), first.best.size());
    for (std::size_t i = 0; i < first.best.size(); ++i) {
        QCOMPARE(again.best[i].edits, first.best[i].edits);
        QCOMPARE(again.best[i].plaintext, first.best[i].plaintext);
    }
}

void tst_Archive::aGroupSentTwiceIsNamedSo()
{
    // A message that reads as it came, with one group of five sent twice by the radio.
    const archive::Entry &m = messageNamed(QStringLiteral("p217"));
    const archive::Key &key = keyLearntWithout(m);
    transcription::Reading r = transcribed(m);
    QVERIFY(analysis::readWithKey(r.symbols, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, Language::German).reads);
    r.symbols.insert(55, r.symbols.substr(50, 5));
    const analysis::RepairResult found = analysis::findRepairs(r, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
    QVERIFY(!found.best.empty() && found.best.front().reads);
    const std::vector<analysis::RepairEdit> &edits = found.best.front().edits;
    QVERIFY2(std::any_of(edits.begin(), edits.end(), [](const analysis::RepairEdit &e) {
                 return e.kind == analysis::RepairEdit::Kind::Doubled && e.count == 5 && e.position >= 50 && e.position <= 60;
             }),
             analysis::markedSymbols(r.symbols, edits).c_str());
}

void tst_Archive::aFaultLeftReadsOnlyInPart_data()
{
    // Entries of the log that read as transcribed, with three faults planted: two symbols added
    // (at the first place), a group sent twice (the group holding the second) and a symbol lost
    // (at the third), as the radio does.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<bool>("partly");     // some reading of the list is garbled in part
    QTest::addColumn<bool>("firstReads"); // and the first reads whole
    QTest::newRow("all three found") << QStringLiteral("p220C4") << QList<int>{227, 115, 60} << false << true;
    QTest::newRow("one left, one more edit mends it") << QStringLiteral("p91_2") << QList<int>{289, 198, 69} << true << false;
    QTest::newRow("one left, a column out of step") << QStringLiteral("p222A") << QList<int>{158, 74, 17} << true << true;
    QTest::newRow("one edit missed, a column garbled") << QStringLiteral("p203_") << QList<int>{117, 66, 30} << true << false;
}

void tst_Archive::aFaultLeftReadsOnlyInPart()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, at);
    QFETCH(bool, partly);
    QFETCH(bool, firstReads);
    const archive::Entry &m = messageNamed(entry);
    const archive::Key &key = keyLearntWithout(m);
    transcription::Reading r = transcribed(m);
    const std::size_t added = std::size_t(at[0]), group = std::size_t(at[1] - at[1] % 5), lost = std::size_t(at[2]);
    r.symbols.insert(added, r.symbols.substr(added, 2));
    r.symbols.insert(group, r.symbols.substr(group, 5));
    r.symbols.erase(lost, 1);
    r.groupStarts.clear();
    for (std::size_t g = 0; g < r.symbols.size(); g += 5)
        r.groupStarts.push_back(g);
    const analysis::RepairResult found = analysis::findRepairs(r, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
    QVERIFY(!found.best.empty());
    const std::string reading = lettersOf(m.reading);
    QString seen;
    double partlyAgrees = 0;
    for (const analysis::Repaired &b : found.best) {
        seen += QStringLiteral("%1%2 %3 gap %4; ")
                    .arg(b.reads ? "reads" : b.partly ? "partly" : "no")
                    .arg(b.score)
                    .arg(agreement(b.plaintext, reading))
                    .arg(analysis::worstColumnGap(b.plaintext, b.filled, key.ranks.size(), Language::German));
        if (b.partly)
            partlyAgrees = std::max(partlyAgrees, agreement(b.plaintext, reading));
    }
    const analysis::Repaired &first = found.best.front();
    QVERIFY2(std::any_of(found.best.begin(), found.best.end(), [](const analysis::Repaired &b) { return b.partly; }) == partly, qPrintable(seen));
    QVERIFY2(first.reads == firstReads, qPrintable(seen));
    // A garbled reading is above chance's line, and one that reads whole goes before it and
    // gives more of the message.
    for (const analysis::Repaired &b : found.best)
        QVERIFY2(!b.partly || b.score >= found.chance + analysis::tuning::repairAboveChance, qPrintable(seen));
    if (first.reads)
        QVERIFY2(agreement(first.plaintext, reading) > partlyAgrees, qPrintable(seen));
    QVERIFY2(!first.reads || partly || agreement(first.plaintext, reading) >= 0.95, qPrintable(seen));
}

void tst_Archive::unsolvedMessagesReadAsNothing()
{
    // The messages no one has read, under the key of the first days of November: whatever the
    // search makes of them does not read.
    const archive::Archive &a = theArchive();
    const archive::Key &key = keyLearntWithout(messageNamed(QStringLiteral("p100")));
    for (const archive::Entry &m : a.entries) {
        if (!m.inList2017 || m.state() != archive::State::NoKey)
            continue;
        const analysis::RepairResult found = repaired(m, key);
        QVERIFY2(!found.best.empty() && !found.best.front().reads, qPrintable(m.id));
    }
}

void tst_Archive::aStoppedSearchShowsNothing()
{
    const archive::Entry &m = messageNamed(QStringLiteral("p171"));
    const archive::Key &key = keyLearntWithout(m);
    int asked = 0;
    const analysis::RepairResult found =
        analysis::findRepairs(transcribed(m), periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {},
                              [&asked](double share) { return ++asked < 3 || share < 0.05; });
    QVERIFY(found.stopped);
    QVERIFY(found.best.empty());
}

QTEST_APPLESS_MAIN(tst_Archive)
#include "tst_archive.moc"
