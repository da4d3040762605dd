#include "analysis/TelegramStats.h"

#include "analysis/LanguageStats.h"
#include "analysis/TelegramReadings.h"
#include "analysis/Tuning.h"

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace analysis {

namespace {

struct Learned {
    std::vector<float> table;
    double unseen = 0;
};

// A quadgram's share is that of each of its numbers: a tenth of the whole per digit, as the
// fortunes' statistics count it.
double digitShare(std::size_t index)
{
    double share = 1;
    for (int k = 0; k < 4; ++k, index /= quadgramSymbols)
        if (index % quadgramSymbols == std::size_t(digitSymbol))
            share /= 10;
    return share;
}

std::vector<double> readingCounts(const std::string &heldOut, double &total)
{
    std::vector<double> counts(quadgramCount, 0);
    total = 0;
    for (std::size_t r = 0; r < telegramReadingCount; ++r) {
        if (heldOut == telegramReadings[r].key)
            continue;
        std::size_t index = 0, run = 0;
        for (const char c : std::string_view(telegramReadings[r].text)) {
            const int symbol = quadgramSymbol(c);
            if (symbol < 0) { // a letter not read: no quadgram across it
                run = 0;
                continue;
            }
            index = (index * quadgramSymbols + std::size_t(symbol)) % quadgramCount;
            if (++run >= 4)
                ++counts[index], ++total;
        }
    }
    return counts;
}

Learned learn(const std::string &heldOut)
{
    const LanguageStats &prose = germanStats;
    std::vector<double> share(quadgramCount, std::pow(10.0, double(prose.unseenQuadgram)));
    for (std::size_t i = 0; i < prose.quadgramsKept; ++i)
        share[prose.quadgrams[i].index] = std::pow(10.0, double(prose.quadgrams[i].logShare));
    double total = 0;
    const std::vector<double> counts = readingCounts(heldOut, total);
    const double w = tuning::telegramWeight, whole = 1 + w;
    Learned learned;
    learned.table.resize(quadgramCount);
    for (std::size_t q = 0; q < quadgramCount; ++q) {
        const double telegram = total > 0 ? counts[q] / total * digitShare(q) : 0;
        learned.table[q] = float(std::log10((share[q] + w * telegram) / whole));
    }
    learned.unseen = double(prose.unseenQuadgram) - std::log10(whole);
    return learned;
}

std::mutex made;
std::map<std::string, std::unique_ptr<Learned>> tables; // kept: a running search may hold one
std::atomic<const Learned *> current{nullptr};

const Learned &madeFor(const std::string &key)
{
    std::lock_guard lock(made);
    std::unique_ptr<Learned> &slot = tables[key];
    if (!slot)
        slot = std::make_unique<Learned>(learn(key));
    return *slot;
}

const Learned &now()
{
    if (const Learned *l = current.load(std::memory_order_acquire))
        return *l;
    const Learned &all = madeFor({});
    const Learned *none = nullptr;
    current.compare_exchange_strong(none, &all, std::memory_order_acq_rel);
    return *current.load(std::memory_order_acquire);
}

} // namespace

const std::vector<float> &germanQuadgrams()
{
    return now().table;
}

double germanUnseen()
{
    return now().unseen;
}

void learnWithout(const std::string &key)
{
    current.store(&madeFor(key), std::memory_order_release);
}

} // namespace analysis
