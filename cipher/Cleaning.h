#pragma once

#include "cipher/Method.h"

#include <string>
#include <string_view>

// Turns free Windows-1252 text into text over the square's alphabet: ASCII upper-casing,
// umlauts and ß spelled with two letters, every other character dropped; under ADFGX
// digits also become German number words and J becomes I. Runs in one pass.
std::string cleanInput(std::string_view input, Method method);
