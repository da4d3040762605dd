#pragma once

#include <string_view>

// The symbol letters that head the square's rows and columns, and the only letters of a
// ciphertext: ADFGVX, of which ADFGX leaves out the V.
namespace symbols {

inline constexpr std::string_view Adfgvx = "ADFGVX";
inline constexpr std::string_view Adfgx = "ADFGX";

} // namespace symbols
