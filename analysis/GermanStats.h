#pragma once

#include <cstddef>

// How German reads, counted from real German text (see scripts/make-german-stats.py).
namespace analysis::german {

struct Quadgram {
    unsigned index; // ((a * 26 + b) * 26 + c) * 26 + d for the letters a b c d, A = 0
    float logShare; // log10 of the share among all quadgrams of the text
};

extern const std::size_t letterCount;
extern const std::size_t quadgramCount;
extern const float unseenQuadgram; // log10 share given to a quadgram the text never had
extern const float letterShare[26]; // per mille, A-Z
extern const Quadgram quadgrams[];
extern const std::size_t quadgramsKept;

} // namespace analysis::german
