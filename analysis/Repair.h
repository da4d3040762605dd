#pragma once

#include "analysis/Parallel.h"
#include "analysis/RepairEdit.h"
#include "cipher/Language.h"
#include "cipher/Method.h"
#include "cipher/Transcription.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Putting right what the radio did to a message whose keys are known: symbols lost or sent in
// excess, groups sent twice, symbols the operator could not read. Each candidate is deciphered
// and read in the language; the best readings are kept for the user to choose from.
namespace analysis {

struct Repaired {
    std::vector<RepairEdit> edits; // by position; none: the message as read
    std::string symbols;           // the message after the edits, UnknownSymbol where not known
    std::string plaintext;         // letters from unknown symbols or cells as the language likes them best, in small letters
    std::vector<bool> filled;      // for each character of the plaintext: filled in, not read (a digit or X too)
    double score = -99;            // mean log10 quadgram share of the plaintext
    bool reads = false;            // reads as the language: better than any repair of a text that is none
    // Better than chance, but one more edit would still raise it markedly: part of it is garbled
    // by a fault the edits left. Such a reading does not read.
    bool partly = false;
    double oneMoreEdit = 0; // how much the best further edit would raise the score, less what it costs
    // Letters filled in whose second candidate is close behind the one chosen: the letter's place
    // in the plaintext and that candidate, in capitals.
    std::vector<std::pair<std::size_t, char>> closeSeconds;
};

struct RepairSettings {
    Language language = Language::German;
    std::size_t mostEdits = 2; // added one after another; from 2 on, the columns' shifts are searched too
    std::size_t kept = 8; // readings listed
    std::uint32_t seed = 1; // of the shuffles that show what chance reaches
    // The symbols the message's heading announces, where it gives a count: more than were
    // received, and the difference is what whole lost groups are looked for.
    std::optional<std::size_t> announced;
    bool askOneMore = true; // whether each reading is tried with one more edit (for its verdict)
};

struct RepairResult {
    std::vector<Repaired> best; // the likeliest first, those that read before the others; empty when stopped
    double chance = -99;        // the best score of the same search on the symbols shuffled
    bool stopped = false;
};

// The plaintext of symbols under a column order and square (cells row by row, '?' where not
// known), every unknown letter filled in the language's likeliest way and written small.
Repaired readWithKey(const std::string &symbols, const std::vector<int> &order, const std::string &square,
                     Method method, Language language);

// Whether a message reads under its keys in the language asked for or, with none asked, in either.
bool readsWithKey(const std::string &symbols, const std::vector<int> &order, const std::string &square, Method method,
                  std::optional<Language> language);

// How many symbols whole lost groups are looked for with: as many as the heading's count lacks
// where that is a number of groups, else every number of groups up to a few.
std::vector<std::size_t> lostGroupCounts(std::size_t received, std::optional<std::size_t> announced);

// The edits tried in the order of their likelihood: none, then one, then two at most; then whole
// groups lost between groups, in one block or two. A reading reads when it is clearly better than
// what the same search makes of the symbols shuffled.
RepairResult findRepairs(const transcription::Reading &message, const std::vector<int> &order,
                         const std::string &square, Method method, const RepairSettings &settings,
                         const Progress &progress = {});

} // namespace analysis
