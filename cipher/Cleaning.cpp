#include "cipher/Cleaning.h"

namespace {

constexpr const char *numberWords[10] = {"NULL", "EINS", "ZWEI", "DREI", "VIER",
                                         "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};

// Windows-1252 codes of the German letters the square spells with two letters.
const char *umlautSpelling(unsigned char c)
{
    switch (c) {
    case 0xC4: case 0xE4: return "AE";
    case 0xD6: case 0xF6: return "OE";
    case 0xDC: case 0xFC: return "UE";
    case 0xDF: return "SZ";
    default: return nullptr;
    }
}

} // namespace

std::string cleanInput(std::string_view input, Method method)
{
    const bool adfgx = method == Method::Adfgx;
    std::string out;
    out.reserve(input.size());
    for (unsigned char c : input) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 32);
        if (const char *spelled = umlautSpelling(c))
            out += spelled;
        else if (c >= '0' && c <= '9')
            adfgx ? out += numberWords[c - '0'] : out += static_cast<char>(c);
        else if (c >= 'A' && c <= 'Z')
            out += (adfgx && c == 'J') ? 'I' : static_cast<char>(c);
    }
    return out;
}
