// How fast and how honest the repair of damaged messages is, on the archive of 1918: each message
// with a key repaired on two cores, timed, with its score, what chance reaches, the verdict and
// how much of the published reading it gives; then the calibration of the verdict, recounted:
// every message under every other day's key and random symbols under every key, none of which
// may read. Run by scripts/bench-repair.sh; BENCH_THREADS sets how many threads (2 unless set: the
// times are of two cores, the verdicts the same on any number).
#include "analysis/Parallel.h"
#include "analysis/Repair.h"
#include "analysis/Tuning.h"
#include "app/support/Archive.h"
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

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

    std::printf("| message | symbols | key | seconds | best edits | score | chance | reads | of the reading |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const archive::Entry &m : a.entries) {
        const archive::Key *key = a.keyOf(m);
        if (!m.inList2017 || !key || key->square.empty())
            continue;
        const transcription::Reading r = transcribed(m);
        analysis::RepairResult found;
        const double seconds = secondsOf([&] {
            found = analysis::findRepairs(r, periodkeys::readingOrder(key->ranks), key->square, Method::Adfgvx, {});
        });
        const analysis::Repaired &best = found.best.front();
        std::printf("| %s | %zu | %s | %.1f | %zu | %.2f | %.2f | %s | %.0f %% |\n", qPrintable(m.id), r.symbols.size(),
                    qPrintable(key->name), seconds, best.edits.size(), best.score, found.chance, best.reads ? "yes" : "no",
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
            if (m.inList2017 && m.keyName != key.name)
                tryOne(transcribed(m), key, m.id.toStdString());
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
