#pragma once

#include "cipher/Language.h"

#include <cstddef>
#include <string>
#include <vector>

// A fault left in a message garbles the letters of the board columns it put out of step, in
// every row from where it struck: the rest of the text still reads, so the whole reading can
// pass for the language. Compared column by column, such a column reads far below the others.
namespace analysis {

// How far the board column whose letters read worst lies below the median column, weighed by the
// root of the letters a column has: the mean quadgram share around each letter read (filled ones
// and quadgrams with a digit or an unknown cell left out), by the columns of its two symbols.
// 0 where too few columns have letters enough.
double worstColumnGap(const std::string &plaintext, const std::vector<bool> &filled, std::size_t width, Language language);

} // namespace analysis
