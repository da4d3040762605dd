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
};

Case makeCase(std::mt19937 &random, const std::vector<std::string> &texts, int width, int messages)
{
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

} // namespace

int main()
{
    const int trials = std::getenv("BENCH_TRIALS") ? std::atoi(std::getenv("BENCH_TRIALS")) : 5;
    const double limit = std::getenv("BENCH_SECONDS") ? std::atof(std::getenv("BENCH_SECONDS")) : 60;
    const std::vector<std::string> texts = heldBack();
    std::printf("| key length | messages | symbols each | solved (≥ 95 %% right) | median s | max s |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::mt19937 random(1918);
    for (int width : {5, 8, 12, 16, 20, 25})
        for (int messages : {1, 2, 4}) {
            int solved = 0;
            std::vector<double> seconds;
            std::size_t symbols = 0;
            for (int t = 0; t < trials; ++t) {
                const Case c = makeCase(random, texts, width, messages);
                symbols = c.ciphertexts.front().size();
                analysis::SolveSettings settings;
                settings.seed = std::uint32_t(t + 1);
                const auto start = Clock::now();
                const analysis::Solution s = analysis::solve(c.ciphertexts, Method::Adfgvx, settings, [&](double) {
                    return std::chrono::duration<double>(Clock::now() - start).count() < limit;
                });
                seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                solved += rightShare(s.plaintext, c.plaintexts) >= 0.95;
            }
            std::printf("| %d | %d | %zu | %d of %d | %.1f | %.1f |\n", width, messages, symbols, solved, trials,
                        median(seconds), *std::max_element(seconds.begin(), seconds.end()));
            std::fflush(stdout);
        }
    // Known plaintext: the whole first message given, every width.
    int known = 0;
    double slowest = 0;
    for (int width = 1; width <= 25; ++width) {
        const Case c = makeCase(random, texts, width, 1);
        const auto start = Clock::now();
        const auto found = analysis::solveKnownPlaintext(c.ciphertexts.front(), c.plaintexts.front(), Method::Adfgvx);
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        known += !found.empty() && found.front().plaintext == c.plaintexts.front();
    }
    std::printf("\nKnown plaintext, widths 1 to 25 (one message each): %d of 25 right, slowest %.3f s\n", known, slowest);
    return 0;
}
