#include "analysis/ColumnFit.h"

#include "analysis/Scoring.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace analysis {

namespace {

// A column judged on fewer letters says more about chance than about the column.
constexpr int leastLettersOfColumn = 3;

// The share of the quadgram from i, none where it holds anything but letters: numbers stand
// between words and say nothing of the column.
std::optional<float> quadgramAt(const std::string &text, std::size_t i, const std::vector<float> &table)
{
    std::size_t index = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
        const int symbol = quadgramSymbol(char(std::toupper(static_cast<unsigned char>(text[k]))));
        if (symbol < 0 || symbol == digitSymbol)
            return std::nullopt;
        index = index * quadgramSymbols + std::size_t(symbol);
    }
    return table[index];
}

} // namespace

double worstColumnGap(const std::string &plaintext, const std::vector<bool> &filled, std::size_t width, Language language)
{
    const std::vector<float> &table = quadgramTable(language);
    const std::size_t n = plaintext.size();
    std::vector<std::optional<float>> quadgrams(n >= 4 ? n - 3 : 0);
    for (std::size_t i = 0; i < quadgrams.size(); ++i)
        quadgrams[i] = quadgramAt(plaintext, i, table);
    std::vector<double> sum(width, 0);
    std::vector<int> letters(width, 0);
    for (std::size_t i = 0; i < n && width > 0; ++i) {
        if (i < filled.size() && filled[i])
            continue;
        double around = 0;
        int count = 0;
        for (std::size_t j = i >= 3 ? i - 3 : 0; j <= i && j < quadgrams.size(); ++j)
            if (quadgrams[j])
                around += *quadgrams[j], ++count;
        if (count == 0)
            continue;
        // A letter is the pair of symbols 2i and 2i + 1 of the board read row by row.
        for (const std::size_t place : {2 * i, 2 * i + 1})
            sum[place % width] += around / count, ++letters[place % width];
    }
    std::vector<double> means;
    int counted = 0;
    for (std::size_t c = 0; c < width; ++c)
        if (letters[c] >= leastLettersOfColumn)
            means.push_back(sum[c] / letters[c]), counted += letters[c];
    if (means.size() < 3)
        return 0;
    std::sort(means.begin(), means.end());
    // A mean of few letters strays further by chance: the gap is weighed by the root of the
    // letters a column has, so that one line holds for short messages and long ones.
    return (means[means.size() / 2] - means.front()) * std::sqrt(double(counted) / double(means.size()));
}

} // namespace analysis
