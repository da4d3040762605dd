#pragma once

#include "analysis/Ciphertexts.h"
#include "cipher/Deciphering.h"
#include "cipher/Method.h"
#include "cipher/Transposition.h"
#include "exercise/Exercises.h"

#include <QString>

class QWidget;

// Every message both windows show, in one wording.
namespace messages {

// The modal box every refusal uses: caption "Achtung", one OK button.
void show(QWidget *parent, const QString &text);

// Asks whether the decoder's own inputs give way to the workbench's; "Behalten" unless the user
// chooses "Ersetzen".
bool askReplaceDecoderInputs(QWidget *parent);

// A character as a message names it: itself in quotes, or its code where it cannot be seen.
QString characterName(const QString &character);

// The symbol text of a method: "ADFGVX-Text" or "ADFGX-Text".
QString symbolTextName(Method method);

// The workbench's refusals.
QString emptyInput();
QString emptySubstitutionKeyword(Method method);
QString notInSquare(const QString &character);
QString nothingCleaned();
QString noSymbolTextYet(Method method);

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

// The decoder's refusals.
QString unusableSubstitutionKeyword(Method method);
// raw: the ciphertext as typed; checked: what the core found in it.
QString ciphertextRefusal(const QString &raw, const decipher::CheckedCiphertext &checked, Method method);

// The analysis: why the ciphertexts cannot be analysed.
// typed: the text as read, where the character at fault is named from.
QString ciphertextsRefusal(const analysis::Ciphertexts &read, const QString &typed);
QString analysisNeedsWidth(int least);
QString cribTooLong(std::size_t symbols);
QString analysisNeedsOrder();

// Paper.
QString fileNotWritten(const QString &path, const QString &why);
QString exerciseRefusal(exercise::Refusal refusal, const exercise::Settings &settings);

} // namespace messages
