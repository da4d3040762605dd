#pragma once

#include <random>
#include <string>

// The values the workbench's steps hand on to each other, held by the pass (PassModel) with its boards.
struct Workbench {
    std::string CleanText;
    int CleanCount = 0;
    std::string SquareAlphabet;
    std::string SubstText;
    std::string TransText;
    std::string BlockText;
    char FillSymbol = 'A';
    // The keys of this pass, as they stood when the square was built and the board was headed.
    std::string SquareKeyword;
    std::string BoardKeyword;

    // Seeded once at start; the reset draws its placeholder key letters from it as well.
    std::mt19937 Random;

    int randomBelow(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(Random); }
};
