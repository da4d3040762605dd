#pragma once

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
