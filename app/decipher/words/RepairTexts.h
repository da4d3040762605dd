#pragma once

#include "analysis/Repair.h"

#include <QString>

// How the decoder and the command line name a repair: its edits and its verdict.
namespace repairtexts {

// "2 Symbole fehlen vor Symbol 113; Gruppe ab Symbol 40 doppelt gesendet", or that nothing changed.
QString editsText(const std::vector<analysis::RepairEdit> &edits);
// The score and whether it reads as the language, only in part, or not.
QString verdict(const analysis::Repaired &repaired, Language language);
// When no repair reads.
QString nothingReads(Language language);
// When no reading of a search reads: some only in part (a fault left), or none at all.
QString noReadingFound(const analysis::RepairResult &result, Language language);
// The filled letters whose second candidate is close behind ("Knapp dahinter: Buchstabe 17
// auch E, Buchstabe 49 auch A."), or nothing.
QString closeSeconds(const analysis::Repaired &repaired);

} // namespace repairtexts
