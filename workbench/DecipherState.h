#pragma once

#include "cipher/Deciphering.h"

#include <cstddef>
#include <string>

// What the decoder's steps hand on to each other, held by the decoding (DecodingModel) with the
// boards that hold the square and the transposition matrix.
struct DecipherState {
    std::string Symbols;        // the checked ciphertext, one symbol letter each
    decipher::ColumnPlan Plan;  // reading order and column heights
    std::size_t NextColumn = 0; // place in the reading order of the next column to write
    std::string RowSymbols;     // the board read row by row

    bool allColumnsWritten() const { return NextColumn >= Plan.order.size(); }
};
