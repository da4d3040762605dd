#pragma once

#include "cipher/Deciphering.h"
#include "cipher/Method.h"

#include <QString>

// The decoder's refusals.

namespace messages {

QString unusableSubstitutionKeyword(Method method);
// raw: the ciphertext as typed; checked: what the core found in it.
QString ciphertextRefusal(const QString &raw, const decipher::CheckedCiphertext &checked, Method method);

} // namespace messages
