#pragma once

#include <cstdint>

// A colour as 0xRRGGBB; clBtnFace stands for the desktop's button face and is resolved on screen.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x800000;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clNavy = 0x000080;
inline constexpr Colour clTeal = 0x008080;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clRed = 0xFF0000;
inline constexpr Colour clYellow = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clSkyBlue = 0xA6CAF0;
// The decoder's own: the column just written, light enough that red symbols keep 3 : 1 on it, and
// cell numbers dark enough for 4.5 : 1 on the button face.
inline constexpr Colour clColumnHighlight = 0xD6EAFA;
inline constexpr Colour clNumberGrey = 0x595959;
inline constexpr Colour clBtnFace = 0xFF00000F;
