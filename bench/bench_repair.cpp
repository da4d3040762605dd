// How fast and how honest the repair of damaged messages is, on the archive of 1918: each message
// with a key repaired on two cores, timed, with its score, what chance reaches, the verdict and
// how much of the published reading it gives; then the calibration of the verdict, recounted:
// every message under every other day's key and random symbols under every key, none of which
// may read; every entry of the intercept log that did not read as transcribed, repaired with its
// heading's count; four groups planted lost in read entries. Run by scripts/bench-repair.sh; BENCH_THREADS sets how many threads (2 unless set: the
// times are of two cores, the verdicts the same on any number).
#include "analysis/Parallel.h"
#include "analysis/Repair.h"
#include "analysis/TelegramStats.h"
#include "analysis/ColumnFit.h"
#include "analysis/Tuning.h"
#include "app/support/Archive.h"
#include "app/support/ArchiveTexts.h"
#include "app/support/TextCodec.h"
#include "cipher/PeriodKeys.h"

#include "ReadingAgreement.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

transcription::Reading transcribed(const archive::Entry &m)
{
    return transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
}

const char *verdictOf(const analysis::Repaired &best)
{
    return best.reads ? "yes" : best.partly ? "in part" : "no";
}

// The entry's key, with German learnt without that key's readings from now on: no figure is read
// off its own answers.
const archive::Key *heldOutKeyOf(const archive::Archive &a, const archive::Entry &m)
{
    const archive::Key *key = a.keyOf(m);
    if (key)
        analysis::learnWithout(key->name.toStdString());
    return key;
}

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

analysis::RepairResult repairedWithCount(const archive::Entry &m, const archive::Key &key, const transcription::Reading &r)
{
    analysis::RepairSettings settings;
    if (m.announced > 0)
        settings.announced = std::size_t(m.announced);
    return analysis::findRepairs(r, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, settings);
}

// Every entry of the log under a key with its square that did not read as transcribed, repaired
// with its heading's count: the time and verdict of each, and how much of a published reading.
void theLog(const archive::Archive &a)
{
    std::printf("\n| entry | read in the data set | received | announced | seconds | best edits | score | chance | column gap | reads | of the reading |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    int entries = 0, reads = 0, agreeing = 0, withReading = 0;
    double total = 0, longest = 0;
    for (const archive::Entry &m : a.entries) {
        const archive::Key *key = heldOutKeyOf(a, m);
        if (m.inList2017 || !key || key->square.empty() || m.ciphertext.isEmpty() || m.state() == archive::State::AsTranscribed)
            continue;
        const transcription::Reading r = transcribed(m);
        analysis::RepairResult found;
        const double seconds = secondsOf([&] { found = repairedWithCount(m, *key, r); });
        const analysis::Repaired &best = found.best.front();
        const double agrees = m.reading.isEmpty() ? -1 : agreement(best.plaintext, lettersOf(m.reading));
        std::printf("| %s | %s | %zu | %d | %.1f | %zu | %.2f | %.2f | %.2f | %s | %s |\n", qPrintable(m.name),
                    qPrintable(archive::stateName(m.state())), r.symbols.size(), m.announced, seconds, best.edits.size(),
                    best.score, found.chance, analysis::worstColumnGap(best.plaintext, best.filled, key->ranks.size(), Language::German),
                    verdictOf(best),
                    agrees < 0 ? "–" : qPrintable(QString::number(100 * agrees, 'f', 0) + QStringLiteral(" %")));
        ++entries, reads += best.reads ? 1 : 0, total += seconds, longest = std::max(longest, seconds);
        if (agrees >= 0)
            ++withReading, agreeing += best.reads && agrees >= 0.8 ? 1 : 0;
    }
    std::printf("\n%d entries, %d called a reading; of the %d with a published reading, %d read with at least 80 %% of "
                "its letters; %.1f s in all, the longest %.1f s.\n", entries, reads, withReading, agreeing, total, longest);
}

// Four groups taken out of entries read as transcribed at a random place between groups, with no
// heading's count to say so: how often the block goes back where it was, and whether anything is
// called a reading that is not the message's.
void plantedGaps(const archive::Archive &a)
{
    std::vector<const archive::Entry *> read;
    for (const archive::Entry &m : a.entries) {
        const transcription::Reading r = m.ciphertext.isEmpty() ? transcription::Reading{} : transcribed(m);
        const bool ofFive = r.groupStarts.size() > 12 && r.unknown == 0
            && std::all_of(r.groupStarts.begin() + 1, r.groupStarts.end(), [&](std::size_t s) { return s % 5 == 0; });
        if (!m.inList2017 && m.state() == archive::State::AsTranscribed && ofFive && heldOutKeyOf(a, m)->square.find('?') == std::string::npos)
            read.push_back(&m);
    }
    std::mt19937 random(1918);
    std::shuffle(read.begin(), read.end(), random);
    int placed = 0, falseReadings = 0, cases = 0;
    double seconds = 0;
    for (const archive::Entry *m : read) {
        if (cases == 60)
            break;
        transcription::Reading r = transcribed(*m);
        std::uniform_int_distribution<std::size_t> where(1, r.groupStarts.size() - 6);
        const std::size_t group = where(random), at = r.groupStarts[group];
        r.symbols.erase(at, 20);
        r.groupStarts.erase(r.groupStarts.begin() + std::ptrdiff_t(group), r.groupStarts.begin() + std::ptrdiff_t(group) + 4);
        for (std::size_t g = group; g < r.groupStarts.size(); ++g)
            r.groupStarts[g] -= 20;
        const archive::Key &key = *heldOutKeyOf(a, *m);
        analysis::RepairResult found;
        seconds += secondsOf([&] {
            found = analysis::findRepairs(r, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
        });
        const analysis::Repaired &best = found.best.front();
        const bool right = best.edits == std::vector<analysis::RepairEdit>{{analysis::RepairEdit::Kind::Lost, at, 20}};
        placed += right ? 1 : 0;
        const bool wrongReading = best.reads && agreement(best.plaintext, lettersOf(m->reading)) < 0.8;
        falseReadings += wrongReading ? 1 : 0;
        ++cases;
        if (!right || wrongReading) {
            std::string edits;
            for (const analysis::RepairEdit &e : best.edits)
                edits += " " + std::to_string(e.count) + (e.kind == analysis::RepairEdit::Kind::Lost ? " lost at " : " out at ")
                    + std::to_string(e.position);
            std::printf("  %s, four groups lost at %zu: best%s, %s\n", qPrintable(m->name), at, edits.c_str(),
                        best.reads ? (wrongReading ? "called a reading, wrongly" : "reads") : "does not read");
        }
    }
    std::printf("\nPlanted: four groups lost at a random place between groups in %d entries read as transcribed, no "
                "count given: the block put back where it was in %d; %d called a reading that is not the message's; "
                "%.1f s each on average.\n", cases, placed, falseReadings, seconds / std::max(cases, 1));
}

// The verdict on what a repair leaves: entries read as transcribed with no symbol unknown and an
// even count, as they are and with three faults planted (a symbol lost, a group sent twice, two
// symbols added, at random places apart), repaired with two edits at most so that one fault may
// be left. How many of each are called a reading, a partial one, or none, by how much of the
// published reading the best gives.
void partialRepairs(const archive::Archive &a)
{
    std::vector<const archive::Entry *> clean;
    for (const archive::Entry &m : a.entries) {
        const archive::Key *key = heldOutKeyOf(a, m);
        if (m.inList2017 || !key || key->square.empty() || m.ciphertext.isEmpty() || m.state() != archive::State::AsTranscribed)
            continue;
        const transcription::Reading r = transcribed(m);
        if (r.unknown == 0 && r.symbols.size() % 2 == 0 && r.symbols.size() >= 60)
            clean.push_back(&m);
    }
    std::mt19937 random(1918);
    std::shuffle(clean.begin(), clean.end(), random);
    clean.resize(std::min<std::size_t>(clean.size(), 200));
    struct Tally {
        int reads = 0, partly = 0, none = 0;
    };
    Tally asTheyAre, whole, left; // the planted repaired whole (at least 95 % right) or not
    for (const archive::Entry *m : clean) {
        const archive::Key &key = *heldOutKeyOf(a, *m);
        const std::vector<int> order = periodkeys::readingOrder(key.ranks);
        const auto verdictOf = [&](const transcription::Reading &r, Tally &tally) {
            const analysis::RepairResult found = analysis::findRepairs(r, order, key.square, Method::Adfgvx, {});
            const analysis::Repaired &best = found.best.front();
            (best.reads ? tally.reads : best.partly ? tally.partly : tally.none)++;
            return best;
        };
        transcription::Reading r = transcribed(*m);
        const analysis::Repaired same = verdictOf(r, asTheyAre);
        std::printf("  %s as it is: %s (%.2f, one more edit %.2f, gap %.2f)\n", qPrintable(m->name), same.reads ? "reads" : same.partly ? "partly" : "none",
                        same.score, same.oneMoreEdit, analysis::worstColumnGap(same.plaintext, same.filled, order.size(), Language::German));
        // Three faults at places apart, the later first so that the earlier places stay.
        const std::size_t n = r.symbols.size();
        std::uniform_int_distribution<std::size_t> third(0, n / 3 - 10);
        std::vector<std::size_t> at{n / 3 * 2 + third(random), n / 3 + third(random), 5 + third(random)};
        r.symbols.insert(at[0], r.symbols.substr(at[0], 2)); // two symbols added
        const std::size_t group = at[1] - at[1] % 5;
        r.symbols.insert(group, r.symbols.substr(group, 5)); // a group sent twice
        r.symbols.erase(at[2], 1);                            // a symbol lost
        r.groupStarts.clear();
        for (std::size_t g = 0; g < r.symbols.size(); g += 5)
            r.groupStarts.push_back(g);
        const analysis::Repaired best = verdictOf(r, asTheyAre);
        const double agrees = agreement(best.plaintext, lettersOf(m->reading));
        Tally &tally = agrees >= 0.95 ? whole : left;
        (best.reads ? tally.reads : best.partly ? tally.partly : tally.none)++;
        (best.reads ? asTheyAre.reads : best.partly ? asTheyAre.partly : asTheyAre.none)--;
        std::printf("  %s, three faults (%zu %zu %zu): %zu edits, %.0f %% of the reading, %s (%.2f, one more edit %.2f, gap %.2f)\n", qPrintable(m->name),
                    at[0], at[1], at[2], best.edits.size(), 100 * agrees, best.reads ? "reads" : best.partly ? "partly" : "none", best.score, best.oneMoreEdit, analysis::worstColumnGap(best.plaintext, best.filled, order.size(), Language::German));
        if (qEnvironmentVariableIsSet("BENCH_TEXTS") && agrees < 0.9)
            std::printf("    %s\n    %s\n", best.plaintext.c_str(), lettersOf(m->reading).c_str());
    }
    std::printf("\n| | entries | reads | partly | does not read |\n|---|---|---|---|---|\n");
    const auto row = [](const char *what, const Tally &t) {
        std::printf("| %s | %d | %d | %d | %d |\n", what, t.reads + t.partly + t.none, t.reads, t.partly, t.none);
    };
    row("as transcribed", asTheyAre);
    row("three faults, repaired to 95 % or more", whole);
    row("three faults, repaired to less", left);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray threads = qgetenv("BENCH_THREADS");
    analysis::limitThreads(threads.isEmpty() ? 2 : threads.toInt());
    const archive::Loaded loaded = archive::load();
    if (!loaded.archive) {
        std::fprintf(stderr, "the archive did not load: %s\n", qPrintable(loaded.fault));
        return 1;
    }
    const archive::Archive &a = *loaded.archive;
    // Which parts: "list" (the list of 2017 and the calibration), "log", "planted", "partial"; all unless named.
    const QStringList parts = app.arguments().mid(1);
    const auto wanted = [&](const char *part) { return parts.isEmpty() || parts.contains(QLatin1String(part)); };
    if (wanted("log"))
        theLog(a);
    if (wanted("planted"))
        plantedGaps(a);
    if (wanted("partial"))
        partialRepairs(a);
    if (!wanted("list"))
        return 0;

    std::printf("| message | symbols | key | seconds | best edits | score | chance | reads | of the reading |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const archive::Entry &m : a.entries) {
        const archive::Key *key = heldOutKeyOf(a, m);
        if (!m.inList2017 || !key || key->square.empty())
            continue;
        const transcription::Reading r = transcribed(m);
        analysis::RepairResult found;
        const double seconds = secondsOf([&] {
            found = analysis::findRepairs(r, periodkeys::readingOrder(key->ranks), key->square, Method::Adfgvx, {});
        });
        const analysis::Repaired &best = found.best.front();
        std::printf("| %s | %zu | %s | %.1f | %zu | %.2f | %.2f | %s | %.0f %% |\n", qPrintable(m.id), r.symbols.size(),
                    qPrintable(key->name), seconds, best.edits.size(), best.score, found.chance, verdictOf(best),
                    100 * agreement(best.plaintext, lettersOf(m.reading)));
    }

    // The calibration: how far above its shuffles a text that is no message under its key gets.
    std::vector<double> rises;
    double highest = -99;
    std::string highestCase;
    int falseReads = 0;
    std::mt19937 random(1918);
    const auto tryOne = [&](const transcription::Reading &r, const archive::Key &key, const std::string &what) {
        const analysis::RepairResult found =
            analysis::findRepairs(r, periodkeys::readingOrder(key.ranks), key.square, Method::Adfgvx, {});
        const double rise = found.best.front().score - found.chance;
        rises.push_back(rise);
        falseReads += found.best.front().reads ? 1 : 0;
        if (rise > highest)
            highest = rise, highestCase = what + " under " + key.name.toStdString();
    };
    for (const archive::Key &key : a.keys) {
        if (key.square.empty())
            continue;
        for (const archive::Entry &m : a.entries)
            if (m.inList2017 && m.keyName != key.name) {
                analysis::learnWithout(m.keyName.toStdString()); // the message's own period held out
                tryOne(transcribed(m), key, m.id.toStdString());
            }
        for (std::size_t length : {80, 120, 160, 200, 240, 300}) {
            transcription::Reading r;
            std::uniform_int_distribution<int> symbol(0, 5);
            for (std::size_t i = 0; i < length; ++i) {
                if (i % 5 == 0)
                    r.groupStarts.push_back(i);
                r.symbols += "ADFGVX"[symbol(random)];
            }
            tryOne(r, key, "random " + std::to_string(length));
        }
    }
    std::sort(rises.begin(), rises.end());
    std::printf("\nCalibration: %zu texts that are no message under their key; rise of the best reading above its "
                "shuffles: median %.2f, 99th percentile %.2f, highest %.2f (%s); the line is %.2f; %d called reading.\n",
                rises.size(), rises[rises.size() / 2], rises[rises.size() * 99 / 100], highest, highestCase.c_str(),
                analysis::tuning::repairAboveChance, falseReads);
    return 0;
}
