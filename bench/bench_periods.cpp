// The period keys of 1918 broken again from their messages alone: for each of the 14 keys that
// Lasry, Niebel, Kopal and Wacker recovered in 2017, every message of its period in the
// intercept log pasted together as a day's traffic is pasted, broken without the key, its length
// or the language, within a time limit; what was used and left out, the outcome, whether the
// order found is the published one (or its mirror under an even width), and how much of the
// log's readings the plaintext gives. Run as build-bench/bench_periods; BENCH_SECONDS (60) limits
// each period, BENCH_THREADS (2) the threads; "key at" is when the best reading first had the key.
// BENCH_LONGEST=k breaks each period from its k longest messages the analysis can use, BENCH_WHOLE=1
// from its messages with every symbol read. BENCH_PART=belonging measures instead how each
// message's pairs fit its own key's order and every other key's of the same width (pairFit), by
// length: the line between messages of the key and messages that do not belong.
#include "analysis/Analysis.h"
#include "analysis/Belonging.h"
#include "analysis/BlockOrder.h"
#include "analysis/Ciphertexts.h"
#include "analysis/Parallel.h"
#include "analysis/Scoring.h"
#include "analysis/Solver.h"
#include "analysis/SquareSearch.h"
#include "analysis/TelegramStats.h"
#include "analysis/Tuning.h"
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
#include <random>

namespace {

// The value at this share of the way up the values sorted (0 the lowest, 1 the highest).
double at(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Letters in bands of 50, the last open.
QString bandName(std::size_t band)
{
    return band < 4 ? QStringLiteral("%1–%2").arg(band * 50).arg(band * 50 + 49) : QStringLiteral("200 and more");
}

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
            const double fit = analysis::pairFit(m, periodkeys::readingOrder(key.ranks), read.method);
            own[band].push_back(fit);
            if (fit < analysis::tuning::belongingAtMost && m.size() / 2 >= analysis::tuning::belongingLeastLetters)
                std::fprintf(stderr, "%s under its key %s fits at %.1f\n", qPrintable(e.name), qPrintable(key.name), fit);
            for (const archive::Key &other : a.keys)
                if (&other != &key && other.ranks.size() == key.ranks.size())
                    foreign[band].push_back(analysis::pairFit(m, periodkeys::readingOrder(other.ranks), read.method));
        }
    }
    std::printf("| letters | own messages | lowest | lowest 5 %% | median | other keys' | median | highest 5 %% | highest |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t band = 0; band <= 4; ++band) {
        const std::vector<double> &o = own[band], &f = foreign[band];
        std::printf("| %s | %zu | %.1f | %.1f | %.1f | %zu | %.1f | %.1f | %.1f |\n",
                    qPrintable(bandName(band)), o.size(),
                    at(o, 0), at(o, 0.05), at(o, 0.5), f.size(), at(f, 0.5), at(f, 0.95), at(f, 1));
    }
}

// How the log's readings score as German and as English, by their letters in bands of 50, beside
// the line a search's reading of that many letters must clear.
void measureReadings(const archive::Archive &a)
{
    std::map<std::size_t, std::vector<double>> german, english;
    for (const archive::Entry &e : a.entries) {
        // Clean: read as transcribed, no letter of the reading lost ("-"), no symbol unread.
        if (e.reading.isEmpty() || e.how != archive::How::AsTranscribed || e.reading.contains(QLatin1Char('-'))
            || e.ciphertext.contains(QLatin1Char('-')) || e.ciphertext.contains(QLatin1Char('?')))
            continue;
        const std::string letters = lettersOf(e.reading);
        const std::size_t band = std::min<std::size_t>(letters.size() / 50, 4);
        analysis::learnWithout(e.keyName.toStdString());
        german[band].push_back(analysis::textScore(letters, Language::German));
        if (qEnvironmentVariableIsSet("BENCH_DIAG") && letters.size() >= analysis::tuning::leastLettersToJudge
            && german[band].back() < analysis::foundLine(letters.size(), Language::German, 2))
            std::printf("below the line: %s (%zu letters, %.2f, line %.2f) %s\n", qPrintable(e.name), letters.size(), german[band].back(),
                        analysis::foundLine(letters.size(), Language::German, 2), letters.c_str());
        english[band].push_back(analysis::textScore(letters, Language::English));
    }
    std::printf("| letters | readings | German: lowest | lowest 5 %% | median | line (two languages) | English: median | highest |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t band = 0; band <= 4; ++band) {
        const std::vector<double> &g = german[band], &e = english[band];
        std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f |\n",
                    qPrintable(bandName(band)), g.size(),
                    at(g, 0), at(g, 0.05), at(g, 0.5), analysis::foundLine(std::max<std::size_t>(band * 50 + 25, 60), Language::German, 2),
                    at(e, 0.5), at(e, 1));
    }
}

// What chance reaches on real ciphertexts of 1918, cut to so many letters, against the line of
// "found" for that many letters: the whole attack on a telegram's symbols shuffled (in no key's
// order), broken for up to `limit` seconds; the square search under each other period key's order
// (the telegram read under wrong keys, the best of them); and the whole attack made to read the
// German telegram as English (the wrong language), against the English line.
void measureChance(const archive::Archive &a, double limit)
{
    std::vector<std::vector<int>> periodOrders;
    for (const archive::Key &key : a.keys)
        if (key.source.english.contains(QLatin1String("Wacker")) && !key.ranks.empty())
            periodOrders.push_back(periodkeys::readingOrder(key.ranks));
    std::printf("| letters | texts | shuffled: called found | best above the line | median | wrong keys: called found | best above "
                "the line | median | as English: called found | best above the line | median |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t letters : {60, 76, 100, 150, 200, 300}) {
        std::vector<double> shuffledMargins, wrongKeyMargins, englishMargins;
        std::size_t shuffledFound = 0, wrongKeyFound = 0, englishFound = 0;
        std::mt19937 random{std::uint32_t(letters)};
        const auto timed = [&] {
            const auto start = std::chrono::steady_clock::now();
            return [start, limit](double) { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limit; };
        };
        for (const archive::Entry &e : a.entries) {
            if (shuffledMargins.size() >= 10)
                break;
            const archive::Key *own = a.keyOf(e);
            const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(e.ciphertext));
            if (!own || own->ranks.empty() || read.refusal != analysis::InputRefusal::None || read.messages.size() != 1
                || read.messages.front().size() < 2 * letters || read.messages.front().find('?') != std::string::npos)
                continue;
            analysis::learnWithout(e.keyName.toStdString());
            const std::string cut = read.messages.front().substr(0, 2 * letters);
            std::string symbols = cut;
            std::shuffle(symbols.begin(), symbols.end(), random);
            const analysis::Solution s = analysis::solve({symbols}, read.method, {}, timed());
            shuffledFound += s.found ? 1 : 0;
            shuffledMargins.push_back(s.score - analysis::foundLine(letters, s.language, s.languagesTried));
            // Under wrong keys: the telegram's own symbols, paired by another key's order.
            const std::vector<int> ownOrder = periodkeys::readingOrder(own->ranks);
            double best = -99;
            for (const std::vector<int> &order : periodOrders) {
                if (order == ownOrder)
                    continue;
                analysis::SquareSearchSettings settings;
                settings.language = Language::German;
                const analysis::SquareFound found = analysis::searchSquare({cut}, order, read.method, settings);
                best = std::max(best, found.score);
            }
            wrongKeyFound += analysis::readsAs(best, letters, Language::German, 1) ? 1 : 0;
            wrongKeyMargins.push_back(best - analysis::foundLine(letters, Language::German, 1));
            // In the wrong language: the real telegram, its order free to be found, read as English.
            analysis::SolveSettings english;
            english.language = Language::English;
            const analysis::Solution asEnglish = analysis::solve({cut}, read.method, english, timed());
            englishFound += asEnglish.found ? 1 : 0;
            englishMargins.push_back(asEnglish.score - analysis::foundLine(letters, Language::English, 1));
        }
        if (shuffledMargins.empty())
            continue; // no telegram that long with every symbol read
        const auto cells = [](const std::vector<double> &margins, std::size_t found) {
            return QStringLiteral("%1 | %2 | %3").arg(found).arg(*std::max_element(margins.begin(), margins.end()), 0, 'f', 2)
                .arg(at(margins, 0.5), 0, 'f', 2);
        };
        std::printf("| %zu | %zu | %s | %s | %s |\n", letters, shuffledMargins.size(), qPrintable(cells(shuffledMargins, shuffledFound)),
                    qPrintable(cells(wrongKeyMargins, wrongKeyFound)), qPrintable(cells(englishMargins, englishFound)));
        std::fflush(stdout);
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
    if (qgetenv("BENCH_PART") == "readings") {
        measureReadings(a);
        return 0;
    }
    if (qgetenv("BENCH_PART") == "chance") {
        measureChance(a, limit);
        return 0;
    }
    if (qgetenv("BENCH_PART") == "belonging") {
        measureBelonging(a);
        return 0;
    }
    // BENCH_WHOLE=1: only the messages with every symbol read, as the analysis took them before;
    // BENCH_LONGEST=k: only the k longest messages the analysis can use.
    const bool wholeOnly = qgetenv("BENCH_WHOLE") == "1";
    const std::size_t longest = std::size_t(qEnvironmentVariableIntValue("BENCH_LONGEST"));
    std::printf("| key | columns | messages | used (symbols) | left out | set aside | key at (s) | seconds | outcome | score | width "
                "found | order | of the readings |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const archive::Key &key : a.keys) {
        if (!key.source.english.contains(QLatin1String("Wacker")) || key.ranks.empty()) // the 2017 paper's period keys
            continue;
        analysis::learnWithout(key.name.toStdString()); // no period is broken with its own readings learnt
        // The entries pasted, in order: the message numbered n is pasted[n - 1].
        std::vector<const archive::Entry *> pasted;
        QString text;
        for (std::size_t i : archive::trafficOf(a, key.name)) {
            const archive::Entry &m = a.entries[i];
            if (m.ciphertext.isEmpty())
                continue;
            pasted.push_back(&m);
            text += m.ciphertext + QStringLiteral("\n\n");
        }
        analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(text));
        if (read.refusal != analysis::InputRefusal::None) {
            std::printf("| %s | %zu | %zu | none | all | – | – | – | refused | – | – | – | – |\n", qPrintable(key.name),
                        key.ranks.size(), pasted.size());
            continue;
        }
        std::vector<std::size_t> dropped;
        for (std::size_t m = 0; wholeOnly && m < read.messages.size(); ++m)
            if (read.messages[m].find('?') != std::string::npos)
                dropped.push_back(read.numbers[m]);
        if (longest > 0) {
            std::vector<std::size_t> byLength = read.numbers;
            std::vector<std::size_t> sizes(pasted.size() + 1, 0);
            for (std::size_t m = 0; m < read.messages.size(); ++m)
                sizes[read.numbers[m]] = read.messages[m].size();
            std::stable_sort(byLength.begin(), byLength.end(), [&](std::size_t x, std::size_t y) { return sizes[x] > sizes[y]; });
            dropped.assign(byLength.begin() + std::ptrdiff_t(std::min(longest, byLength.size())), byLength.end());
        }
        read = analysis::withoutMessages(read, dropped);
        const std::size_t leftOut = read.leftOut.size() - dropped.size();
        std::size_t symbols = 0;
        for (const std::string &m : read.messages)
            symbols += m.size();
        const std::vector<int> published = periodkeys::readingOrder(key.ranks);
        const auto orderName = [&](const std::vector<int> &order) {
            return order == published ? "published"
                : published.size() % 2 == 0 && order == analysis::blocksTurned(published) ? "mirrored"
                                                                                         : "other";
        };
        // The solver stepped as the window steps it, to see when its best reading first has the key.
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        analysis::Solver solver(read.messages, read.method, {});
        double keyAt = -1;
        while (solver.phase() != analysis::Solver::Phase::Finished && solver.step([&](double) { return seconds() < limit; }))
            if (keyAt < 0 && std::string_view(orderName(solver.best().order)) != "other")
                keyAt = seconds();
        const bool timeUp = solver.phase() != analysis::Solver::Phase::Finished;
        const analysis::Solution s = solver.best();
        const double took = seconds();
        // The readings of the messages the plaintext is of, in the order pasted.
        std::vector<std::size_t> setAside;
        for (std::size_t i : s.setAside)
            setAside.push_back(read.numbers[i]);
        const analysis::Ciphertexts used = analysis::withoutMessages(read, setAside);
        std::string reading;
        for (std::size_t number : used.numbers)
            reading += lettersOf(pasted[number - 1]->reading);
        const char *outcome = timeUp ? "time up" : s.outcome == analysis::Outcome::Found ? "found" : "not found";
        std::printf("| %s | %zu | %zu | %zu (%zu) | %zu | %zu | %s | %.0f | %s | %.2f | %d | %s | %.0f %% |\n", qPrintable(key.name),
                    key.ranks.size(), pasted.size(), read.messages.size(), symbols, leftOut, setAside.size(),
                    keyAt < 0 ? "–" : qPrintable(QString::number(keyAt, 'f', 0)), took, outcome, s.score, s.width,
                    orderName(s.order), reading.empty() ? 0.0 : 100 * agreement(s.plaintext, reading));
        std::fflush(stdout);
    }
    return 0;
}
