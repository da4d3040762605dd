#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One fault of the radio put right, as the repair and the columns' shifts both speak of it.
namespace analysis {

struct RepairEdit {
    enum class Kind { Lost, Extra, Doubled };
    Kind kind = Kind::Lost;
    std::size_t position = 0; // in the symbols as read
    std::size_t count = 0;    // symbols lost (put back as unknown) or taken out
    bool operator==(const RepairEdit &) const = default;
};

// How many of the symbols as read an edit takes out (none for symbols lost).
std::size_t takenOut(const RepairEdit &e);
// Whether two edits of one repair touch neither the same symbols nor the same gap.
bool apart(const RepairEdit &a, const RepairEdit &b);

// The symbols as read with the edits made: lost symbols put back as unknown, the others taken out.
std::string withEdits(std::string symbols, std::vector<RepairEdit> edits);

// The symbols as read with the edits shown in groups of five: lost symbols as "_", symbols taken
// out in brackets.
std::string markedSymbols(const std::string &symbols, const std::vector<RepairEdit> &edits);

} // namespace analysis
