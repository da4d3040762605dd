#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The ciphertexts an analysis starts from: one or more messages under the same keys, separated
// by an empty line; blanks, groups and line breaks inside a message are allowed.
namespace analysis {

enum class InputRefusal { None, NoMessage, BadCharacter, OddLength, TooLong };

struct Ciphertexts {
    std::vector<std::string> messages; // symbol letters only, capitals
    Method method = Method::Adfgvx;    // ADFGVX where a V occurs, else ADFGX
    InputRefusal refusal = InputRefusal::None;
    std::size_t message = 0;  // the message at fault, from 1
    std::size_t position = 0; // BadCharacter: its place in that message as typed, from 1
    char character = 0;       // BadCharacter: as typed (Windows-1252)
    std::size_t offset = 0;   // BadCharacter: its place in the whole text, from 0
    std::size_t length = 0;   // OddLength, TooLong: the message's symbol count
};

Ciphertexts readCiphertexts(std::string_view text);

} // namespace analysis
