#pragma once

#include "cipher/Deciphering.h"
#include "cipher/Method.h"

#include <QString>

class QWidget;

// The decoder's refusals.

namespace messages {

// Asks whether the decoder's own inputs give way to handed ones; "Behalten" unless the user
// chooses "Ersetzen".
bool askReplaceDecoderInputs(QWidget *parent);

QString unusableSubstitutionKeyword(Method method);
// raw: the ciphertext as typed; checked: what the core found in it.
QString ciphertextRefusal(const QString &raw, const decipher::CheckedCiphertext &checked, Method method);

} // namespace messages
