#include "cipher/Spelling.h"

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

const char *numberWord(char digit)
{
    static constexpr const char *words[10] = {"NULL", "EINS", "ZWEI", "DREI", "VIER",
                                              "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    return words[digit - '0'];
}
