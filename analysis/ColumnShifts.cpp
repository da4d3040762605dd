#include "analysis/ColumnShifts.h"

#include "analysis/Tuning.h"
#include "cipher/Transposition.h"

#include <algorithm>
#include <optional>

namespace analysis {

ReadOutColumns readOutColumns(std::size_t length, const std::vector<int> &order)
{
    const std::vector<int> heights = transposition::columnHeights(length, int(order.size()));
    ReadOutColumns columns;
    std::size_t at = 0;
    for (int column : order) {
        columns.start.push_back(at);
        columns.length.push_back(std::size_t(heights[std::size_t(column)]));
        at += columns.length.back();
    }
    return columns;
}

namespace {

using Edits = std::vector<RepairEdit>;

// As editsOfShifts, with no value where two edits would meet or one would fall outside the
// symbols received.
std::optional<Edits> shiftEdits(const ReadOutColumns &columns, const std::vector<int> &shift, std::size_t received)
{
    Edits edits;
    long previous = 0, free = 0; // the shift so far; the first place the next edit may take
    const auto put = [&](RepairEdit::Kind kind, long at, long count) {
        if (at < free || at > long(received) || (kind == RepairEdit::Kind::Extra && at + count > long(received)))
            return false;
        edits.push_back({kind, std::size_t(at), std::size_t(count)});
        free = at + (kind == RepairEdit::Kind::Lost ? 1 : count);
        return true;
    };
    // Where the text read with the shift so far reaches begin, the shift changes by d.
    const auto change = [&](long begin, long d) {
        if (d > 0)
            return put(RepairEdit::Kind::Extra, begin + previous, d);
        if (d < 0) // at the foot of the column before, or the head of the first
            return put(RepairEdit::Kind::Lost, begin == 0 ? 0 : begin + previous + d, -d);
        return true;
    };
    const long total = long(columns.start.empty() ? 0 : columns.start.back() + columns.length.back());
    for (std::size_t t = 0; t < shift.size(); ++t) {
        if (!change(long(columns.start[t]), shift[t] - previous))
            return std::nullopt;
        previous = shift[t];
    }
    const long end = total + previous; // where the last column ends in the symbols received
    if (!change(total, long(received) - end))
        return std::nullopt;
    return edits;
}

bool inOrderAndApart(const Edits &edits, std::size_t received)
{
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (edits[i].position + takenOut(edits[i]) > received)
            return false;
        if (i > 0 && (edits[i - 1].position > edits[i].position || !apart(edits[i - 1], edits[i])))
            return false;
    }
    return true;
}

} // namespace

std::vector<RepairEdit> editsOfShifts(const ReadOutColumns &columns, const std::vector<int> &shift,
                                      std::size_t received)
{
    return shiftEdits(columns, shift, received).value_or(Edits{});
}

std::vector<RepairEdit> climbShifts(const ReadOutColumns &columns, std::size_t received,
                                    const std::function<double(const std::vector<RepairEdit> &)> &rank,
                                    const std::function<bool()> &stop)
{
    const int width = int(columns.start.size());
    const int most = int(tuning::repairMostShift);
    std::vector<int> shift(std::size_t(width), 0);
    Edits best = shiftEdits(columns, shift, received).value_or(Edits{});
    double bestRank = rank(best);
    for (bool better = true; better && !stop();) {
        better = false;
        std::vector<int> bestShift = shift;
        for (int first = 0; first < width && !stop(); ++first)
            for (int last = first; last < width; ++last)
                for (int d = -most; d <= most; ++d) {
                    if (d == 0)
                        continue;
                    std::vector<int> tried = shift;
                    for (int t = first; t <= last; ++t)
                        tried[std::size_t(t)] += d;
                    const std::optional<Edits> edits = shiftEdits(columns, tried, received);
                    if (!edits || edits->size() > tuning::repairMostShiftEdits)
                        continue;
                    if (const double r = rank(*edits); r > bestRank)
                        bestRank = r, best = *edits, bestShift = std::move(tried), better = true;
                }
        shift = std::move(bestShift);
    }
    // A fault seldom falls where a column begins: each edit goes where it reads best, up to a
    // column's length either way.
    const long reach = long(*std::max_element(columns.length.begin(), columns.length.end()));
    return placeEdits(std::move(best), received, reach, rank, stop);
}

std::vector<RepairEdit> placeEdits(std::vector<RepairEdit> edits, std::size_t received, long reach,
                                   const std::function<double(const std::vector<RepairEdit> &)> &rank,
                                   const std::function<bool()> &stop)
{
    double bestRank = rank(edits);
    for (bool better = true; better && !stop();) {
        better = false;
        for (std::size_t i = 0; i < edits.size(); ++i)
            for (long step = -reach; step <= reach; ++step) {
                const long at = long(edits[i].position) + step;
                if (step == 0 || at < 0)
                    continue;
                Edits tried = edits;
                tried[i].position = std::size_t(at);
                if (!inOrderAndApart(tried, received))
                    continue;
                if (const double r = rank(tried); r > bestRank)
                    bestRank = r, edits = std::move(tried), better = true;
            }
    }
    return edits;
}

} // namespace analysis
