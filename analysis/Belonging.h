#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <vector>

// Whether each message of a batch belongs to the key of the rest. Undone with the right order,
// a message's symbols pair up as the square wrote them, far more unevenly than its symbols in
// random order; a message of another key stays as even as chance under that order.
namespace analysis {

// How far a message's pair score under the order stands above the same symbols in random order,
// in spreads of chance (the same seed gives the same figure). Unread symbols pair with nothing.
double pairFit(const std::string &message, const std::vector<int> &order, Method method);

// The messages (indices, ascending) that do not belong to the key whose order this is: their pairs
// fit it no better than chance while most of the others fit it beyond doubt. None when the median
// message does not fit beyond doubt, or more than a fifth fit no better than chance: then the
// order is not yet the key's, and nothing can be told; nor of fewer than three messages. A message
// too short to be told stays.
std::vector<std::size_t> notBelonging(const std::vector<std::string> &messages, const std::vector<int> &order, Method method);

} // namespace analysis
