#pragma once

#include "cipher/Language.h"

#include <span>
#include <string>
#include <string_view>

// What the exercise sheets are made of besides the preset keywords.
namespace exercise {

// Short messages of the period in a language, UTF-8.
std::span<const char *const> sentences(Language language = Language::German);
// Words for keywords in a language, capitals A-Z only.
std::span<const char *const> words(Language language = Language::German);

// The Latin-1 letters of a UTF-8 text as Windows-1252 bytes.
std::string windows1252FromUtf8(std::string_view utf8);

} // namespace exercise
