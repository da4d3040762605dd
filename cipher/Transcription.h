#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A ciphertext as the intercept operators' transcriptions print it, in Windows-1252: groups of
// five symbols; "-", "–" and "—" for a symbol that could not be read or was lost, or for as many
// as a group of fewer than five lacks; groups in "(…)" or "{…}" that the operator flagged as sent
// twice, which are left out.
namespace transcription {

inline constexpr char UnknownSymbol = '?';

enum class Refusal { None, Empty, BadCharacter, Unclosed };

struct Reading {
    std::string symbols;                  // symbol letters, UnknownSymbol for each mark
    std::vector<std::size_t> groupStarts; // where each group of the transcription begins in symbols
    std::vector<std::string> repeated;    // the flagged groups left out, as printed between the marks
    std::size_t unknown = 0;              // marks read as unknown symbols
    Refusal refusal = Refusal::None;
    std::size_t position = 0; // BadCharacter, Unclosed: its place in the text, from 1
    char character = 0;       // BadCharacter: as it stands in the text
};

// The mark that closes a group flagged as sent twice, for its opening mark; 0 for any other character.
char closingMark(char c);
// Whether a character marks a symbol that could not be read.
bool marksUnknown(char c);

// Blanks, tabs and line breaks separate groups; small letters are raised. A "?" typed by the
// user is an unknown symbol too.
Reading read(std::string_view text, Method method);

} // namespace transcription
