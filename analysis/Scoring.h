#pragma once

#include "analysis/LanguageStats.h"
#include "cipher/Language.h"
#include "cipher/Method.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the analysis measures: how the symbols and their pairs are spread, and how well a text
// reads in a language.
namespace analysis {

// The letters the messages give: a pair of symbols each, none where a symbol was not read
// (transcription::UnknownSymbol), so that a damaged message counts for what it really holds.
std::size_t lettersGiven(const std::vector<std::string> &messages);
// The same of a plaintext: its characters but the unknown ones ('?').
std::size_t lettersGiven(std::string_view plaintext);

// How many times each symbol letter occurs, in the order A D F G V X (ADFGX: V stays 0).
std::array<int, 6> symbolCounts(const std::vector<std::string> &messages);

// The index of a pair of symbol letters in the square, row * side + column, or -1.
int pairIndex(char row, char column, Method method);

// How many times each pair occurs when the texts are read two symbols at a time (36 or 25 counts).
std::vector<int> pairCounts(const std::vector<std::string> &rowTexts, Method method);

// How unevenly the pairs are spread: the sum of n ln n over the pair counts. For a fixed number
// of pairs it is highest when few pairs stand for many (letters of a language), lowest when
// every pair is as frequent as any other (symbols thrown together by a wrong column order).
double pairScore(const std::vector<int> &counts);

// The board read row by row when its columns, filled from the top by a text of ciphertext.size()
// symbols, were read out in this order (order[t]: the column read t-th).
std::string rowsOf(std::string_view ciphertext, const std::vector<int> &order);

// How well a text of letters reads in a language: the mean log10 share of its quadgrams in text
// of that language, as written or as a telegram (German text about -4.2, English about -4.3,
// letters thrown together about -7). A quadgram with a character other than a letter or a digit
// in it counts as unseen, one across a '?' (a letter not given) not at all.
double textScore(std::string_view text, Language language);
// The same summed over every quadgram, for comparing texts of one length.
double textSum(std::string_view text, Language language);

// The quadgram table of a language as a dense array over the quadgram symbols, made on first use.
const std::vector<float> &quadgramTable(Language language);
// The log10 share given to a quadgram the language's text never had, or one with a character
// other than a letter or digit in it (an unknown cell).
double unseenQuadgram(Language language);

// Adds up the quadgram shares of a text fed one character at a time: the one score of a
// language, for whole texts and for the square search alike.
class QuadgramSum {
public:
    explicit QuadgramSum(Language language)
        : m_table(quadgramTable(language).data())
        , m_unseen(unseenQuadgram(language))
    {
    }

    void add(char c)
    {
        // A letter the messages do not give ('?', from a symbol not read) is a gap: no quadgram
        // across it counts, rather than each counting as one the language never has.
        if (c == '?') {
            restart();
            return;
        }
        const int symbol = quadgramSymbol(c);
        m_index = (m_index * quadgramSymbols + std::size_t(std::max(symbol, 0))) % quadgramCount;
        m_sinceOther = symbol >= 0 ? m_sinceOther + 1 : 0;
        if (++m_seen >= 4) {
            sum += m_sinceOther >= 4 ? m_table[m_index] : m_unseen;
            ++count;
        }
    }
    // A new text starts: no quadgram reaches back into the last one.
    void restart() { m_seen = 0, m_index = 0, m_sinceOther = 4; }

    double sum = 0;
    std::size_t count = 0;

private:
    const float *m_table;
    double m_unseen;
    std::size_t m_index = 0, m_seen = 0, m_sinceOther = 4;
};

} // namespace analysis
