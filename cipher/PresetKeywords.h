#pragma once

#include <span>

// The preset keywords of the workbench's two keyword boxes, which the exercise sheets draw from
// as well. Entry 0 of the substitution presets is the box's text at start.
std::span<const char *const> substitutionPresets();
// Single words of 17 to 25 capital letters, each with a repeated letter.
std::span<const char *const> transpositionPresets();
