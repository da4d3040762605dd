#pragma once

#include "analysis/Parallel.h"
#include "analysis/Tuning.h"
#include "cipher/Method.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The column order: which column of the board was read out first, second, … . Undoing the
// transposition with the right order lets the symbols pair up as the square wrote them, so the
// pairs are spread as unevenly as the letters of a language; a wrong order throws them together.
namespace analysis {

struct OrderFound {
    std::vector<int> order; // order[t]: the board column read t-th
    double score = 0;       // pairScore summed over every message
};

struct OrderSearch {
    int width = 0;          // the key length
    std::uint32_t seed = 1;
    int restarts = tuning::orderRestarts; // independent runs, spread over every core
    int steps = 0;          // changes tried per run; 0: as many as the width and the messages need
    std::size_t keep = 8;   // best distinct orders returned
    // An order found before, for a later search to go on from: half the runs start from random
    // orders, the other half, less hot, from the best of them or from this order where it scores
    // higher, so no search ends below it. Empty: the second half go on from the first's best.
    // With fewer than tuning::leastRunsToGoOn runs, every run starts here (or at random).
    std::vector<int> from;
    // Called (from a worker thread, one call at a time) whenever a finished run beats every run
    // before it, so that a window can show the best order while the search goes on.
    std::function<void(const OrderFound &)> improved;
};

// The changes a run tries by default: wide boards have many more orders, and several messages
// make the right one stand out sooner.
int stepsFor(int width, std::size_t messages);

// The pair score of every message undone with this order.
double orderScore(const std::vector<std::string> &messages, const std::vector<int> &order, Method method);

// Simulated annealing over column orders (swapping two columns, moving a run of columns,
// reversing a run), half the runs from random orders, half going on from the best of those (or
// the order given); the best distinct orders, best first. The same settings and seed give the same
// orders. Empty when cancelled before any run ended.
std::vector<OrderFound> searchOrders(const std::vector<std::string> &messages, Method method,
                                     const OrderSearch &search, const Progress &progress = {});

// The temperature a run starts at, in pair-score units over so many pairs: a run going on from an
// order found before starts cooler than a fresh one, so the runs of right columns it holds stay.
double startingHeat(bool goingOn, std::size_t pairs);

// Where the runs that go on start: the best of the runs before, settled once more (see
// settledOrder), or the order given where it scores higher. None when no run ended or progress
// said stop (asked at the share at).
std::optional<OrderFound> goingOnFrom(const std::vector<std::string> &messages, Method method,
                                      const std::vector<std::optional<OrderFound>> &runs, const std::vector<int> &given,
                                      const Progress &progress = {}, double at = 0);

// An order as the search leaves its best: under an odd width with columns of two heights, the
// board cut into four runs laid in every order, and the board mirrored with its runs put back in
// place, each kept where it scores higher. Unchanged otherwise.
OrderFound settledOrder(const std::vector<std::string> &messages, Method method, const std::vector<int> &order);

// From an order, the best single change again and again until none scores higher: every swap of
// two columns, every move of a run of board columns elsewhere and, with turns, every run of board
// columns turned. True when the order changed; score is the order's and follows it.
bool climbToBestNeighbour(std::vector<int> &order, double &score, bool turns,
                          const std::function<double(const std::vector<int> &)> &scoreOf, const std::function<bool()> &stop);

// Where each column is read: places[c] is the turn of the board column c in the reading order.
std::vector<int> placesOf(const std::vector<int> &order);
// The order after the board column standing at from is put at to (the columns between shift).
std::vector<int> withColumnMoved(const std::vector<int> &order, int from, int to);

// The reading order a keyword gives, as the board reads it: by character, equal ones left to right.
std::vector<int> orderOfKeyword(std::string_view keyword);
// A keyword of capitals that gives this order: the place of each column in the reading order
// as a letter (A first), so the keyword reads the order directly.
std::string keywordOfOrder(const std::vector<int> &order);

} // namespace analysis
