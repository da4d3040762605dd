#pragma once

#include "analysis/RepairEdit.h"

#include <cstddef>
#include <functional>
#include <vector>

// Damage spread over a message: each column of the board read from its own place in the symbols
// as received. A symbol lost or added moves every column read after it; so a message hit in
// several places reads again when each column is read from where it really begins, which a
// search over the columns' shifts finds where adding one edit after another does not (the first
// fault put right reads only the few columns before the second).
namespace analysis {

// The columns of a message of length symbols in the order they were read out: where each begins
// in the whole message and how many symbols it has.
struct ReadOutColumns {
    std::vector<std::size_t> start, length;
};
ReadOutColumns readOutColumns(std::size_t length, const std::vector<int> &order);

// The edits that make a message of `received` symbols into one of columns.length's total, each
// column t read from shift[t] symbols later in the symbols as received than where it begins
// (negative: earlier). Between two columns whose shifts differ, symbols were added (the later
// shift larger) or lost; before the first and after the last likewise. Empty where two edits
// would meet.
std::vector<RepairEdit> editsOfShifts(const ReadOutColumns &columns, const std::vector<int> &shift,
                                      std::size_t received);

// The shifts of a message of `received` symbols whose columns are these, climbed from none:
// every run of columns shifted together by up to tuning::repairMostShift symbols, the move that
// ranks best taken each time, as long as the rank of their edits (at most
// tuning::repairMostShiftEdits) rises; then every edit moved up to a column's length to where it
// ranks best. rank(edits) is higher for likelier repairs; stop() ends the climb at once with what
// it has.
std::vector<RepairEdit> climbShifts(const ReadOutColumns &columns, std::size_t received,
                                    const std::function<double(const std::vector<RepairEdit> &)> &rank,
                                    const std::function<bool()> &stop);

// Each edit moved, one at a time, up to reach symbols either way to where the edits rank best,
// until no move ranks better; the edits stay in order and apart.
std::vector<RepairEdit> placeEdits(std::vector<RepairEdit> edits, std::size_t received, long reach,
                                   const std::function<double(const std::vector<RepairEdit> &)> &rank,
                                   const std::function<bool()> &stop);

} // namespace analysis
