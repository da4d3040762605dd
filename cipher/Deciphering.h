#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Board;
struct Boards;

// The way back, step by step on the same boards: the ciphertext checked, its columns poured
// back into the transposition board in reading order, the board read row by row, and the
// pairs looked up in the keyed square. The reading order, the column heights and the square
// are the encipher side's own.
namespace decipher {

enum class CiphertextRefusal { None, Empty, BadCharacter, OddCount, TooLong };

// The most symbols the way back takes: its board grows by rows with the message, far beyond any
// message of 1918 (the longest of the intercept log has 548).
inline constexpr std::size_t MostSymbols = 10000;

struct CheckedCiphertext {
    std::string symbols; // blanks, tabs and line breaks dropped, small letters raised
    CiphertextRefusal refusal = CiphertextRefusal::None;
    std::size_t position = 0; // BadCharacter: its place in the input, from 1
    char character = 0;       // BadCharacter: the character as it stands in the input
};

CheckedCiphertext checkCiphertext(std::string_view text, Method method);

struct ColumnPlan {
    std::vector<int> order;   // the columns in reading order
    std::vector<int> heights; // symbols per column, by column
};

ColumnPlan planColumns(std::string_view keyword, std::size_t symbolCount);

// The ciphertext symbols that belong to the k-th column of the reading order.
std::string_view symbolsOfColumn(const ColumnPlan &plan, std::string_view symbols, std::size_t k);

// Puts the keyword over the board (as the encipher side does), leaves exactly the cells to be
// filled open and empty, hides the rest, and shows each column's place in the reading order
// in its number label.
void markColumns(Boards &boards, std::string_view keyword, const ColumnPlan &plan);

// Writes symbols into a column from the top, in red at size 14, and highlights that column alone.
void fillColumn(Boards &boards, int column, std::string_view symbols);
// Takes the highlight off every column: the board is full.
void clearHighlight(Boards &boards);

// The symbols of the open cells, row by row, left to right.
std::string readRows(const Boards &boards);

// The transposition undone on a board of its own, from the ciphertext symbols and the keyword.
std::string undoTransposition(std::string_view symbols, std::string_view keyword);

struct Lookup {
    std::string text;
    bool complete = true; // false: a pair named no cell of the square in use
};

// Each pair (row letter, column letter) becomes the character of its square cell; a pair with a
// symbol that is not known becomes "?".
Lookup lookUpPairs(std::string_view symbols, const Board &squareCells, Method method);

} // namespace decipher
