#include "analysis/Solver.h"

#include "analysis/Belonging.h"
#include "analysis/Scoring.h"
#include "analysis/TextClimb.h"
#include "analysis/Tuning.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

std::uint32_t seedOf(const SolveSettings &settings, int round)
{
    return settings.seed + std::uint32_t(round) * tuning::seedPerRound;
}

// The items but those at these places (ascending).
template <typename T>
void eraseAt(std::vector<T> &items, const std::vector<std::size_t> &places)
{
    for (auto i = places.rbegin(); i != places.rend(); ++i)
        items.erase(items.begin() + std::ptrdiff_t(*i));
}

} // namespace

WidthSearched searchWidth(const std::vector<std::string> &messages, Method method, int width, const SolveSettings &settings,
                          int round, const Progress &progress, const std::vector<int> &from)
{
    OrderSearch search = settings.orders;
    search.width = width;
    search.from = from;
    search.seed = seedOf(settings, round);
    const std::vector<std::string> searchedOn = longestUpTo(messages, tuning::orderSearchSymbols);
    search.steps = (search.steps > 0 ? search.steps : stepsFor(width, searchedOn.size())) * (1 + round);
    WatchedProgress watched(progress);
    WidthSearched searched;
    searched.orders = searchOrders(searchedOn, method, search, watched.part(0, 0.6));
    if (watched.stopped() || searched.orders.empty())
        return {};
    // Another key's messages pull the order towards theirs: once the others show it, the search
    // goes on without them, from the order they showed.
    std::vector<std::string> kept = searchedOn;
    searched.setAside = notBelonging(messages, searched.orders.front().order, method);
    if (!searched.setAside.empty()) {
        std::vector<std::string> belonging = messages;
        eraseAt(belonging, searched.setAside);
        kept = longestUpTo(belonging, tuning::orderSearchSymbols);
        search.from = searched.orders.front().order;
        searched.orders = searchOrders(kept, method, search, watched.part(0.6, 0.85));
        if (watched.stopped() || searched.orders.empty())
            return {};
    }
    SolveSettings candidates = settings;
    candidates.seed = search.seed;
    searched.candidates = candidateOrders(kept, method, searched.orders, candidates, watched.part(0.85, 1));
    if (watched.stopped())
        return {};
    return searched;
}

Solver::Solver(std::vector<std::string> messages, Method method, SolveSettings settings)
    : m_messages(std::move(messages))
    , m_method(method)
    , m_settings(std::move(settings))
{
    m_letters = lettersGiven(m_messages);
    for (std::size_t i = 0; i < m_messages.size(); ++i)
        m_given.push_back(i);
    m_best.languagesTried = m_settings.language ? 1 : 2;
    if (m_settings.width > 0) {
        m_ranked = {m_settings.width};
        startRound(0);
    }
}

void Solver::startRound(int round)
{
    m_round = round;
    const std::size_t count = tuning::widthsFirstRound + std::size_t(round) * tuning::widthsMoreEachRound;
    m_widths.assign(m_ranked.begin(), m_ranked.begin() + std::ptrdiff_t(std::min(count, m_ranked.size())));
    m_widthIndex = 0;
    m_phase = m_widths.empty() ? Phase::Finished : Phase::SearchOrders;
    if (m_widths.empty())
        finish(Outcome::NotFound);
}

void Solver::finish(Outcome outcome)
{
    m_phase = Phase::Finished;
    m_best.outcome = outcome;
    m_best.found = outcome == Outcome::Found;
}

// Messages that do not belong leave the run: what was read with them was read partly from another
// key's symbols, so the best reading starts over, and so do the orders kept per width.
void Solver::setAside(const std::vector<std::size_t> &indices)
{
    for (std::size_t i : indices)
        m_best.setAside.push_back(m_given[i]);
    std::sort(m_best.setAside.begin(), m_best.setAside.end());
    eraseAt(m_messages, indices);
    eraseAt(m_given, indices);
    m_letters = lettersGiven(m_messages);
    Solution fresh;
    fresh.languagesTried = m_best.languagesTried;
    fresh.setAside = m_best.setAside;
    m_best = std::move(fresh);
    m_bestOrders.clear();
}

RoundVerdict verdictAfterRound(double score, std::size_t letters, Language language, int languagesTried, int round, int rounds)
{
    // A reading near the line is taken only when a second round, with new seeds and longer
    // searches, found nothing more German: a misled order search can leave the true length
    // without German while a wrong one is fitted to read nearly so.
    const bool reads = readsAs(score, letters, language, languagesTried);
    if (reads && (score >= sureScore(language) || round >= 1))
        return RoundVerdict::Found;
    // More rounds cannot make a short text judgeable.
    if (round + 1 >= rounds || letters < tuning::leastLettersToJudge)
        return reads ? RoundVerdict::Found : RoundVerdict::NotFound;
    return RoundVerdict::NextRound;
}

bool worthClimbingOnText(double score, std::size_t letters, Language language, int languagesTried)
{
    return score < languageLine(letters, language, languagesTried) &&
           score > chanceLine(letters, language, languagesTried) - tuning::textClimbBelowChance;
}

// After a width is done: the next width of the round, else the next round, unless a German
// reading settled it or every round has been tried.
void Solver::nextWidth()
{
    if (++m_widthIndex < m_widths.size()) {
        m_phase = Phase::SearchOrders;
        return;
    }
    switch (verdictAfterRound(m_best.score, m_letters, m_best.language, m_best.languagesTried, m_round, m_settings.rounds)) {
    case RoundVerdict::Found:
        return finish(Outcome::Found);
    case RoundVerdict::NotFound:
        return finish(Outcome::NotFound);
    case RoundVerdict::NextRound:
        return startRound(m_round + 1);
    }
}

bool Solver::step(const Progress &progress)
{
    // The phase's share reported as a share of the whole run.
    bool stopped = false;
    const Progress overall = [&](double s) {
        stopped = stopped || (progress && !progress(share(s)));
        return !stopped;
    };
    switch (m_phase) {
    case Phase::Finished:
        return true;
    case Phase::RateWidths: {
        std::vector<WidthRating> ratings = rateWidths(m_messages, m_method, m_settings.seed, overall);
        if (stopped)
            return false;
        if (ratings.empty()) { // no length the board allows
            finish(Outcome::NotFound);
            return true;
        }
        m_ratings = std::move(ratings);
        m_ranked = likelyWidths(m_ratings, m_ratings.size());
        startRound(0);
        return true;
    }
    case Phase::SearchOrders: {
        const int width = m_widths[m_widthIndex];
        const auto before = m_bestOrders.find(width);
        WidthSearched searched = searchWidth(m_messages, m_method, width, m_settings, m_round, overall,
                                             before == m_bestOrders.end() ? std::vector<int>{} : before->second.order);
        if (stopped)
            return false;
        if (!searched.setAside.empty())
            setAside(searched.setAside); // the orders kept were scored with them
        const auto kept = m_bestOrders.find(width);
        if (!searched.orders.empty() && (kept == m_bestOrders.end() || searched.orders.front().score > kept->second.score))
            m_bestOrders[width] = searched.orders.front();
        m_width = width;
        m_searched = std::move(searched);
        m_candidate = 0;
        m_phase = Phase::SearchSquare;
        if (m_searched.candidates.empty())
            nextWidth();
        return true;
    }
    case Phase::SearchSquare: {
        SquareSearchSettings settings = m_settings.squares;
        settings.seed = seedOf(m_settings, m_round);
        // Once a reading reads as its language, the messages are in that language: other lengths
        // and orders need not be read in the other one too.
        std::optional<Language> settled = m_settings.language;
        if (!settled && readsAs(m_best.score, m_letters, m_best.language, m_best.languagesTried))
            settled = m_best.language;
        SquareFound found = searchSquareIn(m_messages, m_searched.candidates[m_candidate], m_method, settings, settled, overall);
        if (stopped)
            return false;
        // A reading near chance's line or above that does not yet read as its language may be
        // nearly right: a few columns out of place garble it, which its own letters show better
        // than the pairs did.
        if (worthClimbingOnText(found.score, m_letters, found.language, m_best.languagesTried)) {
            found = climbOnText(m_messages, m_method, found, settings, [&] { return !overall(1); });
            if (stopped)
                return false;
        }
        m_square = std::move(found);
        const Language language = m_square.language;
        if (margin(m_square.score, language) > margin(m_best.score, m_best.language)) {
            m_best.width = m_width;
            m_best.order = m_square.order;
            m_best.keyword = keywordOfOrder(m_square.order);
            m_best.square = m_square.square;
            m_best.plaintext = m_square.plaintext;
            m_best.score = m_square.score;
            m_best.language = language;
        }
        if (readsAs(m_square.score, m_letters, language, m_best.languagesTried)) {
            // A language does not come out of a wrong key, unless the text is so short, or the reading
            // so near the line, that a wrong length could be fitted to it: then this length is settled
            // and the others of the round are tried too.
            if (m_letters >= tuning::trustedLetters && m_square.score >= sureScore(language))
                finish(Outcome::Found);
            else
                nextWidth();
        } else if (++m_candidate >= m_searched.candidates.size()) {
            nextWidth();
        }
        return true;
    }
    }
    return true;
}

double Solver::unitsDone() const
{
    // Units of a round: the rating (first round only), then per width one for the order search
    // and one for all its square searches.
    double done = m_round == 0 && m_settings.width == 0 ? 1 : 0;
    done += 2.0 * double(m_widthIndex);
    if (m_phase == Phase::SearchSquare)
        done += 1 + double(m_candidate) / double(std::max<std::size_t>(1, m_searched.candidates.size()));
    if (m_phase == Phase::RateWidths)
        done = 0;
    return done;
}

double Solver::share(double ofPhase) const
{
    if (m_phase == Phase::Finished)
        return 1;
    const bool rating = m_round == 0 && m_settings.width == 0;
    const double widths = double(m_phase == Phase::RateWidths ? tuning::widthsFirstRound : std::max<std::size_t>(1, m_widths.size()));
    const double total = (rating ? 1 : 0) + 2 * widths;
    double unit = 1; // the units the running phase spans
    if (m_phase == Phase::SearchSquare)
        unit = 1.0 / double(std::max<std::size_t>(1, m_searched.candidates.size()));
    const double inRound = std::clamp((unitsDone() + unit * ofPhase) / total, 0.0, 1.0);
    // The first round fills [0, 0.8), round r >= 1 fills [1 - 0.2 / 2^(r-1), 1 - 0.2 / 2^r).
    const double from = m_round == 0 ? 0 : 1 - 0.2 / std::pow(2.0, m_round - 1);
    const double span = m_round == 0 ? 0.8 : 0.2 / std::pow(2.0, m_round);
    return from + span * inRound;
}

Solution solve(const std::vector<std::string> &messages, Method method, const SolveSettings &settings, const Progress &progress)
{
    Solver solver(messages, method, settings);
    while (solver.phase() != Solver::Phase::Finished)
        if (!solver.step(progress)) {
            Solution stopped = solver.best();
            stopped.outcome = Outcome::Stopped;
            stopped.found = false;
            return stopped;
        }
    return solver.best();
}

} // namespace analysis
