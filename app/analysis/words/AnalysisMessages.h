#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/Ciphertexts.h"

#include <QString>

// The analysis: why the ciphertexts cannot be analysed, in the window and on the command line.

namespace messages {

// typed: the text as read, where the character at fault is named from.
QString ciphertextsRefusal(const analysis::Ciphertexts &read, const QString &typed);
QString analysisNeedsWidth(int most);
QString cribTooLong(std::size_t symbols);
// Why a run's settings do not fit the messages (the key length as the window asks for it).
QString runRefusal(const analysis::RunCheck &check, const analysis::Ciphertexts &read);
// Which messages the analysis leaves out and why; empty when it takes them all.
QString leftOutMessages(const analysis::Ciphertexts &read);
// Of those, the ones a search set aside as not belonging; empty when none.
QString setAsideMessages(const analysis::Ciphertexts &read);
QString analysisNeedsOrder();

} // namespace messages
