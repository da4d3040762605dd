#pragma once

// How the square spells what it has no cell for: the German umlauts and ß with two letters,
// and under ADFGX the digits as German number words.
const char *umlautSpelling(unsigned char c); // nullptr: not an umlaut or ß (Windows-1252)
const char *numberWord(char digit);          // digit '0' to '9'
