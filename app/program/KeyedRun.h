#pragma once

#include "cipher/Language.h"
#include "cipher/Method.h"

#include <QString>

#include <optional>

// Work with known keys, for scripts: deciphering, enciphering and repairing what the radio lost.
struct KeyedRequest {
    enum class Job { Decipher, Encipher, Repair };
    Job job = Job::Decipher;
    QString file;      // "-": standard input
    std::optional<QString> text; // the text itself, where it comes from no file
    QString square;    // the cells row by row ("?" where not known), or a keyword
    QString columns;   // ranks, or empty
    QString keyword;   // the transposition keyword, or empty
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ; // of a keyword square
    std::optional<Language> language; // of the plaintext; none: either when deciphering, German when repairing
    std::optional<std::size_t> announced; // the symbols a message's heading announces, where known
    bool quiet = false; // nothing on standard error but a refusal
    bool json = false;  // the result as one JSON object
};

// Writes the result to standard output. Returns 0 done (and the plaintext reads), 1 nothing
// reads, 2 bad input (a message on standard error, nothing on standard output).
int runKeyed(const KeyedRequest &request);
