#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text cut into groups of groupSize characters joined by one blank; the last group holds
// what is left. No blank at either end.
std::string groupedForm(std::string_view text, std::size_t groupSize);
