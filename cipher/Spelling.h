#pragma once

// How the square spells what it has no cell for: the German umlauts and ß with two letters,
// and under ADFGX the digits as German number words. Inline: the cleaning asks once a byte.

// nullptr: not an umlaut or ß (Windows-1252).
inline const char *umlautSpelling(unsigned char c)
{
    switch (c) {
    case 0xC4: case 0xE4: return "AE";
    case 0xD6: case 0xF6: return "OE";
    case 0xDC: case 0xFC: return "UE";
    case 0xDF: return "SZ";
    default: return nullptr;
    }
}

// digit: '0' to '9'.
inline const char *numberWord(char digit)
{
    static constexpr const char *words[10] = {"NULL", "EINS", "ZWEI", "DREI", "VIER",
                                              "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    return words[digit - '0'];
}
