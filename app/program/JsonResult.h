#pragma once

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "analysis/Repair.h"
#include "cipher/Language.h"
#include "cipher/Method.h"
#include "exercise/AnswerCheck.h"
#include "cipher/Transcription.h"

#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

// The results of the command line as one JSON object on standard output (--json), for scripts;
// the fields are described in docs/manual.md. Positions count from 1, as the messages say them.
namespace jsonresult {

struct Keys {
    std::vector<int> order; // the reading order of the columns
    std::string cells;      // the square row by row, '?' where not known
    Method method = Method::Adfgvx;
};

QJsonObject deciphered(const Keys &keys, const std::vector<transcription::Reading> &messages,
                       std::optional<Language> language);
QJsonObject repaired(const Keys &keys, const std::vector<analysis::RepairResult> &results);
QJsonObject analysed(const analysis::Solution &solution, const analysis::Ciphertexts &read);
QJsonObject checked(const exercise::CodedAnswer &answer, int task);

// Writes the object on one line.
void print(const QJsonObject &object);

} // namespace jsonresult
