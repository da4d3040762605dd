#pragma once

// The byte a character outside Windows-1252 becomes when a text is read into the workbench:
// one character, never accepted by a step.
inline constexpr char Unshowable = '\x1A';

// The capital of an ASCII small letter; every other byte (umlauts among them) stays as it is.
constexpr char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

// A blank, tab or line break: what separates groups and lines of a typed text.
constexpr bool isSpacing(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
