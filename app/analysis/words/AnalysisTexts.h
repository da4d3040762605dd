#pragma once

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "app/support/Messages.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the analysis window and the command line say about each step and how a search ended.
namespace analysisTexts {

QString start();
QString symbolsCounted(const analysis::Ciphertexts &read);
QString ratingWidths();
QString widthsRated(const std::vector<int> &likely, const std::vector<std::string> &messages);
QString searchingOrder(int width, int round);
QString orderFound(int width);
// The plaintext's language, as every text of the program names it.
using messages::languageName;
using messages::languagesName;
QString countingPairs(Language language);
// language: the one asked for, or none when the search reads in both.
QString searchingSquare(std::size_t candidate, std::size_t candidates, int width, std::optional<Language> language);
QString squareFound(bool reads, std::size_t letters, Language language);
// Under an even width, the other key of the same text: every block's two columns exchanged, the
// square mirrored at its diagonal ("?" cells stay unknown); nothing under an odd width.
QString secondKey(const std::vector<int> &order, const std::string &square, Method method);
QString derivingFromCrib();
// What a known plaintext gave: the order and the cells it proves, or how many orders it leaves.
QString cribSolved(const analysis::Solution &solution);
QString cribCellCounts(const analysis::Solution &solution);
QString noOrderFitsCrib();
QString cribTooShort(std::size_t letters, std::size_t needed, int widest);
QString columnMoved(int place, int to, double before, double after);

// The four ends of a search: found in a language, or not in the one asked for (none: either).
// attemptReads: the attempt shown reads as its language, but the run ended before it was
// confirmed against the other likely lengths.
QString ended(analysis::Outcome outcome, bool hasAttempt, double seconds, std::size_t letters, Language found,
              std::optional<Language> asked, bool attemptReads = false);
// A search cut short (time, stop) whose best attempt reads as its language, not yet confirmed.
bool readsUnconfirmed(const analysis::Solution &solution);

// "−4,48: liest sich wie Deutsch (ab −4,62 bei 85 Buchstaben)" (reads: as readsAs judges it,
// line: the found line for the text's length), and the pair score beside chance.
QString readingSentence(double score, bool reads, Language language, double line, std::size_t letters);
QString pairSentence(double score, double chance);
// A column order as the keys of 1918 are written and the decoder and --spaltenfolge take it:
// the rank of each column, left to right ("3 1 2": the second column is read first).
QString columnRanks(const std::vector<int> &order);
QString orderListItem(const std::vector<int> &order, double pairs, bool blocks, double follow);
QString shownNumber(double value, int decimals);

// A solution as the command line prints it and the window saves it: key length, column order,
// transposition keyword, square (as substitution keyword it gives the same square), plaintext
// (a line for each of the messages), language and score, with a first line when it does not read
// as its language.
QString solutionText(const analysis::Solution &solution, const analysis::Ciphertexts &read);
// What a "?" in a square found says: cells no message uses, so their letters were guessed.
QString guessedCells(std::size_t cells);
// The plaintext as the window shows it: each message's on a line of its own.
QString plaintextLines(const std::string &plaintext, const std::vector<std::string> &messages);
// The board's heading: the first message's board, and when it has more rows than the board
// shows, that only the first are shown.
QString boardTitle(std::size_t rows, std::size_t shown);

} // namespace analysisTexts
