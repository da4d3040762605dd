#pragma once

#include "cipher/Method.h"

#include <string>
#include <string_view>

class Board;

// The two square layouts: 6 x 6 over A-Z and 0-9, and 5 x 5 over A-Z without J, both laid
// row by row on the 36 square cells (index row * 6 + column).
namespace square {

int symbolCount(Method method);             // 36 or 25
std::string_view symbolLetters(Method method); // "ADFGVX" or "ADFGX"

// The cell that holds the k-th symbol of a square alphabet.
int cellOf(Method method, int k);
bool inUse(Method method, int cellIndex);

// Row and column letters of a cell in use.
std::string pairOf(Method method, int cellIndex);
// The cell in use that a pair of row and column letters names, or -1 for none.
int cellOfPair(Method method, char row, char column);

// The method's plain square alphabet in fill order.
std::string plainAlphabet(Method method, FillDirection direction);

// Lays the method's layout on the square: head 4 names V or X, and the sixth row, column and
// heads are shown under ADFGVX and hidden under ADFGX. Texts and colours stay.
void showLayout(Board &cells, Board &rowHeads, Board &columnHeads, Method method);

// Writes the plain alphabet into the cells in use, each painted plain (green on white);
// fillSymbol runs through the symbols as they are written. Other cells stay as they are.
void plainFill(Board &cells, Method method, FillDirection direction, char &fillSymbol);

} // namespace square
