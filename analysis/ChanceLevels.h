#pragma once

#include <cstddef>

// What chance reads: the best score the analysis's own square search (as it runs in a solve)
// reaches on the letters of a text in random order, that is on pairs of a language's frequencies
// standing in no language's order, under a random square. Per number of letters and language
// searched: the mean over 40 such texts, their spread (standard deviation) and the highest.
// Counted by the analysis benchmark (BENCH_PARTS=chance bash scripts/bench-analysis.sh) from the
// held-back fortunes on 2027-01-04, German learnt from the fortunes and the log's readings of 1918
// (its levels rose by 0.01 to 0.02; the English ones are as on 2026-12-18); counted again, it
// prints this table. Under ADFGX's square of 25 cells chance reads the same within 0.05 at every
// length (the benchmark prints that table too), so this one serves both.
namespace analysis::chance {

struct Level {
    std::size_t letters;
    double germanMean, germanSpread, germanHighest;
    double englishMean, englishSpread, englishHighest;
};

inline constexpr Level levels[] = {
    // letters, German mean, spread, highest; English mean, spread, highest (40 texts each)
    {40, -4.336, 0.124, -4.111, -4.320, 0.128, -4.072},
    {50, -4.562, 0.155, -4.137, -4.587, 0.129, -4.307},
    {60, -4.804, 0.171, -4.459, -4.780, 0.140, -4.518},
    {80, -5.057, 0.198, -4.636, -5.112, 0.106, -4.884},
    {100, -5.283, 0.176, -4.809, -5.332, 0.148, -4.926},
    {125, -5.477, 0.180, -5.029, -5.496, 0.133, -5.184},
    {150, -5.619, 0.155, -5.334, -5.730, 0.139, -5.413},
    {200, -5.858, 0.138, -5.609, -5.930, 0.108, -5.716},
    {300, -6.012, 0.125, -5.761, -6.173, 0.121, -6.017},
};

} // namespace analysis::chance
