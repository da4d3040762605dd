#pragma once

#include "cipher/Method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The ciphertexts an analysis starts from: one or more messages under the same keys, separated
// by an empty line; blanks, groups and line breaks inside a message are allowed, and the marks of
// a transcription of 1918: "-", "–", "—" or "?" for a symbol not read, a group in "(…)" or "{…}"
// sent twice, which is left out. A symbol not read counts as unknown: it pairs with nothing and
// its letter is a gap in the reading. A message of an odd count, or with no symbol read, is left
// out of the analysis as long as another one can be used.
namespace analysis {

enum class InputRefusal { None, NoMessage, BadCharacter, OddLength, NoSymbolRead, UnclosedGroup };

struct LeftOut {
    // NotBelonging: set aside by a search, its pairs fitting the order found no better than chance.
    enum class Why { NoSymbolRead, OddLength, NotBelonging };
    std::size_t message = 0; // from 1, as typed
    Why why = Why::OddLength;
    std::size_t count = 0;   // the message's symbol count
};

struct Ciphertexts {
    std::vector<std::string> messages; // symbol letters only, capitals; '?' for a symbol not read
    std::vector<std::size_t> numbers;  // each message's place as typed, from 1
    Method method = Method::Adfgvx;    // ADFGVX where a V occurs, else ADFGX
    InputRefusal refusal = InputRefusal::None;
    std::size_t message = 0;  // the message at fault, from 1
    std::size_t position = 0; // BadCharacter: its place in that message as typed, from 1
    char character = 0;       // BadCharacter: as typed (Windows-1252)
    std::size_t offset = 0;   // BadCharacter: its place in the whole text, from 0
    std::size_t length = 0;   // OddLength, NoSymbolRead: the message's symbol count
    std::vector<LeftOut> leftOut; // the messages not in messages, and why
};

Ciphertexts readCiphertexts(std::string_view text);

// The same without the messages of these numbers (as typed), each said to be left out as not
// belonging.
Ciphertexts withoutMessages(const Ciphertexts &read, const std::vector<std::size_t> &numbers);

} // namespace analysis
