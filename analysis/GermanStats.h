#pragma once

#include <cstddef>

// How German reads, counted from real German text (see scripts/make-german-stats.py).
namespace analysis::german {

struct Quadgram {
    char text[5];
    float logShare; // log10 of the share among all quadgrams of the text
};

extern const std::size_t letterCount;
extern const std::size_t quadgramCount;
extern const float unseenQuadgram; // log10 share given to a quadgram the text never had
extern const float letterShare[26]; // per mille, A-Z
extern const Quadgram quadgrams[];
extern const std::size_t quadgramsKept;

} // namespace analysis::german
