#pragma once

#include "analysis/Analysis.h"
#include "analysis/Parallel.h"
#include "cipher/Language.h"
#include "cipher/Method.h"

#include <string>
#include <vector>

// With a known plaintext (or a crib: the start of it) the keys follow without a search over the
// language: the order must put every symbol where its letter needs it, the same letter always
// making the same pair and two letters never sharing one.
namespace analysis {

struct KnownSolution {
    int width = 0;
    std::vector<int> order;
    std::string square; // the cells row by row; cells no letter of the crib reached get the rest
    std::string plaintext; // the whole message under order and square
    double score = 0;      // textScore of the plaintext in the crib's language: found only when it reads as that
    std::size_t orders = 0; // the orders of this width that agree with the crib, an order and its twin once
    std::string known;      // per cell of the square: the crib's letter there, or 0 where no crib letter reached
};

// How many crib letters it takes to fix one order on a board this wide (at most all the
// letters of a message of so many symbols): fewer leave many orders that agree with the crib.
std::size_t cribLettersNeeded(int width, std::size_t symbols);

// The column orders that agree with the crib (cleaned letters, the start of the plaintext), one per
// width the message allows: of the orders that agree, the one whose whole text reads most like
// the language. Best first, at most `most`. A crib of about 60 letters or more leaves one order (and
// under an even width its twin, which gives the same text).
// Empty when progress said stop.
std::vector<KnownSolution> solveKnownPlaintext(const std::string &ciphertext, const std::string &crib, Method method,
                                               Language language, std::size_t most = 4, const Progress &progress = {});


// The attack with a known plaintext: of the orders of the first message that fit the crib (at
// this width, 0: any), the one that reads best in the language; its solution over all messages.
// Outcome Stopped when progress said stop, NotFound with no order when none fits, NotFound with
// the order when it does not read as the language, Found when it does.
Solution solveWithCrib(const std::vector<std::string> &messages, const std::string &crib, Method method, int width,
                       Language language, const Progress &progress = {});

} // namespace analysis
