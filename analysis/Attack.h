#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/Solver.h"

#include <functional>
#include <memory>
#include <optional>

// The whole attack as "Alles automatisch" and --analyse both run it, under the settings of one
// analysis model: from the known plaintext where there is one, else the solver's steps. The
// window runs one step at a time and shows what each left; the command line runs it to its end.
namespace analysis {

class Attack {
public:
    enum class Phase { FromCrib, RateWidths, SearchOrders, SearchSquare, Finished };

    // The model's messages and settings as they are now (checked by the model beforehand);
    // improved hears of every better order the order searches find, on their threads.
    explicit Attack(const AnalysisModel &model, std::function<void(const OrderFound &)> improved = {});

    Phase phase() const;
    bool fromCrib() const { return !m_solver; }
    // Runs the step that is due. False when progress said stop; the same step is due again.
    bool step(const Progress &progress = {});
    // The best result so far; once finished, with how the attack ended. A stopped attack's best
    // as its outcome says (Stopped or TimeUp), never found.
    Solution best() const;
    Solution stopped(Outcome outcome) const;
    // The solver's steps in detail; none when the attack goes from the known plaintext.
    const Solver *solver() const { return m_solver.get(); }

private:
    std::vector<std::string> m_messages;
    Method m_method;
    int m_width;
    std::string m_crib;
    Language m_cribLanguage = Language::German;
    std::unique_ptr<Solver> m_solver;
    std::optional<Solution> m_fromCrib;
};

} // namespace analysis
