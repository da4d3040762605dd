#include "analysis/TextClimb.h"

#include "analysis/BoardPairs.h"
#include "analysis/ColumnSearch.h"
#include "analysis/Scoring.h"
#include "analysis/Tuning.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

namespace analysis {

namespace {

// The messages as symbol indices, read through an order and a square into quadgrams.
class TextReader {
public:
    TextReader(const std::vector<std::string> &messages, Method method, std::size_t width, Language language)
        : m_side(square::symbolLetters(method).size())
        , m_language(language)
    {
        const std::string_view letters = square::symbolLetters(method);
        for (const std::string &m : messages) {
            std::vector<std::uint8_t> symbols;
            for (char c : m)
                symbols.push_back(std::uint8_t(std::min<std::size_t>(letters.find(c), 255)));
            m_messages.push_back(std::move(symbols));
            m_heights.push_back(transposition::columnHeights(m.size(), int(width)));
        }
    }

    void setSquare(const std::string &square) { m_square = square; }

    double sum(const std::vector<int> &order)
    {
        QuadgramSum quadgrams(m_language);
        for (std::size_t i = 0; i < m_messages.size(); ++i) {
            columnStarts(order, m_heights[i], m_start);
            quadgrams.restart();
            forEachPair(m_messages[i], m_start, [&](std::uint8_t a, std::uint8_t b) {
                quadgrams.add(a < m_side && b < m_side ? m_square[a * m_side + b] : '?'); // a symbol not read: a gap
            });
        }
        return quadgrams.sum;
    }

private:
    std::size_t m_side;
    Language m_language;
    std::string m_square;
    std::vector<std::vector<std::uint8_t>> m_messages;
    std::vector<std::vector<int>> m_heights;
    std::vector<std::size_t> m_start;
};

} // namespace

SquareFound climbOnText(const std::vector<std::string> &messages, Method method, const SquareFound &start,
                        const SquareSearchSettings &settings, const std::function<bool()> &stop)
{
    SquareSearchSettings inLanguage = settings;
    inLanguage.language = start.language;
    TextReader reader(messages, method, start.order.size(), start.language);
    SquareFound best = start;
    reader.setSquare(best.square);
    double sum = reader.sum(best.order);
    for (int round = 0; round < tuning::textClimbRounds; ++round) {
        std::vector<int> order = best.order;
        // The best change rather than the first: a column put back across the long ones mends
        // every column read after it, where a first small gain elsewhere would hold the climb.
        if (!climbToBestNeighbour(order, sum, true, [&](const std::vector<int> &o) { return reader.sum(o); }, stop) ||
            (stop && stop()))
            break;
        SquareFound climbed = climbSquareFrom(messages, order, method, best.square, inLanguage, stop);
        if (stop && stop())
            break;
        best = std::move(climbed);
        reader.setSquare(best.square);
        sum = reader.sum(best.order);
    }
    return best;
}

} // namespace analysis
