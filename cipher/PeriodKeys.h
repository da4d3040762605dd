#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Keys as the signal units of 1918 were given them: the square as its cells row by row, a random
// arrangement rather than one built from a keyword, with "?" where a cell is not known; and the
// transposition as the rank of each column ("3 16 4 15 …", the column ranked 1 read out first).
namespace periodkeys {

inline constexpr char UnknownCell = '?';

enum class RanksRefusal { None, Empty, BadCharacter, TooWide, OutOfRange, Repeated };

struct Ranks {
    std::vector<int> ranks; // rank of each column, from 1
    RanksRefusal refusal = RanksRefusal::None;
    int number = 0;     // OutOfRange, Repeated: the rank at fault
    char character = 0; // BadCharacter: as typed
};

// Whether a transposition key is given as ranks: two numbers or more, with blanks or commas
// between them. A single number is a keyword of digits.
bool looksLikeRanks(std::string_view text);
// Whether text typed so far may still become ranks: digits and separators only.
bool mayContinueRanks(std::string_view text);
// The ranks 1 to k, each once, k at most maxColumns.
Ranks readRanks(std::string_view text, int maxColumns);
// The columns in the order they are read out: order[t] is the column ranked t + 1.
std::vector<int> readingOrder(const std::vector<int> &ranks);
// The way back: the rank of each column of a reading order.
std::vector<int> ranksOf(const std::vector<int> &order);
// "3 16 4 15 …"
std::string ranksText(const std::vector<int> &ranks);

enum class TableRefusal { None, WrongCount, BadCharacter, Repeated };

struct SquareTable {
    std::string cells; // row by row, capitals, UnknownCell where not known
    TableRefusal refusal = TableRefusal::None;
    std::size_t count = 0; // WrongCount: the cells given
    char character = 0;    // BadCharacter, Repeated: as typed
};

// Whether a substitution key is a whole square rather than a keyword: after blanks and line
// breaks, a "?" in at least half as many characters as the square has cells, or exactly the
// square's number of characters, each once.
bool looksLikeTable(std::string_view text, Method method);
// The square's cells; every character of the method's alphabet at most once.
SquareTable readTable(std::string_view text, Method method);
// How many cells of a square are not known.
std::size_t unknownCells(std::string_view cells);

// Enciphering and deciphering under such keys, for a board of any size: the symbols written row
// by row under the columns and read out column by column in this order (order[t]: the column
// read t-th), and the way back.
std::string readOut(std::string_view symbols, const std::vector<int> &order);
std::string readBack(std::string_view ciphertext, const std::vector<int> &order);

struct Substituted {
    std::string symbols;
    std::size_t missing = std::string::npos; // the first letter on no known cell, from 0
};
// Each character of a cleaned text as the row and column letters of its cell.
Substituted substitute(std::string_view clean, std::string_view cells, Method method);
// Each pair as the character of its cell; UnknownCell for a pair with a symbol not known or a
// cell not known.
std::string lookUp(std::string_view rows, std::string_view cells, Method method);

} // namespace periodkeys
