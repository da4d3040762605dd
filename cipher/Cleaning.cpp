#include "cipher/Cleaning.h"

#include "cipher/Ascii.h"
#include "cipher/Spelling.h"

std::string cleanInput(std::string_view input, Method method)
{
    const bool adfgx = method == Method::Adfgx;
    std::string out;
    out.reserve(input.size());
    for (unsigned char c : input) {
        c = static_cast<unsigned char>(asciiUpper(char(c)));
        if (const char *spelled = umlautSpelling(c))
            out += spelled;
        else if (c >= '0' && c <= '9' && adfgx)
            out += numberWord(static_cast<char>(c));
        else if (c >= '0' && c <= '9')
            out += static_cast<char>(c);
        else if (c >= 'A' && c <= 'Z')
            out += (adfgx && c == 'J') ? 'I' : static_cast<char>(c);
    }
    return out;
}
