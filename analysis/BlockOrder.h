#pragma once

#include "analysis/Parallel.h"
#include "cipher/Method.h"

#include <cstdint>
#include <string>
#include <vector>

// Under an even key length the board's columns go together two by two: columns 2j and 2j+1 hold
// the two symbols of the same letters. Such blocks can change places without changing a single
// pair, so the pair score cannot tell their order. The order in which the letters follow each
// other can: German letters follow each other as unevenly as they occur, so the pairs of
// neighbouring blocks do too, whatever the square.
namespace analysis {

// How unevenly the pairs follow each other in every message read row by row under this order:
// the sum of n ln n over the counts of two pairs in a row. The square does not change it.
double followScore(const std::vector<std::string> &messages, const std::vector<int> &order, Method method);

// The other key of the same text under an even width: the two columns of every block change
// places throughout (each column read as its block's other one), and the square its rows and its
// columns, so that every letter's two symbols change places and still name it. The two columns of
// a block are always of one height, a message holding whole pairs.
std::vector<int> blocksTurned(const std::vector<int> &order);
std::string squareTransposed(const std::string &square, Method method);

// The order whose board holds the blocks of this order's board in another arrangement
// (arrangement[p]: the block standing at place p).
std::vector<int> arranged(const std::vector<int> &order, const std::vector<int> &arrangement);

// Every order one move of blocks away from this one: two blocks swapped, or a run of up to
// longest blocks moved elsewhere whole. None under an odd width.
std::vector<std::vector<int>> blockMoves(const std::vector<int> &order, std::size_t longest);

// The orders that come from this one by moving its blocks and leave every pair as it is, the
// pairs best following each other first (at most keep, distinct). Under an odd width, or fewer
// than three blocks, the order itself. Empty when progress said stop.
std::vector<std::vector<int>> orderBlocks(const std::vector<std::string> &messages, const std::vector<int> &order,
                                          Method method, std::uint32_t seed, std::size_t keep, const Progress &progress = {});

} // namespace analysis
