#pragma once

#include "cipher/Language.h"
#include "cipher/Method.h"
#include "cipher/Transposition.h"

#include <QString>

#include <optional>

// The messages more than one window shows, in one wording; each window keeps its own beside it.
namespace messages {

// A reason as a sentence of a message: ending with its full stop, as Qt's own reasons often do not.
QString asSentence(const QString &text);

// A character as a message names it: itself in quotes, or its code where it cannot be seen.
QString characterName(const QString &character);

// The symbol text of a method: "ADFGVX-Text" or "ADFGX-Text".
QString symbolTextName(Method method);

// Which window loads the board: the workbench its symbol text, the decoder its ciphertext.
enum class Side { Encipher, Decipher };

// Why the board cannot take this transposition keyword over a text of length symbols: a
// character it cannot show, or a refusal of transposition::checkKeyword. Empty when it can.
QString transpositionKeywordRefusal(const QString &keyword, std::size_t length, Method method,
                                    Side side = Side::Encipher);
// Why a transposition keyword cannot head the board for a text of length symbols. Empty for
// Refusal::None and NoText.
QString loadingRefusal(transposition::Refusal refusal, std::size_t width, std::size_t length, Method method,
                       Side side = Side::Encipher);

// The language of a plaintext: "Deutsch", "Englisch", or both when none is given.
QString languageName(Language language);
QString languagesName(std::optional<Language> language);

// Files.
QString fileNotWritten(const QString &path, const QString &why);
QString fileNotOpened(const QString &path, const QString &why);

} // namespace messages
