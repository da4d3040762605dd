#pragma once

#include "exercise/Exercises.h"

#include <optional>
#include <string>
#include <string_view>

// The code printed on every task page: it names the set (its settings and seed), so that the
// program can check a pupil's answer, without printing the seed, with which anyone could print
// the solutions. Twelve characters in three groups ("K7QM-2X9D-TB4C"), of an alphabet without
// look-alikes (no I, L, O, U), with a check digit against slips of the pen.
namespace exercise {

std::string sheetCode(const Settings &settings);
// The settings a code names; none for a code mistyped or made up. Letters in either case,
// blanks and dashes anywhere, O for 0 and I or L for 1 are taken as the pupil meant them.
std::optional<Settings> settingsOfCode(std::string_view code);

} // namespace exercise
