#pragma once

#include "cipher/Method.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"

#include <QString>

// Why a key as the units of 1918 gave it, or a transcribed ciphertext, cannot be used: in the
// decoder and on the command line alike.
namespace messages {

QString ranksRefusal(const periodkeys::Ranks &read, int mostColumns);
QString tableRefusal(const periodkeys::SquareTable &read, Method method);
// message: the message at fault, from 1; 0 where there is only one.
QString transcriptionRefusal(const transcription::Reading &read, std::size_t message = 0);
// A "(" or "{" of a repeated group at this place of the text (from 1) without its end.
QString unclosedGroup(std::size_t position);
// What was left out or not read of a transcription; empty when it is whole.
QString transcriptionNotes(const transcription::Reading &read);
QString oddSymbolCount(std::size_t count);

} // namespace messages
