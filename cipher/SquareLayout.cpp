#include "cipher/SquareLayout.h"

#include "board/Board.h"
#include "board/Symbols.h"

namespace square {

int symbolCount(Method method)
{
    return method == Method::Adfgvx ? 36 : 25;
}

std::string_view symbolLetters(Method method)
{
    return method == Method::Adfgvx ? symbols::Adfgvx : symbols::Adfgx;
}

int cellOf(Method method, int k)
{
    return method == Method::Adfgvx ? k : k + k / 5;
}

bool inUse(Method method, int cellIndex)
{
    return method == Method::Adfgvx || (cellIndex / 6 < 5 && cellIndex % 6 < 5);
}

std::string pairOf(Method method, int cellIndex)
{
    const std::string_view letters = symbolLetters(method);
    return {letters[cellIndex / 6], letters[cellIndex % 6]};
}

int cellOfPair(Method method, char row, char column)
{
    const std::string_view letters = symbolLetters(method);
    const auto r = letters.find(row), c = letters.find(column);
    if (r == std::string_view::npos || c == std::string_view::npos)
        return -1;
    return int(r) * 6 + int(c);
}

namespace {

char firstSymbol(FillDirection direction)
{
    return direction == FillDirection::AtoZ ? 'A' : 'Z';
}

void advance(char &symbol, Method method, FillDirection direction)
{
    if (direction == FillDirection::AtoZ)
        symbol = (symbol == 'Z' && method == Method::Adfgvx) ? '0' : char(symbol + 1);
    else
        symbol = (symbol == 'A' && method == Method::Adfgvx) ? '9' : char(symbol - 1);
    if (symbol == 'J' && method == Method::Adfgx)
        advance(symbol, method, direction);
}

} // namespace

std::string plainAlphabet(Method method, FillDirection direction)
{
    std::string alphabet;
    char symbol = firstSymbol(direction);
    for (int k = 0; k < symbolCount(method); ++k) {
        alphabet += symbol;
        advance(symbol, method, direction);
    }
    return alphabet;
}

void showLayout(Board &cells, Board &rowHeads, Board &columnHeads, Method method)
{
    const std::string headFour(1, method == Method::Adfgvx ? 'V' : 'X');
    rowHeads.setCaption(4, headFour);
    columnHeads.setCaption(4, headFour);
    const bool sixth = method == Method::Adfgvx;
    rowHeads.setVisible(5, sixth);
    columnHeads.setVisible(5, sixth);
    for (int i = 0; i < 6; ++i) {
        cells.setVisible(i * 6 + 5, sixth);
        cells.setVisible(30 + i, sixth);
    }
}

void plainFill(Board &cells, Method method, FillDirection direction, char &fillSymbol)
{
    fillSymbol = firstSymbol(direction);
    for (int k = 0; k < symbolCount(method); ++k) {
        const int cell = cellOf(method, k);
        cells.setCaption(cell, std::string(1, fillSymbol));
        cells.setColor(cell, clGreen);
        cells.setFontColor(cell, clWhite);
        cells.setKeywordCell(cell, false);
        advance(fillSymbol, method, direction);
    }
}

} // namespace square
