#include "analysis/ColumnSearch.h"

#include "analysis/BoardPairs.h"
#include "analysis/Scoring.h"
#include "analysis/Tuning.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <numeric>
#include <random>

namespace analysis {

namespace {

// The messages as symbol indices, with what scoring one order needs at hand.
class PairCounter {
public:
    PairCounter(const std::vector<std::string> &messages, Method method)
        : m_side(square::symbolLetters(method).size())
    {
        const std::string_view letters = square::symbolLetters(method);
        std::size_t pairs = 0;
        for (const std::string &m : messages) {
            std::vector<std::uint8_t> symbols;
            for (char c : m)
                symbols.push_back(std::uint8_t(std::min<std::size_t>(letters.find(c), 255)));
            m_messages.push_back(std::move(symbols));
            pairs += m.size() / 2;
        }
        m_nlogn.resize(pairs + 1);
        for (std::size_t n = 0; n <= pairs; ++n)
            m_nlogn[n] = n > 1 ? double(n) * std::log(double(n)) : 0.0;
        m_counts.resize(m_side * m_side);
    }

    double score(const std::vector<int> &order)
    {
        std::fill(m_counts.begin(), m_counts.end(), 0);
        const std::size_t width = order.size();
        if (width != m_width)
            setWidth(width);
        for (std::size_t i = 0; i < m_messages.size(); ++i) {
            columnStarts(order, m_heights[i], m_start);
            forEachPair(m_messages[i], m_start, [this](std::uint8_t a, std::uint8_t b) {
                if (a < m_side && b < m_side) // a symbol not read pairs with nothing
                    ++m_counts[a * m_side + b];
            });
        }
        double sum = 0;
        for (int n : m_counts)
            sum += m_nlogn[std::size_t(n)];
        return sum;
    }

    std::size_t pairs() const { return m_nlogn.size() - 1; }
    // How many columns of the longest message are one symbol longer than the rest.
    std::size_t longColumns(std::size_t width) const
    {
        std::size_t longest = 0;
        for (const auto &m : m_messages)
            longest = std::max(longest, m.size());
        return longest % width;
    }

private:
    void setWidth(std::size_t width)
    {
        m_width = width;
        m_heights.clear();
        for (const std::vector<std::uint8_t> &m : m_messages)
            m_heights.push_back(transposition::columnHeights(m.size(), int(width)));
    }

    std::size_t m_side;
    std::size_t m_width = 0;
    std::vector<std::vector<int>> m_heights; // per message, per board column
    std::vector<std::vector<std::uint8_t>> m_messages;
    std::vector<double> m_nlogn;
    std::vector<int> m_counts;
    std::vector<std::size_t> m_start;
};

// A change of the order. Some changes work on the reading order (which column is read when),
// others on the board (which column stands where): a run of neighbouring board columns moved
// as a whole keeps the pairs its columns make with each other.
void randomMove(std::vector<int> &order, std::vector<int> &board, std::size_t longColumns, std::mt19937 &random)
{
    const std::size_t n = order.size();
    std::uniform_int_distribution<std::size_t> any(0, n - 1);
    std::size_t i = any(random), j = any(random);
    while (j == i)
        j = any(random);
    if (i > j)
        std::swap(i, j);
    const auto at = [](std::vector<int> &v, std::size_t k) { return v.begin() + std::ptrdiff_t(k); };
    switch (random() % tuning::orderMoveKinds) {
    case 0:
        std::swap(order[i], order[j]);
        return;
    case 5: {
        // Two board columns of one height change places: no other column's symbols move.
        const auto a = std::size_t(order[i]);
        for (std::size_t tries = 0; tries < n; ++tries) {
            const std::size_t k = any(random);
            if (k != i && ((std::size_t(order[k]) < longColumns) == (a < longColumns))) {
                std::swap(order[i], order[k]);
                return;
            }
        }
        std::swap(order[i], order[j]);
        return;
    }
    case 1: // in the reading order, the column read at i is read after the run up to j
        std::rotate(at(order, i), at(order, i + 1), at(order, j + 1));
        return;
    case 2:
        std::reverse(at(order, i), at(order, j + 1));
        return;
    default:
        break;
    }
    // On the board: board[c] is the place in the reading order of the column standing at c.
    for (std::size_t t = 0; t < n; ++t)
        board[std::size_t(order[t])] = int(t);
    const std::size_t length = 1 + random() % std::max<std::size_t>(1, n / 2);
    if (random() % 2 == 0 && j + length <= n) {
        // The run of board columns from j goes in front of column i.
        std::rotate(at(board, i), at(board, j), at(board, j + length));
    } else {
        std::rotate(board.begin(), at(board, 1 + random() % (n - 1)), board.end()); // the board shifted
    }
    for (std::size_t c = 0; c < n; ++c)
        order[std::size_t(board[c])] = int(c);
}

void polish(PairCounter &counter, OrderFound &found, const std::function<bool()> &stop)
{
    climbToBestNeighbour(found.order, found.score, false, [&](const std::vector<int> &order) { return counter.score(order); }, stop);
}

// The board cut into four runs at every three places and the runs laid in every other order, as
// long as that scores higher: what moving one run cannot do (two runs exchanged, three in reverse
// order). Each place of the first cut is a job of its own, so the cores share the work; ties go
// to the first cut nearest the left, whichever core finds what first.
void rearrangeRuns(const std::vector<std::string> &messages, Method method, OrderFound &found,
                   const std::function<bool()> &stop)
{
    const std::size_t n = found.order.size();
    if (n < 4)
        return;
    const Progress asked = [&](double) { return !(stop && stop()); };
    for (bool better = true; better && !(stop && stop());) {
        std::vector<int> board(n);
        for (std::size_t t = 0; t < n; ++t)
            board[std::size_t(found.order[t])] = int(t);
        std::vector<OrderFound> bests(n - 3, found);
        const bool going = runJobs(int(n - 3), [&](int job, const std::function<bool()> &jobStop) {
            PairCounter counter(messages, method);
            const std::size_t a = std::size_t(job) + 1;
            OrderFound &best = bests[std::size_t(job)];
            std::vector<int> moved, candidate(n);
            for (std::size_t b = a + 1; b + 1 < n && !jobStop(); ++b)
                for (std::size_t c = b + 1; c < n; ++c) {
                    const std::size_t cuts[5] = {0, a, b, c, n};
                    int runs[4] = {0, 1, 2, 3};
                    while (std::next_permutation(runs, runs + 4)) {
                        moved.clear();
                        for (int run : runs)
                            moved.insert(moved.end(), board.begin() + std::ptrdiff_t(cuts[run]),
                                         board.begin() + std::ptrdiff_t(cuts[run + 1]));
                        for (std::size_t k = 0; k < n; ++k)
                            candidate[std::size_t(moved[k])] = int(k);
                        if (const double score = counter.score(candidate); score > best.score + 1e-9)
                            best = {candidate, score};
                    }
                }
        }, asked);
        if (!going)
            return;
        const auto top = std::max_element(bests.begin(), bests.end(),
                                          [](const OrderFound &x, const OrderFound &y) { return x.score < y.score; });
        better = top->score > found.score + 1e-9;
        if (better)
            found = *top;
    }
}

// Under an odd width with columns of two heights, a run of right neighbours reversed where it
// stands reads as the same text under the square with rows and columns exchanged, and keeps its
// heights: a search ends in boards of such runs, each turned alone making things worse. The board
// mirrored turns them all at once; its runs are then put back in place.
void tryMirrored(const std::vector<std::string> &messages, Method method, OrderFound &found,
                 const std::function<bool()> &stop)
{
    PairCounter counter(messages, method);
    OrderFound mirrored = found;
    const int width = int(found.order.size());
    for (int &column : mirrored.order)
        column = width - 1 - column;
    mirrored.score = counter.score(mirrored.order);
    rearrangeRuns(messages, method, mirrored, stop);
    polish(counter, mirrored, stop);
    if (mirrored.score > found.score + 1e-9)
        found = std::move(mirrored);
}

// What settledOrder does, for an order whose score is known.
void settle(const std::vector<std::string> &messages, Method method, OrderFound &found, const std::function<bool()> &stop)
{
    PairCounter counter(messages, method);
    if (found.order.size() % 2 == 0 || counter.longColumns(found.order.size()) == 0)
        return;
    rearrangeRuns(messages, method, found, stop);
    tryMirrored(messages, method, found, stop);
}

OrderFound anneal(PairCounter &counter, int width, int steps, const std::vector<int> &from, std::mt19937 &random,
                  const std::function<bool()> &stop)
{
    OrderFound current;
    const bool going = from.size() == std::size_t(width);
    if (going) {
        current.order = from;
    } else {
        current.order.resize(std::size_t(width));
        std::iota(current.order.begin(), current.order.end(), 0);
        std::shuffle(current.order.begin(), current.order.end(), random);
    }
    current.score = counter.score(current.order);
    OrderFound best = current;
    if (width < 2)
        return best;
    const double hot = startingHeat(going, counter.pairs());
    const double cold = tuning::coldPerPair * double(counter.pairs());
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<int> candidate;
    std::vector<int> board(static_cast<std::size_t>(width));
    for (int s = 0; s < steps; ++s) {
        if ((s & tuning::stopCheckMask) == 0 && stop && stop())
            break;
        const double temperature = hot * std::pow(cold / hot, double(s) / steps);
        candidate = current.order;
        randomMove(candidate, board, counter.longColumns(std::size_t(width)), random);
        const double score = counter.score(candidate);
        const double gain = score - current.score;
        if (gain >= 0 || chance(random) < std::exp(gain / temperature)) {
            current.order.swap(candidate);
            current.score = score;
            if (score > best.score)
                best = current;
        }
    }
    polish(counter, best, stop);
    return best;
}

} // namespace

int stepsFor(int width, std::size_t messages)
{
    return std::max(tuning::leastSteps, tuning::stepsPerSquaredWidth * width * width / int(1 + std::max<std::size_t>(1, messages)));
}

double orderScore(const std::vector<std::string> &messages, const std::vector<int> &order, Method method)
{
    PairCounter counter(messages, method);
    return counter.score(order);
}

double startingHeat(bool goingOn, std::size_t pairs)
{
    // Counted in pair-score units, which grow with the number of pairs.
    return (goingOn ? tuning::goingOnHotShare : 1.0) * tuning::hotPerPair * double(pairs);
}

std::optional<OrderFound> goingOnFrom(const std::vector<std::string> &messages, Method method,
                                      const std::vector<std::optional<OrderFound>> &runs, const std::vector<int> &given,
                                      const Progress &progress, double at)
{
    const OrderFound *best = nullptr;
    for (const auto &run : runs)
        if (run && (!best || run->score > best->score))
            best = &*run;
    if (!best)
        return std::nullopt;
    bool stopped = false;
    const std::function<bool()> stop = [&] { return stopped = stopped || (progress && !progress(at)); };
    OrderFound settled = *best;
    settle(messages, method, settled, stop);
    if (stopped)
        return std::nullopt;
    if (given.size() == settled.order.size()) {
        OrderFound before{given, orderScore(messages, given, method)};
        if (before.score > settled.score)
            return before;
    }
    return settled;
}

std::vector<OrderFound> searchOrders(const std::vector<std::string> &messages, Method method,
                                     const OrderSearch &search, const Progress &progress)
{
    std::vector<std::optional<OrderFound>> runs(std::size_t(search.restarts));
    std::mutex bestLock;
    double bestScore = -1;
    // The runs from first on, each starting from `from` (a random order when empty).
    const auto batch = [&](int first, int count, const std::vector<int> &from, const Progress &part) {
        return runJobs(count, [&](int job, const std::function<bool()> &stop) {
            const int run = first + job;
            PairCounter counter(messages, method);
            std::mt19937 random(search.seed * tuning::orderSeedPrime + std::uint32_t(run));
            const int steps = search.steps > 0 ? search.steps : stepsFor(search.width, messages.size());
            OrderFound found = anneal(counter, search.width, steps, from, random, stop);
            if (stop())
                return;
            if (search.improved) {
                const std::lock_guard lock(bestLock);
                if (found.score > bestScore) {
                    bestScore = found.score;
                    search.improved(found);
                }
            }
            runs[std::size_t(run)] = std::move(found);
        }, part);
    };
    // Half the runs start from random orders, the other half go on from the best of the first half
    // (or the order given, where it scores higher): as many runs reach the true order more often
    // than all from random orders, since the right runs of columns an order holds stay together
    // while the others move, and the fresh half keeps a wrong order given from holding every
    // round. A search of a few runs (the rating of every width) keeps them all side by side, all
    // from the order given if any.
    const int first = search.restarts >= tuning::leastRunsToGoOn ? search.restarts / 2 : search.restarts;
    bool going = batch(0, first, first < search.restarts ? std::vector<int>{} : search.from, partOf(progress, 0, 0.45));
    std::vector<OrderFound> found;
    if (going && first < search.restarts) {
        std::optional<OrderFound> halfway = goingOnFrom(messages, method, runs, search.from, progress, 0.45);
        if (halfway && search.improved && halfway->score > bestScore) {
            bestScore = halfway->score;
            search.improved(*halfway);
        }
        going = halfway && batch(first, search.restarts - first, halfway->order, partOf(progress, 0.5, 0.95));
        if (halfway)
            found.push_back(std::move(*halfway));
    }
    for (auto &run : runs)
        if (run && std::none_of(found.begin(), found.end(), [&](const OrderFound &f) { return f.order == run->order; }))
            found.push_back(std::move(*run));
    std::stable_sort(found.begin(), found.end(), [](const OrderFound &a, const OrderFound &b) { return a.score > b.score; });
    if (going && !found.empty()) {
        // The best of all runs settled once more: a small share of the runs' work.
        std::optional<OrderFound> settled = goingOnFrom(messages, method, {found.front()}, {}, progress, 0.95);
        if (settled && settled->score > found.front().score + 1e-9)
            found.insert(found.begin(), std::move(*settled));
    }
    if (found.size() > search.keep)
        found.resize(search.keep);
    return found;
}

OrderFound settledOrder(const std::vector<std::string> &messages, Method method, const std::vector<int> &order)
{
    OrderFound found{order, orderScore(messages, order, method)};
    settle(messages, method, found, {});
    return found;
}

bool climbToBestNeighbour(std::vector<int> &order, double &score, bool turns,
                          const std::function<double(const std::vector<int> &)> &scoreOf, const std::function<bool()> &stop)
{
    const std::size_t n = order.size();
    const auto stopped = [&] { return stop && stop(); };
    std::vector<int> board, moved, candidate(n), best;
    bool changed = false;
    for (bool better = true; better && !stopped();) {
        best = order;
        double bestScore = score;
        const auto consider = [&](const std::vector<int> &c) {
            if (const double s = scoreOf(c); s > bestScore + 1e-9)
                best = c, bestScore = s;
        };
        // The board's order as a reading order: placesOf is its own inverse.
        const auto considerBoard = [&](const std::vector<int> &b) {
            for (std::size_t c = 0; c < n; ++c)
                candidate[std::size_t(b[c])] = int(c);
            consider(candidate);
        };
        for (std::size_t i = 0; i < n && !stopped(); ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                candidate = order;
                std::swap(candidate[i], candidate[j]);
                consider(candidate);
            }
        board = placesOf(order);
        for (std::size_t from = 0; from < n; ++from)
            for (std::size_t length = 1; from + length <= n && length < n && !stopped(); ++length)
                for (std::size_t to = 0; to + length <= n; ++to) {
                    if (to == from)
                        continue;
                    moved = board;
                    const auto first = moved.begin() + std::ptrdiff_t(from);
                    std::vector<int> run(first, first + std::ptrdiff_t(length));
                    moved.erase(first, first + std::ptrdiff_t(length));
                    moved.insert(moved.begin() + std::ptrdiff_t(to), run.begin(), run.end());
                    considerBoard(moved);
                }
        for (std::size_t i = 0; turns && i < n && !stopped(); ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                moved = board;
                std::reverse(moved.begin() + std::ptrdiff_t(i), moved.begin() + std::ptrdiff_t(j + 1));
                considerBoard(moved);
            }
        better = bestScore > score + 1e-9;
        if (better) {
            order = best;
            score = bestScore;
            changed = true;
        }
    }
    return changed;
}

std::vector<int> placesOf(const std::vector<int> &order)
{
    std::vector<int> places(order.size());
    for (std::size_t t = 0; t < order.size(); ++t)
        places[std::size_t(order[t])] = int(t);
    return places;
}

std::vector<int> withColumnMoved(const std::vector<int> &order, int from, int to)
{
    std::vector<int> places = placesOf(order);
    const int place = places[std::size_t(from)];
    places.erase(places.begin() + from);
    places.insert(places.begin() + to, place);
    std::vector<int> moved(order.size());
    for (std::size_t c = 0; c < places.size(); ++c)
        moved[std::size_t(places[c])] = int(c);
    return moved;
}

std::vector<int> orderOfKeyword(std::string_view keyword)
{
    return transposition::readingOrder(keyword);
}

std::string keywordOfOrder(const std::vector<int> &order)
{
    std::string keyword(order.size(), ' ');
    for (std::size_t t = 0; t < order.size(); ++t)
        keyword[std::size_t(order[t])] = char('A' + t);
    return keyword;
}

} // namespace analysis
