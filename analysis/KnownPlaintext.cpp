#include "analysis/KnownPlaintext.h"

#include "analysis/Analysis.h"
#include "analysis/Scoring.h"
#include "analysis/SquareSearch.h"
#include "analysis/Tuning.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>

namespace analysis {

namespace {

// Tries the columns rank by rank; each placed column's symbols must agree with the crib.
class Placer {
public:
    Placer(const std::string &cipher, const std::string &crib, int width, Method method, std::function<bool()> stop)
        : m_cipher(cipher)
        , m_crib(crib)
        , m_width(std::size_t(width))
        , m_method(method)
        , m_rows(cipher.size(), 0)
        , m_used(m_width, false)
    {
        m_stop = std::move(stop);
        for (int h : transposition::columnHeights(cipher.size(), width))
            m_height.push_back(std::size_t(h));
        m_letterOfPair.fill(0);
        m_pairOfLetter.fill(-1);
        m_partners.resize(2 * crib.size());
        for (std::size_t i = 0; i < crib.size(); ++i)
            for (std::size_t j = 0; j < crib.size(); ++j)
                if (i != j && crib[i] == crib[j])
                    for (std::size_t side = 0; side < 2; ++side)
                        m_partners[2 * i + side].push_back(2 * j + side);
    }

    // Every order that agrees with the crib goes to found, until found says stop or the budget of
    // columns tried runs out.
    void place(std::size_t rank, std::size_t start, const std::function<bool()> &found)
    {
        if (m_stopped)
            return;
        if (rank == m_width) {
            m_stopped = !found();
            return;
        }
        for (std::size_t column = 0; column < m_width && !m_stopped; ++column) {
            if (m_used[column])
                continue;
            if (++m_tried > tuning::placementsPerWidth || ((m_tried & 1023) == 0 && m_stop && m_stop())) {
                m_stopped = true;
                return;
            }
            if (fits(column, start)) {
                m_used[column] = true;
                m_order.push_back(int(column));
                place(rank + 1, start + m_height[column], found);
                m_order.pop_back();
                m_used[column] = false;
            }
            clear(column);
        }
    }

    const std::vector<int> &order() const { return m_order; }
    const std::array<char, 36> &letters() const { return m_letterOfPair; }

private:
    // Writes the column's symbols into the rows and checks every crib letter they reach.
    bool fits(std::size_t column, std::size_t start)
    {
        const std::size_t crib = 2 * m_crib.size();
        std::vector<int> newPairs;
        bool ok = true;
        for (std::size_t r = 0; r < m_height[column]; ++r)
            m_rows[r * m_width + column] = m_cipher[start + r];
        for (std::size_t r = 0; r < m_height[column] && ok; ++r) {
            const std::size_t p = r * m_width + column;
            if (p >= crib)
                break;
            for (std::size_t q : m_partners[p])
                if (m_rows[q] != 0 && m_rows[q] != m_rows[p]) {
                    ok = false;
                    break;
                }
            const std::size_t first = p & ~std::size_t(1);
            if (ok && m_rows[first] != 0 && m_rows[first + 1] != 0) {
                const int pair = pairIndex(m_rows[first], m_rows[first + 1], m_method);
                const char letter = m_crib[first / 2];
                const int known = m_pairOfLetter[std::size_t(std::uint8_t(letter))];
                if (pair < 0 || (m_letterOfPair[std::size_t(pair)] != 0 && m_letterOfPair[std::size_t(pair)] != letter)
                    || (known >= 0 && known != pair))
                    ok = false;
                else if (m_letterOfPair[std::size_t(pair)] == 0) {
                    m_letterOfPair[std::size_t(pair)] = letter;
                    m_pairOfLetter[std::size_t(std::uint8_t(letter))] = pair;
                    newPairs.push_back(pair);
                }
            }
        }
        m_added[column] = newPairs;
        if (!ok)
            undoPairs(column);
        return ok;
    }

    void undoPairs(std::size_t column)
    {
        for (int pair : m_added[column]) {
            m_pairOfLetter[std::size_t(std::uint8_t(m_letterOfPair[std::size_t(pair)]))] = -1;
            m_letterOfPair[std::size_t(pair)] = 0;
        }
        m_added[column].clear();
    }

    void clear(std::size_t column)
    {
        undoPairs(column);
        for (std::size_t r = 0; r < m_height[column]; ++r)
            m_rows[r * m_width + column] = 0;
    }

    std::function<bool()> m_stop;
    std::size_t m_tried = 0;
    bool m_stopped = false;
    const std::string &m_cipher;
    const std::string &m_crib;
    std::size_t m_width;
    Method m_method;
    std::vector<std::size_t> m_height;
    std::string m_rows;
    std::vector<bool> m_used;
    std::vector<int> m_order;
    std::vector<std::vector<std::size_t>> m_partners;
    std::array<char, 36> m_letterOfPair{};
    std::array<int, 256> m_pairOfLetter{};
    std::array<std::vector<int>, 25> m_added;
};

// The square the crib reached, the cells it did not get the characters it did not use.
std::string completedSquare(const std::array<char, 36> &letters, Method method)
{
    const std::size_t cells = std::size_t(square::symbolCount(method));
    const std::string alphabet = square::plainAlphabet(method, FillDirection::AtoZ);
    std::string square(cells, 0);
    std::string unused = alphabet;
    for (std::size_t c = 0; c < cells; ++c)
        if (letters[c] != 0) {
            square[c] = letters[c];
            unused.erase(unused.find(letters[c]), 1);
        }
    std::size_t next = 0;
    for (char &c : square)
        if (c == 0)
            c = unused[next++];
    return square;
}

} // namespace

std::size_t cribLettersNeeded(int width, std::size_t symbols)
{
    const std::size_t needed = (tuning::cribRowsNeeded * std::size_t(width) + 1) / 2;
    return std::min(needed, symbols / 2);
}

std::vector<KnownSolution> solveKnownPlaintext(const std::string &ciphertext, const std::string &crib, Method method,
                                               Language language, std::size_t most, const Progress &progress)
{
    std::vector<KnownSolution> solutions;
    const std::string alphabet = square::plainAlphabet(method, FillDirection::AtoZ);
    if (crib.empty() || 2 * crib.size() > ciphertext.size() || crib.find_first_not_of(alphabet) != std::string::npos)
        return {};
    const std::vector<int> widths = possibleWidths({ciphertext});
    WatchedProgress watched(progress);
    for (std::size_t w = 0; w < widths.size(); ++w) {
        const int width = widths[w];
        const double done = double(w + 1) / double(widths.size());
        // Of the orders that agree with the crib, the one whose whole text reads most like the language.
        std::size_t checks = 0;
        Placer placer(ciphertext, crib, width, method, [&] {
            return !watched((double(w) + std::min(1.0, double(++checks) / 400)) / double(widths.size()));
        });
        std::optional<KnownSolution> best;
        int agreeing = 0;
        std::string known;
        // Under an even width the order with both columns of every block swapped (and the square
        // mirrored) gives the same text: one of the two is counted.
        std::set<std::vector<int>> orders;
        placer.place(0, 0, [&] {
            std::vector<int> twin = placer.order();
            if (width % 2 == 0)
                for (int &column : twin)
                    column ^= 1;
            orders.insert(std::min(placer.order(), twin));
            KnownSolution s;
            s.width = width;
            s.order = placer.order();
            s.square = completedSquare(placer.letters(), method);
            s.plaintext = decipherWith({ciphertext}, s.order, s.square, method);
            s.score = textScore(s.plaintext, language);
            if (!best || s.score > best->score) {
                best = std::move(s);
                known.assign(placer.letters().begin(), placer.letters().begin() + square::symbolCount(method));
            }
            return ++agreeing < tuning::agreeingOrdersKept;
        });
        if (!watched(done))
            return {};
        if (best && known.find('\0') != std::string::npos) {
            // The cells no crib letter reached: the characters the crib did not use, placed where
            // the rest of the text reads most like the language.
            SquareSearchSettings rest;
            rest.language = language;
            rest.restarts = tuning::restOfSquareClimbs;
            rest.rounds = tuning::restOfSquareRounds;
            rest.fixed = known;
            const SquareFound filled = searchSquare({ciphertext}, best->order, method, rest, [&](double) { return watched(done); });
            if (watched.stopped())
                return {};
            if (filled.score > best->score && filled.order == best->order) {
                best->score = filled.score;
                best->square = filled.square;
                best->plaintext = filled.plaintext;
            }
        }
        if (best) {
            best->orders = orders.size();
            best->known = known;
            solutions.push_back(std::move(*best));
        }
    }
    std::stable_sort(solutions.begin(), solutions.end(), [](const auto &a, const auto &b) { return a.score > b.score; });
    if (solutions.size() > most)
        solutions.resize(most);
    return solutions;
}

Solution solveWithCrib(const std::vector<std::string> &messages, const std::string &crib, Method method, int width,
                       Language language, const Progress &progress)
{
    bool stopped = false;
    const Progress watched = [&](double share) {
        stopped = stopped || (progress && !progress(share));
        return !stopped;
    };
    const std::vector<KnownSolution> known =
        solveKnownPlaintext(messages.front(), crib, method, language, transposition::MaxColumns, watched);
    Solution none;
    none.language = language;
    none.outcome = stopped ? Outcome::Stopped : Outcome::NotFound;
    const auto fits = [width](const KnownSolution &k) { return width == 0 || k.width == width; };
    const auto match = std::find_if(known.begin(), known.end(), fits);
    if (stopped || match == known.end())
        return none;
    Solution s = solutionOf(messages, method, match->order, match->square, language);
    for (const KnownSolution &k : known)
        s.cribOrders += fits(k) ? k.orders : 0;
    for (char letter : match->known)
        s.cribCells.push_back(letter != 0);
    // A crib that fits one order proves it, and every cell its letters reached: found, whatever
    // the rest of the square. Otherwise the best of the orders is found when it reads as the
    // crib's language.
    s.found = s.cribOrders == 1 || match->score >= foundScore(language);
    s.outcome = s.found ? Outcome::Found : Outcome::NotFound;
    return s;
}

} // namespace analysis
