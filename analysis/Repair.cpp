#include "analysis/Repair.h"

#include "analysis/ColumnFit.h"
#include "analysis/ColumnShifts.h"
#include "analysis/Scoring.h"
#include "analysis/Tuning.h"
#include "cipher/PeriodKeys.h"
#include "cipher/SquareLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <random>
#include <string_view>
#include <tuple>

namespace analysis {

namespace {

using transcription::UnknownSymbol;

struct Candidate {
    std::vector<RepairEdit> edits;
    double rank = -99; // the quadgram sum less what the edits cost in likelihood
    std::string plaintext;
};

// Ties go to the edits nearer the start, so that the same message always gives the same list,
// whichever thread found what first.
bool ranksHigher(const Candidate &a, const Candidate &b)
{
    if (a.rank != b.rank)
        return a.rank > b.rank;
    const auto key = [](const RepairEdit &e) { return std::tuple(e.position, int(e.kind), e.count); };
    return std::lexicographical_compare(a.edits.begin(), a.edits.end(), b.edits.begin(), b.edits.end(),
                                        [&](const RepairEdit &x, const RepairEdit &y) { return key(x) < key(y); });
}

bool byPosition(const RepairEdit &a, const RepairEdit &b)
{
    return a.position < b.position;
}

// Groups the radio sent twice: a group, or two, the same as the one or two just before.
void addDoubledGroups(const transcription::Reading &message, std::vector<RepairEdit> &edits)
{
    const std::vector<std::size_t> &starts = message.groupStarts;
    const std::string &s = message.symbols;
    const auto groupEnd = [&](std::size_t g) { return g + 1 < starts.size() ? starts[g + 1] : s.size(); };
    for (std::size_t span = 1; span <= 2; ++span)
        for (std::size_t g = span; g + span <= starts.size(); ++g) {
            const std::size_t before = starts[g - span], at = starts[g], end = groupEnd(g + span - 1);
            if (end - at == at - before && s.compare(before, at - before, s, at, end - at) == 0)
                edits.push_back({RepairEdit::Kind::Doubled, at, end - at});
        }
}

std::vector<RepairEdit> singleEdits(const transcription::Reading &message)
{
    const std::size_t n = message.symbols.size();
    std::vector<RepairEdit> edits;
    addDoubledGroups(message, edits);
    for (std::size_t p = 0; p <= n; ++p)
        for (std::size_t c = 1; c <= tuning::repairMostSymbols; ++c) {
            edits.push_back({RepairEdit::Kind::Lost, p, c});
            if (p + c <= n)
                edits.push_back({RepairEdit::Kind::Extra, p, c});
        }
    return edits;
}

// Whole groups lost without a mark, in one block between two groups or in two blocks.
std::vector<std::vector<RepairEdit>> lostGroups(const transcription::Reading &message, std::optional<std::size_t> announced)
{
    const std::size_t received = message.symbols.size();
    const std::vector<std::size_t> counts = lostGroupCounts(received, announced);
    std::vector<std::size_t> gaps = message.groupStarts;
    gaps.push_back(received);
    std::vector<std::vector<RepairEdit>> found;
    for (std::size_t count : counts)
        for (std::size_t a = 0; a < gaps.size(); ++a) {
            found.push_back({{RepairEdit::Kind::Lost, gaps[a], count}});
            for (std::size_t first = tuning::repairGroup; first < count; first += tuning::repairGroup)
                for (std::size_t b = a + 1; b < gaps.size(); ++b)
                    found.push_back({{RepairEdit::Kind::Lost, gaps[a], first}, {RepairEdit::Kind::Lost, gaps[b], count - first}});
        }
    return found;
}

bool isWholeGroups(const RepairEdit &e, const std::vector<std::size_t> &groupStarts, std::size_t length)
{
    return e.kind == RepairEdit::Kind::Lost && e.count % tuning::repairGroup == 0
        && (e.position == length || std::binary_search(groupStarts.begin(), groupStarts.end(), e.position));
}

// Symbols taken out that repeat those just before them were sent twice, the commonest fault,
// wherever the search put the cut: a group's length at least, or a group found sent twice.
std::vector<RepairEdit> repeatsSentTwice(std::vector<RepairEdit> edits, const std::string &symbols)
{
    for (RepairEdit &e : edits) {
        if (e.kind == RepairEdit::Kind::Lost)
            continue;
        const bool repeats = e.position >= e.count && e.position + e.count <= symbols.size()
            && symbols.compare(e.position - e.count, e.count, symbols, e.position, e.count) == 0;
        const bool longEnough = e.count >= tuning::repairGroup || e.kind == RepairEdit::Kind::Doubled;
        e.kind = repeats && longEnough ? RepairEdit::Kind::Doubled : RepairEdit::Kind::Extra;
    }
    return edits;
}

double cost(const RepairEdit &e, const std::vector<std::size_t> &groupStarts, std::size_t length)
{
    if (e.kind == RepairEdit::Kind::Doubled)
        return tuning::repairDoubledCost;
    const bool atBoundary = e.position == length
        || std::binary_search(groupStarts.begin(), groupStarts.end(), e.position);
    return (atBoundary ? tuning::repairBoundaryCost : tuning::repairWithinGroupCost)
        + tuning::repairSymbolCost * double(e.count);
}

// Reads a plaintext in a language: fills its unknown letters, quickly one by one or exactly all
// together, and sums its quadgrams.
class Reader {
    static constexpr std::size_t MostStates = 256; // of a step of the exact fill

public:
    explicit Reader(Language language)
        : m_table(quadgramTable(language).data())
        , m_unseen(float(unseenQuadgram(language)))
    {
    }

    float quadgram(const std::string &t, std::size_t i) const
    {
        std::size_t index = 0;
        for (std::size_t k = i; k < i + 4; ++k) {
            const int symbol = quadgramSymbol(t[k]);
            if (symbol < 0 || symbol == digitSymbol) // a number stands between words, as sum() reads it
                return m_unseen;
            index = index * quadgramSymbols + std::size_t(symbol);
        }
        return m_table[index];
    }

    float around(const std::string &t, std::size_t at) const
    {
        float sum = 0;
        const std::size_t from = at >= 3 ? at - 3 : 0;
        for (std::size_t i = from; i <= at && i + 4 <= t.size(); ++i)
            sum += quadgram(t, i);
        return sum;
    }

    // Each unknown letter in turn, twice over, as the quadgrams around it like it best: quick
    // enough for the thousands of candidates a search ranks.
    void fillEach(std::string &text, const std::vector<const std::string *> &choices) const
    {
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (!choices[i])
                    continue;
                const std::string &options = *choices[i];
                char best = options.front();
                float bestSum = -1e9f;
                for (char c : options) {
                    text[i] = c;
                    if (const float s = around(text, i); s > bestSum)
                        bestSum = s, best = c;
                }
                text[i] = best;
            }
    }

    // Every unknown letter at once, for the few readings a search ends with: the sequence of
    // candidates whose quadgrams, read as sum() reads them, add up highest; a dynamic program over
    // the message whose state is the last three letters, so that half-lost letters side by side
    // are chosen together.
    void fillTogether(std::string &text, const std::vector<const std::string *> &choices) const
    {
        struct Node {
            std::uint32_t key; // last three letters in base 27, times 4, plus how many letters so far (up to 3)
            double score;
            std::int32_t from; // node of the step before, in nodes
            char letter;
        };
        constexpr std::uint32_t Three = quadgramSymbols * quadgramSymbols * quadgramSymbols;
        // One array of every step's states, kept between calls: the search runs it thousands of times.
        thread_local std::vector<std::int32_t> slot(std::size_t(Three) * 4, -1);
        thread_local std::vector<Node> nodes;
        nodes.clear();
        nodes.push_back({0, 0.0, -1, 0});
        std::size_t before = 0, after = 1; // the states of the step before
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::string_view options = choices[i] ? std::string_view(*choices[i]) : std::string_view(&text[i], 1);
            const std::size_t begin = nodes.size();
            for (std::size_t n = before; n < after; ++n) {
                const Node prev = nodes[n];
                const std::uint32_t three = prev.key / 4, seen = prev.key % 4;
                for (const char c : options) {
                    std::uint32_t key = prev.key;
                    double gain = 0;
                    if (c == 'X' || (c >= '0' && c <= '9')) {
                        gain = tuning::repairBetweenWords;
                    } else if (c >= 'A' && c <= 'Z') {
                        const std::uint32_t four = three * quadgramSymbols + std::uint32_t(c - 'A');
                        gain = seen == 3 ? double(m_table[four]) : 0.0;
                        key = (four % Three) * 4 + std::min<std::uint32_t>(seen + 1, 3);
                    } else {
                        gain = m_unseen;
                        key = ((three * quadgramSymbols) % Three) * 4;
                    }
                    const Node next{key, prev.score + gain, std::int32_t(n), c};
                    std::int32_t &at = slot[key];
                    if (at < 0) {
                        at = std::int32_t(nodes.size());
                        nodes.push_back(next);
                    } else if (next.score > nodes[std::size_t(at)].score) {
                        nodes[std::size_t(at)] = next;
                    }
                }
            }
            for (std::size_t n = begin; n < nodes.size(); ++n)
                slot[nodes[n].key] = -1;
            // Long runs of letters known by nothing would grow the states past use: the best stay.
            if (nodes.size() - begin > MostStates) {
                std::nth_element(nodes.begin() + std::ptrdiff_t(begin), nodes.begin() + std::ptrdiff_t(begin + MostStates),
                                 nodes.end(), [](const Node &x, const Node &y) { return x.score > y.score; });
                nodes.resize(begin + MostStates);
            }
            before = begin, after = nodes.size();
        }
        std::size_t best = before;
        for (std::size_t n = before + 1; n < after; ++n)
            if (nodes[n].score > nodes[best].score)
                best = n;
        for (std::size_t i = text.size(); i-- > 0;) {
            text[i] = nodes[best].letter;
            best = std::size_t(nodes[best].from);
        }
    }

    struct Sum {
        double sum = 0;
        std::size_t quadgrams = 0;
    };

    // The quadgram sum of the text read as the clerks of 1918 wrote: an X (their full stop) and a
    // number stand between words, so the quadgrams pass over them as over the blanks of the
    // language's text, and each counts as a rare quadgram of its own. A letter filled in is the
    // likeliest, not a reading: a quadgram with one counts no better than ordinary text, so that
    // an edit gains nothing by making good letters unknown.
    Sum sum(const std::string &t, const std::vector<const std::string *> &choices, bool capFilled = true) const
    {
        Sum s;
        std::size_t index = 0, seen = 0, filledSince = 4;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            if (c == 'X' || (c >= '0' && c <= '9')) {
                s.sum += tuning::repairBetweenWords;
                ++s.quadgrams;
                continue;
            }
            filledSince = choices[i] ? 0 : filledSince + 1;
            const bool letter = c >= 'A' && c <= 'Z';
            index = (index * quadgramSymbols + (letter ? std::size_t(c - 'A') : 0)) % quadgramCount;
            seen = letter ? seen + 1 : 0;
            if (seen < 4 && letter)
                continue;
            const float q = letter ? m_table[index] : m_unseen;
            s.sum += capFilled && filledSince < 4 ? std::min(q, float(tuning::repairFilledQuadgram)) : q;
            ++s.quadgrams;
        }
        return s;
    }

    double unseen() const { return m_unseen; }

private:
    const float *m_table;
    float m_unseen;
};

// What a cell or a pair of unknown symbols may stand for.
struct Choices {
    std::string missing;          // the characters of the alphabet on no known cell
    std::vector<std::string> row; // per row letter: its known cells and the missing ones if it has unknown cells
    std::vector<std::string> column;
    std::string any;              // every character
    std::array<int, 256> symbol;  // the row or column of each symbol letter, -1 for others

    Choices(const std::string &square, Method method)
    {
        symbol.fill(-1);
        const std::string_view letters = square::symbolLetters(method);
        for (std::size_t i = 0; i < letters.size(); ++i)
            symbol[static_cast<unsigned char>(letters[i])] = int(i);
        const std::size_t side = square::symbolLetters(method).size();
        const std::string alphabet = square::plainAlphabet(method, FillDirection::AtoZ);
        for (char c : alphabet)
            if (square.find(c) == std::string::npos)
                missing += c;
        row.assign(side, {}), column.assign(side, {});
        for (std::size_t cell = 0; cell < square.size(); ++cell) {
            const char c = square[cell];
            std::string &r = row[cell / side], &k = column[cell % side];
            if (c == periodkeys::UnknownCell) {
                if (r.find(missing) == std::string::npos)
                    r += missing;
                if (k.find(missing) == std::string::npos)
                    k += missing;
            } else
                r += c, k += c;
        }
        any = alphabet;
    }
};

struct Evaluated {
    Repaired read;
    std::size_t quadgrams = 0;
};

// The filled letters whose best other candidate, the rest kept, leaves the text nearly as likely.
std::vector<std::pair<std::size_t, char>> closeSeconds(const std::string &text, const std::vector<const std::string *> &options,
                                                       const Reader &reader)
{
    std::vector<std::pair<std::size_t, char>> close;
    const double chosen = reader.sum(text, options, false).sum;
    std::string other = text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!options[i])
            continue;
        double best = -1e18;
        char second = 0;
        for (char c : *options[i]) {
            if (c == text[i])
                continue;
            other[i] = c;
            if (const double s = reader.sum(other, options, false).sum; s > best)
                best = s, second = c;
        }
        other[i] = text[i];
        if (second && chosen - best <= tuning::repairCloseSecond)
            close.emplace_back(i, second);
    }
    return close;
}

// How a candidate is read: quickly, for ranking the many; exactly, for ranking the few it ends
// with; exactly and with the close second candidates of its filled letters, for those shown.
enum class Reading { Quick, Exact, Shown };

Evaluated evaluate(const std::string &symbols, const std::vector<int> &order, const std::string &square, Method method,
                  const Reader &reader, const Choices &choices, Reading how = Reading::Quick)
{
    const std::size_t side = square::symbolLetters(method).size();
    const std::string rows = rowsOf(symbols, order);
    std::string text;
    std::vector<const std::string *> options; // what each unknown letter may be; none for a letter read
    options.reserve(rows.size() / 2);
    text.reserve(rows.size() / 2);
    bool anyUnknown = false;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        const int r = choices.symbol[static_cast<unsigned char>(rows[i])];
        const int c = choices.symbol[static_cast<unsigned char>(rows[i + 1])];
        const std::string *choice = nullptr;
        char known = 0;
        if (r >= 0 && c >= 0) {
            known = square[std::size_t(r) * side + std::size_t(c)];
            if (known == periodkeys::UnknownCell)
                known = 0, choice = &choices.missing;
        } else if (r >= 0)
            choice = &choices.row[std::size_t(r)];
        else if (c >= 0)
            choice = &choices.column[std::size_t(c)];
        else
            choice = &choices.any;
        if (choice && choice->empty())
            choice = nullptr;
        anyUnknown = anyUnknown || known == 0;
        text += known == 0 ? periodkeys::UnknownCell : known;
        options.push_back(choice);
    }
    if (anyUnknown && how != Reading::Quick)
        reader.fillTogether(text, options);
    else if (anyUnknown)
        reader.fillEach(text, options);
    Repaired read;
    read.symbols = symbols;
    const Reader::Sum sum = reader.sum(text, options);
    read.score = sum.quadgrams == 0 ? reader.unseen() : sum.sum / double(sum.quadgrams);
    if (how == Reading::Shown)
        read.closeSeconds = closeSeconds(text, options, reader);
    read.filled.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        read.filled[i] = options[i] != nullptr;
        if (options[i])
            text[i] = char(std::tolower(static_cast<unsigned char>(text[i])));
    }
    read.plaintext = std::move(text);
    return {std::move(read), sum.quadgrams};
}

// The best candidates of one job, kept short as they come.
class Shortlist {
public:
    explicit Shortlist(std::size_t size)
        : m_size(size)
    {
    }
    void offer(Candidate c)
    {
        m_all.push_back(std::move(c));
        if (m_all.size() >= 4 * m_size)
            trim();
    }
    std::vector<Candidate> take()
    {
        trim();
        return std::move(m_all);
    }

private:
    void trim()
    {
        const auto keep = std::min(m_size, m_all.size());
        std::partial_sort(m_all.begin(), m_all.begin() + std::ptrdiff_t(keep), m_all.end(), ranksHigher);
        m_all.resize(keep);
    }
    std::size_t m_size;
    std::vector<Candidate> m_all;
};

// The reading's quadgram sum as if it had as many quadgrams as the message as received: each
// quadgram an edit took away or added counts as ordinary text, so that taking symbols out gains
// nothing by itself and putting some in loses nothing.
double rankSum(const Evaluated &e, std::size_t baseQuadgrams)
{
    return e.read.score * double(e.quadgrams) + (double(baseQuadgrams) - double(e.quadgrams)) * tuning::repairFilledQuadgram;
}

// The candidates ranked, each plaintext once.
std::vector<Candidate> distinctBest(std::vector<Candidate> all, std::size_t count)
{
    std::sort(all.begin(), all.end(), ranksHigher);
    std::vector<Candidate> best;
    for (Candidate &c : all) {
        if (best.size() >= count)
            break;
        const bool seen = std::any_of(best.begin(), best.end(), [&](const Candidate &b) { return b.plaintext == c.plaintext; });
        if (!seen)
            best.push_back(std::move(c));
    }
    return best;
}

} // namespace

std::vector<std::size_t> lostGroupCounts(std::size_t received, std::optional<std::size_t> announced)
{
    if (announced && *announced > received && (*announced - received) % tuning::repairGroup == 0)
        return {*announced - received};
    std::vector<std::size_t> counts;
    for (std::size_t groups = 1; groups <= tuning::repairMostLostGroups; ++groups)
        counts.push_back(groups * tuning::repairGroup);
    return counts;
}

Repaired readWithKey(const std::string &symbols, const std::vector<int> &order, const std::string &square,
                     Method method, Language language)
{
    const Reader reader(language);
    Repaired read = evaluate(symbols, order, square, method, reader, Choices(square, method), Reading::Shown).read;
    read.reads = read.score >= tuning::repairReadsScore;
    return read;
}

bool readsWithKey(const std::string &symbols, const std::vector<int> &order, const std::string &square, Method method,
                  std::optional<Language> language)
{
    for (Language l : {Language::German, Language::English})
        if ((!language || *language == l) && readWithKey(symbols, order, square, method, l).reads)
            return true;
    return false;
}

namespace {

// The repairs of one message, ranked, without a verdict; empty when stopped.
std::vector<Repaired> searchRepairs(const transcription::Reading &message, const std::vector<int> &order,
                                    const std::string &square, Method method, const RepairSettings &settings,
                                    const Progress &progress)
{
    const Reader reader(settings.language);
    const Choices choices(square, method);
    const std::string &original = message.symbols;
    const std::vector<RepairEdit> singles = singleEdits(message);
    const std::size_t baseQuadgrams = evaluate(original, order, square, method, reader, choices).quadgrams;
    const auto tryEdits = [&](std::vector<RepairEdit> edits, Reading how = Reading::Quick) {
        edits = repeatsSentTwice(std::move(edits), original);
        Candidate c;
        const std::string symbols = withEdits(original, edits);
        const Evaluated e = evaluate(symbols, order, square, method, reader, choices, how);
        c.rank = rankSum(e, baseQuadgrams);
        for (const RepairEdit &e : edits)
            c.rank -= cost(e, message.groupStarts, original.size());
        if (symbols.size() % 2 != 0)
            c.rank -= tuning::repairOddCost;
        // The radio lost or added a few symbols at one place, sent a group or two twice, or lost
        // whole groups between groups.
        for (const RepairEdit &e : edits)
            if (e.count > (e.kind == RepairEdit::Kind::Doubled ? 2 * tuning::repairGroup : tuning::repairMostSymbols)
                && !isWholeGroups(e, message.groupStarts, original.size()))
                c.rank = -1e18;
        c.edits = std::move(edits);
        c.plaintext = e.read.plaintext;
        return c;
    };

    std::mutex merging;
    std::vector<Candidate> all{tryEdits({})};
    const auto merge = [&](Shortlist &list) {
        std::vector<Candidate> taken = list.take();
        const std::lock_guard lock(merging);
        std::move(taken.begin(), taken.end(), std::back_inserter(all));
    };

    // Each single edit that stays apart from the edits of a base, added to them.
    const auto withOneMore = [&](const std::vector<RepairEdit> &base, Shortlist &list, const std::function<bool()> &stop) {
        for (std::size_t i = 0; i < singles.size(); ++i) {
            if ((i & 255) == 0 && stop())
                break;
            if (!std::all_of(base.begin(), base.end(), [&](const RepairEdit &e) { return apart(e, singles[i]); }))
                continue;
            std::vector<RepairEdit> more = base;
            more.insert(std::upper_bound(more.begin(), more.end(), singles[i], byPosition), singles[i]);
            list.offer(tryEdits(std::move(more)));
        }
    };

    // One edit: every single edit, in chunks over the cores.
    const int chunks = 64;
    const std::size_t perChunk = (singles.size() + chunks - 1) / chunks;
    const std::size_t beam = settings.mostEdits >= 2 ? tuning::repairBeam : 0;
    const std::size_t keptPerJob = std::max(beam, settings.kept * 4);
    bool going = settings.mostEdits == 0 || runJobs(chunks, [&](int job, const std::function<bool()> &stop) {
        Shortlist list(keptPerJob);
        const std::size_t from = std::size_t(job) * perChunk, to = std::min(singles.size(), from + perChunk);
        for (std::size_t i = from; i < to && !stop(); ++i)
            list.offer(tryEdits({singles[i]}));
        merge(list);
    }, partOf(progress, 0, 0.1));

    // Each further edit on each of the likeliest candidates with one edit fewer.
    for (std::size_t edits = 2; going && beam > 0 && edits <= settings.mostEdits; ++edits) {
        std::vector<Candidate> bases;
        for (const Candidate &c : all)
            if (c.edits.size() == edits - 1)
                bases.push_back(c);
        bases = distinctBest(std::move(bases), beam);
        const double from = 0.1 + 0.4 * double(edits - 2) / double(settings.mostEdits - 1);
        const double to = 0.1 + 0.4 * double(edits - 1) / double(settings.mostEdits - 1);
        going = runJobs(int(bases.size()), [&](int job, const std::function<bool()> &stop) {
            Shortlist list(keptPerJob);
            withOneMore(bases[std::size_t(job)].edits, list, stop);
            merge(list);
        }, partOf(progress, from, to));
    }
    // Faults in many places: for each length the message may really have, the columns' shifts.
    // Like a second edit, only where more than one is allowed.
    std::vector<std::size_t> lengths;
    const long reach = 2 * long(tuning::repairMostShift);
    for (long length = long(original.size()) - reach; beam > 0 && length <= long(original.size()) + reach; ++length)
        if (length > 0 && length % 2 == 0)
            lengths.push_back(std::size_t(length));
    going = going && runJobs(int(lengths.size()), [&](int job, const std::function<bool()> &stop) {
        const ReadOutColumns columns = readOutColumns(lengths[std::size_t(job)], order);
        const auto rank = [&](const std::vector<RepairEdit> &edits) { return tryEdits(edits).rank; };
        Shortlist list(1);
        list.offer(tryEdits(climbShifts(columns, original.size(), rank, stop)));
        merge(list);
    }, partOf(progress, 0.5, 0.8));

    // Whole groups lost, at every placement between groups.
    const std::vector<std::vector<RepairEdit>> losses = beam > 0 ? lostGroups(message, settings.announced)
                                                                 : std::vector<std::vector<RepairEdit>>{};
    const std::size_t perLossChunk = (losses.size() + chunks - 1) / chunks;
    going = going && (losses.empty() || runJobs(chunks, [&](int job, const std::function<bool()> &stop) {
        Shortlist list(keptPerJob);
        const std::size_t from = std::size_t(job) * perLossChunk, to = std::min(losses.size(), from + perLossChunk);
        for (std::size_t i = from; i < to && !stop(); ++i)
            list.offer(tryEdits(losses[i]));
        merge(list);
    }, partOf(progress, 0.8, 0.85)));

    // The likeliest so far, each edit moved to where it reads best: a first edit found where a
    // group begins, or a shift where a column does, seldom stands where the fault was.
    std::vector<Candidate> tops = distinctBest(all, beam > 0 ? tuning::repairPolished : 0);
    const long longest = long((original.size() + order.size() - 1) / std::max<std::size_t>(order.size(), 1));
    going = going && runJobs(int(tops.size()), [&](int job, const std::function<bool()> &stop) {
        const auto rank = [&](const std::vector<RepairEdit> &edits) { return tryEdits(edits).rank; };
        Shortlist list(1);
        list.offer(tryEdits(placeEdits(tops[std::size_t(job)].edits, original.size(), longest, rank, stop)));
        merge(list);
    }, partOf(progress, 0.85, 0.95));

    std::vector<Repaired> best;
    if (!going)
        return best;
    // The likeliest ranked again with their letters filled exactly, which a quick fill can
    // misjudge where many letters lost a symbol.
    std::vector<Candidate> finalists = distinctBest(std::move(all), std::max(settings.kept, tuning::repairExactlyRead));
    for (Candidate &c : finalists)
        c = tryEdits(std::move(c.edits), Reading::Exact);
    std::vector<Candidate> shown = distinctBest(std::move(finalists), settings.kept);
    // How much one more edit would still raise each reading: a fault the edits left garbles part
    // of the text, which one more edit mends.
    std::vector<double> oneMore(shown.size(), 0);
    going = !settings.askOneMore || runJobs(int(shown.size()), [&](int job, const std::function<bool()> &stop) {
        Shortlist list(1);
        const Candidate &c = shown[std::size_t(job)];
        withOneMore(c.edits, list, stop);
        const std::vector<Candidate> more = list.take();
        if (!more.empty())
            // Both ranked by the quick fill, as the edits added were.
            oneMore[std::size_t(job)] =
                std::max(0.0, (more.front().rank - tryEdits(c.edits).rank) / double(std::max<std::size_t>(baseQuadgrams, 1)));
    }, partOf(progress, 0.95, 1));
    if (!going)
        return best;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Candidate &c = shown[i];
        Repaired r = evaluate(withEdits(original, c.edits), order, square, method, reader, choices, Reading::Shown).read;
        r.edits = std::move(c.edits);
        r.oneMoreEdit = oneMore[i];
        best.push_back(std::move(r));
    }
    return best;
}

} // namespace

RepairResult findRepairs(const transcription::Reading &message, const std::vector<int> &order,
                         const std::string &square, Method method, const RepairSettings &settings,
                         const Progress &progress)
{
    RepairResult result;
    WatchedProgress watched(progress);
    const double share = 1.0 / double(1 + tuning::repairChanceRuns);
    result.best = searchRepairs(message, order, square, method, settings, watched.part(0, share));
    // What the same search makes of the same symbols in random order, under the same key: as
    // German as that, a reading proves nothing.
    RepairSettings quick = settings;
    quick.kept = 1;
    quick.askOneMore = false;
    std::mt19937 random(settings.seed);
    for (int run = 0; run < tuning::repairChanceRuns && !watched.stopped(); ++run) {
        transcription::Reading shuffled = message;
        std::shuffle(shuffled.symbols.begin(), shuffled.symbols.end(), random);
        const std::vector<Repaired> chance =
            searchRepairs(shuffled, order, square, method, quick, watched.part(share * (run + 1), share * (run + 2)));
        if (!chance.empty())
            result.chance = std::max(result.chance, chance.front().score);
    }
    if (watched.stopped()) {
        result.best.clear();
        result.stopped = true;
        return result;
    }
    for (Repaired &r : result.best) {
        const bool aboveChance = r.score >= result.chance + tuning::repairAboveChance;
        const bool garbled = r.oneMoreEdit >= tuning::repairOneMoreGarbled
            || worstColumnGap(r.plaintext, r.filled, order.size(), settings.language) >= tuning::repairColumnGarbled;
        r.partly = aboveChance && garbled;
        r.reads = aboveChance && !r.partly;
    }
    // A reading that reads whole goes before those left garbled in part, however they rank.
    std::stable_partition(result.best.begin(), result.best.end(), [](const Repaired &r) { return r.reads; });
    return result;
}

} // namespace analysis
