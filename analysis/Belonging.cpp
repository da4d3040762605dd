#include "analysis/Belonging.h"

#include "analysis/Scoring.h"
#include "analysis/Tuning.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace analysis {

namespace {

double pairScoreOf(const std::string &rows, Method method)
{
    return pairScore(pairCounts({rows}, method));
}

} // namespace

double pairFit(const std::string &message, const std::vector<int> &order, Method method)
{
    const double score = pairScoreOf(rowsOf(message, order), method);
    std::mt19937 random(std::uint32_t(message.size()));
    std::string shuffled = message;
    double sum = 0, squares = 0;
    for (int i = 0; i < tuning::belongingShuffles; ++i) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const double s = pairScoreOf(shuffled, method);
        sum += s;
        squares += s * s;
    }
    const double n = tuning::belongingShuffles;
    const double mean = sum / n;
    const double spread = std::sqrt(std::max(squares / n - mean * mean, 0.0));
    return spread > 0 ? (score - mean) / spread : 0;
}

std::vector<std::size_t> notBelonging(const std::vector<std::string> &messages, const std::vector<int> &order, Method method)
{
    // Of two, either may be the one fitted by chance.
    if (messages.size() < 3)
        return {};
    std::vector<double> fits;
    for (const std::string &m : messages)
        fits.push_back(pairFit(m, order, method));
    // Most of the batch must fit beyond doubt: a search at a wrong length, fitted to every message,
    // lifts one or two of them high by chance (seen: seven of the 32 whole messages of 10 to 12
    // November set aside at a wrong length, where one alone was the test).
    std::vector<double> sorted = fits;
    std::sort(sorted.begin(), sorted.end());
    if (sorted[sorted.size() / 2] < tuning::belongingSure)
        return {};
    std::vector<std::size_t> foreign;
    for (std::size_t i = 0; i < fits.size(); ++i)
        if (fits[i] < tuning::belongingAtMost && lettersGiven(std::vector<std::string>{messages[i]}) >= tuning::belongingLeastLetters)
            foreign.push_back(i);
    // Where many fit no better than chance, the order is not yet the key's: a search fitted to
    // every message at a wrong length lifts one of them high by chance.
    if (foreign.size() * tuning::belongingShare > messages.size() + tuning::belongingShare - 1)
        return {};
    return foreign;
}

} // namespace analysis
