#pragma once

#include "analysis/Analysis.h"
#include "analysis/Tuning.h"

#include <map>
#include <string>
#include <vector>

// The attack without the keys as one strategy, step by step: the key lengths rated, then per
// likely length the column order searched and the square searched on its likeliest orders (in
// the language given, or in German and English), until a text reads as its language. While
// nothing does, later rounds take more lengths, new seeds and longer searches. A message an order
// search sets aside as not belonging leaves the run (best().setAside). The command line runs it
// to the end; the window runs one step at a time and shows what each step left.
namespace analysis {

// The column order of one width: the search's best orders, and the orders worth a square search
// (under an even width the likeliest arrangements of their blocks). Empty when stopped.
// The order is searched on the longest messages up to tuning::orderSearchSymbols. Messages whose
// pairs do not fit the order found (notBelonging) are set aside and the order searched again
// without them: both lists are of the messages kept.
struct WidthSearched {
    std::vector<OrderFound> orders;
    std::vector<std::vector<int>> candidates;
    std::vector<std::size_t> setAside; // indices into the messages searched, ascending
};
// A later round goes on from the best order a round before found at that width (from), if any.
WidthSearched searchWidth(const std::vector<std::string> &messages, Method method, int width, const SolveSettings &settings,
                          int round, const Progress &progress = {}, const std::vector<int> &from = {});

// What the best reading of a round decides once every length of the round is tried: it is taken,
// another round (new seeds, longer searches) is due, or the run ends without one.
enum class RoundVerdict { Found, NextRound, NotFound };
RoundVerdict verdictAfterRound(double score, std::size_t letters, Language language, int languagesTried, int round, int rounds);

// Whether a square search's reading is climbed on its own text: it does not yet read as its
// language's prose (languageLine), but lies above chance's line or less than
// tuning::textClimbBelowChance below it.
bool worthClimbingOnText(double score, std::size_t letters, Language language, int languagesTried);

class Solver {
public:
    enum class Phase { RateWidths, SearchOrders, SearchSquare, Finished };

    Solver(std::vector<std::string> messages, Method method, SolveSettings settings);

    Phase phase() const { return m_phase; }
    // Runs the phase that is due. False when progress said stop: nothing of that phase is kept,
    // and the same phase is due again.
    bool step(const Progress &progress = {});

    // What the steps left.
    const std::vector<WidthRating> &ratings() const { return m_ratings; }
    int round() const { return m_round; }
    int width() const { return m_width; }                        // of the orders searched last
    int widthDue() const { return m_phase == Phase::SearchOrders ? m_widths[m_widthIndex] : m_width; }
    const WidthSearched &searched() const { return m_searched; } // at that width
    std::size_t candidate() const { return m_candidate; }        // the order the last square search took
    const SquareFound &square() const { return m_square; }       // what it found
    const Solution &best() const { return m_best; }              // the best reading so far
    std::size_t letters() const { return m_letters; } // of the messages not set aside

    // The whole run as one share: the first round fills most of it, each later round half of what
    // is left, so it never reaches 1 before the end.
    double share(double ofPhase) const;

private:
    void startRound(int round);
    void nextWidth();
    void finish(Outcome outcome);
    void setAside(const std::vector<std::size_t> &indices);
    double unitsDone() const;

    std::vector<std::string> m_messages;
    std::vector<std::size_t> m_given; // each message's index among those given
    Method m_method;
    SolveSettings m_settings;
    std::size_t m_letters = 0;
    Phase m_phase = Phase::RateWidths;
    std::vector<WidthRating> m_ratings;
    std::vector<int> m_ranked; // the widths, likeliest first
    int m_round = 0;
    std::vector<int> m_widths; // this round's
    std::size_t m_widthIndex = 0;
    int m_width = 0;
    WidthSearched m_searched;
    std::map<int, OrderFound> m_bestOrders; // per width, the best order of every round so far
    std::size_t m_candidate = 0;
    SquareFound m_square;
    Solution m_best;
};

} // namespace analysis
