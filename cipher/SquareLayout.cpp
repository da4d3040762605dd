#include "cipher/SquareLayout.h"

#include "board/Board.h"

namespace square {

int symbolCount(Method method)
{
    return method == Method::Adfgvx ? 36 : 25;
}

std::string_view symbolLetters(Method method)
{
    return method == Method::Adfgvx ? "ADFGVX" : "ADFGX";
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

void plainFill(Board &cells, Method method, FillDirection direction, char &fillSymbol)
{
    fillSymbol = firstSymbol(direction);
    for (int k = 0; k < symbolCount(method); ++k) {
        const int cell = cellOf(method, k);
        cells.setCaption(cell, std::string(1, fillSymbol));
        cells.setColor(cell, clGreen);
        cells.setFontColor(cell, clWhite);
        advance(fillSymbol, method, direction);
    }
}

} // namespace square
