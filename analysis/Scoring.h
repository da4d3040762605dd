#pragma once

#include "cipher/Method.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the analysis measures: how the symbols and their pairs are spread, and how German a text
// reads.
namespace analysis {

// How many times each symbol letter occurs, in the order A D F G V X (ADFGX: V stays 0).
std::array<int, 6> symbolCounts(const std::vector<std::string> &messages);

// The index of a pair of symbol letters in the square, row * side + column, or -1.
int pairIndex(char row, char column, Method method);

// How many times each pair occurs when the texts are read two symbols at a time (36 or 25 counts).
std::vector<int> pairCounts(const std::vector<std::string> &rowTexts, Method method);

// How unevenly the pairs are spread: the sum of n ln n over the pair counts. For a fixed number
// of pairs it is highest when few pairs stand for many (letters of a language), lowest when
// every pair is as frequent as any other (symbols thrown together by a wrong column order).
double pairScore(const std::vector<int> &counts);

// The board read row by row when its columns, filled from the top by a text of ciphertext.size()
// symbols, were read out in this order (order[t]: the column read t-th).
std::string rowsOf(std::string_view ciphertext, const std::vector<int> &order);

// How German a text of letters reads: the mean log10 share of its quadgrams in German text
// (about -4.2 for German, about -7 for letters thrown together). A quadgram with another
// character in it counts as unseen.
double germanScore(std::string_view text);
// The same summed over every quadgram, for comparing texts of one length.
double germanSum(std::string_view text);

// The quadgram table as a dense array over A-Z, made on first use.
const std::vector<float> &quadgramTable();

} // namespace analysis
