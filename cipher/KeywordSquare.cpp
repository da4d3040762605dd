#include "cipher/KeywordSquare.h"

#include "board/Board.h"
#include "cipher/Ascii.h"
#include "cipher/SquareLayout.h"
#include "cipher/Spelling.h"

#include <array>

namespace {

bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

} // namespace

CleanedKeyword cleanKeyword(std::string_view keyword, Method method)
{
    CleanedKeyword result;
    bool removed = false;
    for (unsigned char c : keyword) {
        if (method == Method::Adfgx) {
            if (isCapital(c) && c != 'J')
                result.text += static_cast<char>(c);
            else
                removed = true;
            continue;
        }
        c = static_cast<unsigned char>(asciiUpper(char(c)));
        if (const char *spelled = umlautSpelling(c))
            result.text += spelled;
        else if (isCapital(c) || isDigit(c))
            result.text += static_cast<char>(c);
        else
            removed = true;
    }
    if (removed)
        result.countAfterRemovals = result.text.size();
    return result;
}

std::string firstOccurrences(std::string_view text)
{
    std::array<bool, 256> seen{};
    std::string distinct;
    for (unsigned char c : text)
        if (!seen[c]) {
            seen[c] = true;
            distinct += static_cast<char>(c);
        }
    return distinct;
}

KeyedAlphabet keyedAlphabet(std::string_view cleanedKeyword, Method method, FillDirection direction)
{
    KeyedAlphabet keyed{firstOccurrences(cleanedKeyword), 0};
    keyed.keywordLength = keyed.alphabet.size();
    for (char symbol : square::plainAlphabet(method, direction))
        if (keyed.alphabet.find(symbol, 0) == std::string::npos)
            keyed.alphabet += symbol;
    return keyed;
}

void writeKeyedSquare(Board &cells, const KeyedAlphabet &keyed, Method method)
{
    for (std::size_t k = 0; k < keyed.alphabet.size(); ++k) {
        const int cell = square::cellOf(method, int(k));
        cells.setCaption(cell, std::string(1, keyed.alphabet[k]));
        if (k < keyed.keywordLength) {
            cells.setKeywordCell(cell, true);
            cells.setColor(cell, clNavy);
            cells.setFontColor(cell, clYellow);
        }
    }
}

std::string restOnSquare(const Board &cells, Method method)
{
    std::string rest;
    for (int cell = 0; cell < int(cells.size()); ++cell)
        if (square::inUse(method, cell) && !cells.keywordCell(cell))
            rest += cells.caption(cell);
    return rest;
}

std::string squareAlphabetField(const KeyedAlphabet &keyed, Method method, FillDirection direction)
{
    std::string field(keyed.keywordPart());
    if (method == Method::Adfgvx && direction == FillDirection::AtoZ)
        for (char symbol : keyed.restPart())
            if (isCapital(static_cast<unsigned char>(symbol)))
                field += symbol;
    return field;
}
