#pragma once

#include "cipher/Language.h"

#include <cstddef>

// How a language reads, counted from real text (see scripts/make-stats.py).
namespace analysis {

struct Quadgram {
    unsigned index; // ((a * 26 + b) * 26 + c) * 26 + d for the letters a b c d, A = 0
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
