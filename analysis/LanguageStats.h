#pragma once

#include "cipher/Language.h"

#include <cstddef>

// How a language reads, counted from real text (see scripts/make-stats.py).
namespace analysis {

// The quadgrams run over A-Z and one symbol for any digit: statistics cannot tell which digit
// stands in a number, only that one does.
inline constexpr std::size_t quadgramSymbols = 27;
inline constexpr std::size_t quadgramCount = quadgramSymbols * quadgramSymbols * quadgramSymbols * quadgramSymbols;
inline constexpr int digitSymbol = 26;

// A character's quadgram symbol: A = 0 … Z = 25, any digit 26; -1 for anything else.
inline constexpr int quadgramSymbol(char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' : c >= '0' && c <= '9' ? digitSymbol : -1;
}

struct Quadgram {
    unsigned index; // ((a * 27 + b) * 27 + c) * 27 + d for the symbols a b c d (quadgramSymbol)
    float logShare; // log10 of the share among all quadgrams of the text
};

struct LanguageStats {
    std::size_t letterCount;
    std::size_t quadgramCount;
    float unseenQuadgram;     // log10 share given to a quadgram the text never had
    const float *letterShare; // per mille, A-Z
    const Quadgram *quadgrams; // the most frequent ones, in index order
    std::size_t quadgramsKept;
};

extern const LanguageStats germanStats;
extern const LanguageStats englishStats;

inline const LanguageStats &statsOf(Language language)
{
    return language == Language::English ? englishStats : germanStats;
}

} // namespace analysis
