#pragma once

#include "cipher/Method.h"

#include <optional>
#include <string>
#include <string_view>

// The substitution keyword as the square takes it.
struct CleanedKeyword {
    std::string text;
    // The count of characters left after the last removal; empty when nothing was removed.
    std::optional<std::size_t> countAfterRemovals;
};

// ADFGVX: blanks go, small letters become capitals, umlauts and ß are spelled out as in the
// input cleaning, and everything else outside A-Z and 0-9 goes, so the square always holds
// its 36 symbols. ADFGX: everything but the capitals A-Z goes, and J with it.
CleanedKeyword cleanKeyword(std::string_view keyword, Method method);

class Board;

// Keeps the first occurrence of each character.
std::string firstOccurrences(std::string_view text);

struct KeyedAlphabet {
    std::string alphabet;      // keyword part, then the rest in fill direction
    std::size_t keywordLength; // length of the keyword part
    std::string_view keywordPart() const { return std::string_view(alphabet).substr(0, keywordLength); }
    std::string_view restPart() const { return std::string_view(alphabet).substr(keywordLength); }
};

// The square's alphabet for a cleaned keyword: its distinct symbols, then the symbols of the
// plain alphabet it lacks, in fill direction.
KeyedAlphabet keyedAlphabet(std::string_view cleanedKeyword, Method method, FillDirection direction);

// Writes the square alphabet into the cells in use by the position rule: the keyword part as
// keyword cells (yellow on navy), the rest keeping the plain colours the cells already have.
void writeKeyedSquare(Board &cells, const KeyedAlphabet &keyed, Method method);

// The rest as the square shows it: the cells in use that are not keyword cells, in index order.
std::string restOnSquare(const Board &cells, Method method);

// The square's alphabet field: the keyword part, followed under ADFGVX from A to Z by the
// letters (not the digits) of the rest.
std::string squareAlphabetField(const KeyedAlphabet &keyed, Method method, FillDirection direction);
