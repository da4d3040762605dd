#pragma once

#include "board/Boards.h"
#include "cipher/Method.h"
#include "cipher/Transposition.h"

#include <string>
#include <string_view>

// A whole pass of the workbench's steps on boards of its own, for what needs a ciphertext
// without the window: exercise sheets, the tests and the benchmarks.
namespace encipherment {

struct Keys {
    std::string squareKeyword;        // as typed; cleaned as the square cleans it
    std::string transpositionKeyword; // Windows-1252
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
};

struct Pass {
    Boards boards;                 // the keyed square and the board the text was read from
    std::string cleanText;
    std::string square;            // the square's symbols in use, row by row
    std::size_t keywordCells = 0;  // the square's cells that hold the keyword
    std::string symbols;           // the substituted text
    std::string ciphertext;        // read out column by column, without groups
    // Why the board did not take the text; the ciphertext is then empty.
    transposition::Refusal refusal = transposition::Refusal::None;
};

// Cleans the plaintext under the keys' method, then enciphers as encipherCleaned.
Pass encipherText(std::string_view plaintext, const Keys &keys);

// From the square on, for a text already cleaned (perhaps while the other method was chosen).
Pass encipherCleaned(std::string cleanText, const Keys &keys);

} // namespace encipherment
