// How well and how fast the analysis breaks ciphertexts it was not made from: German texts from
// the fortunes the statistics held back (every fifth), enciphered by the workbench's own steps
// under random keys, broken without the keys and without the key length. Run by
// scripts/bench-analysis.sh; prints a table in the README's form.
#include "analysis/Analysis.h"
#include "analysis/KnownPlaintext.h"
#include "board/Boards.h"
#include "cipher/Cleaning.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "cipher/Substitution.h"
#include "cipher/Transposition.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

// The held-back fortunes, cleaned as the workbench cleans (UTF-8 umlauts spelled out first).
std::vector<std::string> heldBack()
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator("/usr/share/games/fortunes/de"))
        if (entry.path().extension() == ".u8")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto &path : files) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        int index = 0;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find("\n%\n", start);
            if (end == std::string::npos)
                end = text.size();
            const std::string entry = text.substr(start, end - start);
            start = end + 3;
            if (entry.find_first_not_of(" \t\n") == std::string::npos || index++ % 5 != 0)
                continue;
            std::string latin;
            for (std::size_t i = 0; i < entry.size(); ++i) {
                const auto c = static_cast<unsigned char>(entry[i]);
                if ((c == 0xC2 || c == 0xC3) && i + 1 < entry.size())
                    latin += char(((c & 0x03) << 6) | (static_cast<unsigned char>(entry[++i]) & 0x3F));
                else if (c < 0x80)
                    latin += char(c);
            }
            const std::string cleaned = cleanInput(latin, Method::Adfgvx);
            if (!cleaned.empty())
                texts.push_back(cleaned);
        }
    }
    return texts;
}

struct Case {
    std::vector<std::string> plaintexts;
    std::vector<std::string> ciphertexts;
    std::vector<int> order; // the true reading order
};

// The same case for the same cell and trial, whichever cells are measured.
Case makeCase(const std::vector<std::string> &texts, int width, int messages, int trial)
{
    std::mt19937 random(std::uint32_t(1918 + 10000 * width + 1000 * messages + trial));
    std::string squareKey = square::plainAlphabet(Method::Adfgvx, FillDirection::AtoZ);
    std::shuffle(squareKey.begin(), squareKey.end(), random);
    std::string boardKey;
    for (int i = 0; i < width; ++i)
        boardKey += char('A' + random() % 26);
    Case c;
    for (int m = 0; m < messages; ++m) {
        const std::size_t letters = std::size_t(std::min(312, 25 * width / 2)) - random() % 3;
        std::string text;
        while (text.size() < letters)
            text += texts[random() % texts.size()];
        text.resize(letters);
        char fill = 0;
        Boards boards = Boards::create(fill, [](int) { return 0; });
        square::plainFill(boards.SquareCells, Method::Adfgvx, FillDirection::AtoZ, fill);
        writeKeyedSquare(boards.SquareCells, keyedAlphabet(squareKey, Method::Adfgvx, FillDirection::AtoZ), Method::Adfgvx);
        transposition::setKeyword(boards, boardKey);
        transposition::insertSymbols(boards, substitute(text, boards.SquareCells, Method::Adfgvx).symbols);
        transposition::cutRest(boards);
        c.order = transposition::readingOrder(boardKey);
        c.plaintexts.push_back(text);
        c.ciphertexts.push_back(transposition::readOut(boards).text);
    }
    return c;
}

double rightShare(const std::string &found, const std::vector<std::string> &plaintexts)
{
    std::string all;
    for (const std::string &p : plaintexts)
        all += p;
    std::size_t right = 0;
    for (std::size_t i = 0; i < all.size() && i < found.size(); ++i)
        right += all[i] == found[i];
    return double(right) / double(all.size());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The key lengths measured: BENCH_WIDTHS, or the table's six.
std::vector<int> widths()
{
    std::istringstream chosen(std::getenv("BENCH_WIDTHS") ? std::getenv("BENCH_WIDTHS") : "5 8 12 16 20 25");
    std::vector<int> all;
    for (int w; chosen >> w;)
        all.push_back(w);
    return all;
}

// The whole attack, key length unknown: the share of cases whose plaintext came out right.
// One attack on a case with the cores given (0: all): the seconds it took and whether it solved it.
struct Run {
    double seconds = 0;
    bool solved = false;
};

Run attack(const Case &c, int trial, int cores, double limit)
{
    analysis::limitThreads(cores);
    analysis::SolveSettings settings;
    settings.seed = std::uint32_t(trial + 1);
    const auto start = Clock::now();
    const analysis::Solution s = analysis::solve(c.ciphertexts, Method::Adfgvx, settings, [&](double) {
        return std::chrono::duration<double>(Clock::now() - start).count() < limit;
    });
    Run run{std::chrono::duration<double>(Clock::now() - start).count(), rightShare(s.plaintext, c.plaintexts) >= 0.95};
    if (std::getenv("BENCH_DIAG"))
        std::fprintf(stderr, "width %zu found %d score %.2f right %.2f  %.1f s on %d core(s)\n", c.order.size(), s.width,
                     s.score, rightShare(s.plaintext, c.plaintexts), run.seconds, analysis::threadCount());
    analysis::limitThreads(0);
    return run;
}

// The whole attack, key length unknown, each case on one core and on all: the share of cases
// whose plaintext came out right (the same either way: the runs are seeded per job), and the times.
void solveTable(const std::vector<std::string> &texts, int trials, double limit)
{
    std::printf("| key length | messages | symbols each | solved (≥ 95 %% right) | median s, 1 core | max s, 1 core "
                "| median s, %d cores | max s, %d cores |\n", analysis::threadCount(), analysis::threadCount());
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int width : widths())
        for (int messages : {1, 2, 3, 4}) {
            if (messages == 3 && width != 12)
                continue; // three messages only where a goal asks for them
            int solved = 0;
            std::vector<double> one, all;
            std::size_t symbols = 0;
            for (int t = 0; t < trials; ++t) {
                const Case c = makeCase(texts, width, messages, t);
                symbols = c.ciphertexts.front().size();
                one.push_back(attack(c, t, 1, limit).seconds);
                const Run run = attack(c, t, 0, limit);
                all.push_back(run.seconds);
                solved += run.solved;
            }
            std::printf("| %d | %d | %zu | %d of %d | %.1f | %.1f | %.1f | %.1f |\n", width, messages, symbols, solved, trials,
                        median(one), *std::max_element(one.begin(), one.end()), median(all),
                        *std::max_element(all.begin(), all.end()));
            std::fflush(stdout);
        }
}

// The column order alone with the key length given, as the published attacks do it: reached
// when the search's best order scores as high as the true one (under an even width the blocks
// of two columns may still stand in another order); misled when a wrong order scores higher.
void orderTable(const std::vector<std::string> &texts, int trials)
{
    std::printf("| key length | messages | order reached | score misled | median s | max s |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int width : widths())
        for (int messages : {1, 2, 4}) {
            int reached = 0, misled = 0;
            std::vector<double> seconds;
            for (int t = 0; t < trials; ++t) {
                const Case c = makeCase(texts, width, messages, t);
                analysis::OrderSearch search;
                search.width = width;
                search.seed = std::uint32_t(t + 1);
                const auto start = Clock::now();
                const auto found = analysis::searchOrders(c.ciphertexts, Method::Adfgvx, search);
                seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                const double truth = analysis::orderScore(c.ciphertexts, c.order, Method::Adfgvx);
                reached += found.front().score >= truth - 1e-6;
                misled += found.front().score > truth + 1e-6;
            }
            std::printf("| %d | %d | %d of %d | %d | %.2f | %.2f |\n", width, messages, reached, trials, misled,
                        median(seconds), *std::max_element(seconds.begin(), seconds.end()));
            std::fflush(stdout);
        }
}

// Known plaintext: the whole first message given, every width.
void knownTable(const std::vector<std::string> &texts)
{
    int known = 0;
    double slowest = 0;
    for (int width = 1; width <= 25; ++width) {
        const Case c = makeCase(texts, width, 1, 0);
        const auto start = Clock::now();
        const auto found = analysis::solveKnownPlaintext(c.ciphertexts.front(), c.plaintexts.front(), Method::Adfgvx);
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        known += !found.empty() && found.front().plaintext == c.plaintexts.front();
    }
    std::printf("\nKnown plaintext, widths 1 to 25 (one message each): %d of 25 right, slowest %.3f s\n", known, slowest);
}

} // namespace

// BENCH_TRIALS cases per cell (5), BENCH_SECONDS per case (60), BENCH_PARTS any of
// "solve order known" (all), BENCH_WIDTHS key lengths (5 8 12 16 20 25), BENCH_DIAG set: every
// case on standard error.
int main()
{
    const auto setting = [](const char *name, const char *otherwise) {
        const char *value = std::getenv(name);
        return std::string(value ? value : otherwise);
    };
    const int trials = std::stoi(setting("BENCH_TRIALS", "5"));
    const double limit = std::stod(setting("BENCH_SECONDS", "60"));
    const std::string parts = setting("BENCH_PARTS", "solve order known");
    const std::vector<std::string> texts = heldBack();
    if (parts.find("solve") != std::string::npos)
        solveTable(texts, trials, limit);
    if (parts.find("order") != std::string::npos) {
        std::printf("\n");
        orderTable(texts, trials);
    }
    if (parts.find("known") != std::string::npos)
        knownTable(texts);
    return 0;
}
