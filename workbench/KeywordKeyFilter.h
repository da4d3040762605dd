#pragma once

#include <string_view>

// What a key typed into a keyword box becomes: '\0' discards it. Only Backspace, digits and
// the letters without J pass; small letters become capitals.
char filterKeywordKey(char key);

// The decoder's transposition field takes ranks too ("3 1 2", "3,1,2"): a blank or a comma
// passes while what stands before it may still be ranks (typedSoFar: the field's text up to the
// cursor). Everything else as for a keyword.
char filterTranspositionKey(char key, std::string_view typedSoFar);
