#include "analysis/Attack.h"

#include "analysis/Scoring.h"

namespace analysis {

Attack::Attack(const AnalysisModel &model, std::function<void(const OrderFound &)> improved)
    : m_messages(model.read().messages)
    , m_method(model.read().method)
    , m_width(model.settings().width)
    , m_crib(model.crib())
{
    if (!m_crib.empty()) {
        m_cribLanguage = model.settings().language.value_or(languageOfText(m_crib));
        return;
    }
    SolveSettings settings = model.solveSettings();
    settings.orders.improved = std::move(improved);
    m_solver = std::make_unique<Solver>(m_messages, m_method, settings);
}

Attack::Phase Attack::phase() const
{
    if (!m_solver)
        return m_fromCrib ? Phase::Finished : Phase::FromCrib;
    switch (m_solver->phase()) {
    case Solver::Phase::RateWidths: return Phase::RateWidths;
    case Solver::Phase::SearchOrders: return Phase::SearchOrders;
    case Solver::Phase::SearchSquare: return Phase::SearchSquare;
    case Solver::Phase::Finished: break;
    }
    return Phase::Finished;
}

bool Attack::step(const Progress &progress)
{
    if (m_solver)
        return m_solver->step(progress);
    if (m_fromCrib)
        return true;
    Solution solved = solveWithCrib(m_messages, m_crib, m_method, m_width, m_cribLanguage, progress);
    if (solved.outcome == Outcome::Stopped)
        return false;
    m_fromCrib = std::move(solved);
    return true;
}

Solution Attack::best() const
{
    if (m_solver)
        return m_solver->best();
    if (m_fromCrib)
        return *m_fromCrib;
    Solution none;
    none.language = m_cribLanguage;
    return none;
}

Solution Attack::stopped(Outcome outcome) const
{
    Solution s = best();
    s.outcome = outcome;
    s.found = false;
    return s;
}

} // namespace analysis
