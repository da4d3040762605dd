#include "analysis/Scoring.h"

#include <algorithm>

#include "analysis/LanguageStats.h"
#include "analysis/TelegramStats.h"
#include "cipher/PeriodKeys.h"
#include "cipher/SquareLayout.h"

#include <cmath>

namespace analysis {

std::array<int, 6> symbolCounts(const std::vector<std::string> &messages)
{
    static constexpr std::string_view letters = "ADFGVX";
    std::array<int, 6> counts{};
    for (const std::string &m : messages)
        for (char c : m)
            if (const auto at = letters.find(c); at != std::string_view::npos)
                ++counts[at];
    return counts;
}

int pairIndex(char row, char column, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    const auto r = letters.find(row), c = letters.find(column);
    if (r == std::string_view::npos || c == std::string_view::npos)
        return -1;
    return int(r * letters.size() + c);
}

std::vector<int> pairCounts(const std::vector<std::string> &rowTexts, Method method)
{
    std::vector<int> counts(std::size_t(square::symbolCount(method)), 0);
    for (const std::string &t : rowTexts)
        for (std::size_t i = 0; i + 1 < t.size(); i += 2)
            if (const int p = pairIndex(t[i], t[i + 1], method); p >= 0)
                ++counts[std::size_t(p)];
    return counts;
}

std::size_t lettersGiven(const std::vector<std::string> &messages)
{
    std::size_t letters = 0;
    for (const std::string &m : messages) {
        const auto unknown = std::size_t(std::count(m.begin(), m.end(), '?'));
        letters += m.size() / 2 > unknown ? m.size() / 2 - unknown : 0;
    }
    return letters;
}

std::size_t lettersGiven(std::string_view plaintext)
{
    return plaintext.size() - std::size_t(std::count(plaintext.begin(), plaintext.end(), '?'));
}

double pairScore(const std::vector<int> &counts)
{
    double sum = 0;
    for (int n : counts)
        if (n > 1)
            sum += n * std::log(double(n));
    return sum;
}

std::string rowsOf(std::string_view ciphertext, const std::vector<int> &order)
{
    return periodkeys::readBack(ciphertext, order);
}

namespace {

std::vector<float> denseTable(const LanguageStats &stats)
{
    std::vector<float> t(quadgramCount, stats.unseenQuadgram);
    for (std::size_t i = 0; i < stats.quadgramsKept; ++i)
        t[stats.quadgrams[i].index] = stats.quadgrams[i].logShare;
    return t;
}

QuadgramSum quadSum(std::string_view text, Language language)
{
    QuadgramSum s(language);
    for (char c : text)
        s.add(c);
    return s;
}

} // namespace

const std::vector<float> &quadgramTable(Language language)
{
    if (language == Language::English) {
        static const std::vector<float> english = denseTable(englishStats);
        return english;
    }
    return germanQuadgrams();
}

double unseenQuadgram(Language language)
{
    return language == Language::English ? double(englishStats.unseenQuadgram) : germanUnseen();
}

double textSum(std::string_view text, Language language)
{
    return quadSum(text, language).sum;
}

double textScore(std::string_view text, Language language)
{
    const QuadgramSum s = quadSum(text, language);
    return s.count == 0 ? unseenQuadgram(language) : s.sum / double(s.count);
}

} // namespace analysis
