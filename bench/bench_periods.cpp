// The period keys of 1918 broken again from their messages alone: for each of the 14 keys that
// Lasry, Niebel, Kopal and Wacker recovered in 2017, every message of its period in the
// intercept log pasted together as a day's traffic is pasted, broken without the key, its length
// or the language, within a time limit; what was used and left out, the outcome, whether the
// order found is the published one (or its mirror under an even width), and how much of the
// log's readings the plaintext gives. Run as build-bench/bench_periods; BENCH_SECONDS (60) limits
// each period, BENCH_THREADS (2) the threads. BENCH_PART=belonging measures instead how each
// message's pairs fit its own key's order and every other key's of the same width (pairFit), by
// length: the line between messages of the key and messages that do not belong.
#include "analysis/Analysis.h"
#include "analysis/Belonging.h"
#include "analysis/BlockOrder.h"
#include "analysis/Ciphertexts.h"
#include "analysis/Parallel.h"
#include "app/support/Archive.h"
#include "app/support/ArchiveFinder.h"
#include "app/support/TextCodec.h"
#include "cipher/PeriodKeys.h"

#include "ReadingAgreement.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

// The fits of every message read with a key of the archive under its own order, and under the
// orders of the other keys of the same width, by its letters in bands of 50.
void measureBelonging(const archive::Archive &a)
{
    std::map<std::size_t, std::vector<double>> own, foreign;
    for (const archive::Key &key : a.keys) {
        if (key.ranks.empty())
            continue;
        for (std::size_t i : archive::trafficOf(a, key.name)) {
            const archive::Entry &e = a.entries[i];
            const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(e.ciphertext));
            if (e.how != archive::How::AsTranscribed || read.refusal != analysis::InputRefusal::None || read.messages.size() != 1)
                continue;
            const std::string &m = read.messages.front();
            const std::size_t band = std::min<std::size_t>(m.size() / 2 / 50, 4);
            own[band].push_back(analysis::pairFit(m, periodkeys::readingOrder(key.ranks), read.method));
            for (const archive::Key &other : a.keys)
                if (&other != &key && other.ranks.size() == key.ranks.size())
                    foreign[band].push_back(analysis::pairFit(m, periodkeys::readingOrder(other.ranks), read.method));
        }
    }
    const auto at = [](std::vector<double> v, double share) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, std::size_t(share * double(v.size())))];
    };
    std::printf("| letters | own messages | lowest | lowest 5 %% | median | other keys' | median | highest 5 %% | highest |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t band = 0; band <= 4; ++band) {
        const std::vector<double> &o = own[band], &f = foreign[band];
        std::printf("| %s | %zu | %.1f | %.1f | %.1f | %zu | %.1f | %.1f | %.1f |\n",
                    band < 4 ? qPrintable(QStringLiteral("%1–%2").arg(band * 50).arg(band * 50 + 49)) : "200 and more", o.size(),
                    at(o, 0), at(o, 0.05), at(o, 0.5), f.size(), at(f, 0.5), at(f, 0.95), at(f, 1));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray threads = qgetenv("BENCH_THREADS");
    analysis::limitThreads(threads.isEmpty() ? 2 : threads.toInt());
    const double limit = qEnvironmentVariableIsSet("BENCH_SECONDS") ? qEnvironmentVariableIntValue("BENCH_SECONDS") : 60;
    const archive::Loaded loaded = archive::load();
    if (!loaded.archive) {
        std::fprintf(stderr, "the archive did not load: %s\n", qPrintable(loaded.fault));
        return 1;
    }
    const archive::Archive &a = *loaded.archive;
    if (qgetenv("BENCH_PART") == "belonging") {
        measureBelonging(a);
        return 0;
    }
    std::printf("| key | columns | messages | used (symbols) | left out | seconds | outcome | width found | order | of the readings |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const archive::Key &key : a.keys) {
        if (!key.source.english.contains(QLatin1String("Wacker")) || key.ranks.empty()) // the 2017 paper's period keys
            continue;
        const std::vector<std::size_t> traffic = archive::trafficOf(a, key.name);
        QString pasted;
        std::string readings;
        for (std::size_t i : traffic) {
            const archive::Entry &m = a.entries[i];
            if (m.ciphertext.isEmpty())
                continue;
            pasted += m.ciphertext + QStringLiteral("\n\n");
        }
        const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(pasted));
        if (read.refusal != analysis::InputRefusal::None) {
            std::printf("| %s | %zu | %zu | none | all | – | refused | – | – | – |\n", qPrintable(key.name), key.ranks.size(), traffic.size());
            continue;
        }
        std::size_t symbols = 0;
        for (const std::string &m : read.messages)
            symbols += m.size();
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        const analysis::Solution s = analysis::solve(read.messages, read.method, {}, [&](double) { return seconds() < limit; });
        const double took = seconds();
        const std::vector<int> published = periodkeys::readingOrder(key.ranks);
        const char *order = s.order == published                                   ? "published"
            : published.size() % 2 == 0 && s.order == analysis::blocksTurned(published) ? "mirrored"
                                                                                  : "other";
        // The readings of the messages used, in the order pasted, against the plaintext.
        std::string reading;
        std::size_t used = 0;
        for (std::size_t i : traffic) {
            const archive::Entry &m = a.entries[i];
            if (m.ciphertext.isEmpty())
                continue;
            ++used;
            const bool leftOut = std::any_of(read.leftOut.begin(), read.leftOut.end(), [&](const analysis::LeftOut &l) { return l.message == used; });
            if (!leftOut)
                reading += m.reading.isEmpty() ? std::string() : lettersOf(m.reading);
        }
        const char *outcome = s.outcome == analysis::Outcome::Found ? "found" : s.outcome == analysis::Outcome::NotFound ? "not found" : "time up";
        std::printf("| %s | %zu | %zu | %zu (%zu) | %zu | %.0f | %s | %d | %s | %.0f %% |\n", qPrintable(key.name), key.ranks.size(),
                    traffic.size(), read.messages.size(), symbols, read.leftOut.size(), took, outcome, s.width, order,
                    reading.empty() ? 0.0 : 100 * agreement(s.plaintext, reading));
        std::fflush(stdout);
    }
    return 0;
}
