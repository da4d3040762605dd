#pragma once

#include "cipher/Language.h"

#include <QString>

#include <optional>

// The analysis without a window: `--analyse FILE` with its options, as given on the command line.
struct AnalysisRequest {
    QString file;
    QString width;   // empty: unknown
    QString crib;    // a file with the known plaintext, or empty
    QString seed;    // empty: 1
    QString seconds; // the time allowed
    std::optional<Language> language; // of the plaintext; none: whichever reads better
    bool quiet = false;               // nothing on standard error but a refusal: no progress, no notes
    bool json = false;                // the result as one JSON object
};

// Prints the keys and the plaintext found, with progress on standard error. Returns 0 found,
// 1 not found within the time, 2 bad input (with a message, nothing printed to stdout).
int runAnalysis(const AnalysisRequest &request);
// The same on ciphertexts given, not read from request.file (a period of the archive).
int runAnalysisOf(const QString &ciphertexts, const AnalysisRequest &request);
