#include "cipher/Deciphering.h"

#include "board/Boards.h"
#include "cipher/Ascii.h"
#include "cipher/PeriodKeys.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include <algorithm>

namespace decipher {

CheckedCiphertext checkCiphertext(std::string_view text, Method method)
{
    const std::string_view letters = square::symbolLetters(method);
    CheckedCiphertext checked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isSpacing(c))
            continue;
        c = asciiUpper(c);
        if (letters.find(c) == std::string_view::npos) {
            checked.refusal = CiphertextRefusal::BadCharacter;
            checked.position = i + 1;
            checked.character = text[i];
            checked.symbols.clear();
            return checked;
        }
        checked.symbols += c;
    }
    if (checked.symbols.empty())
        checked.refusal = CiphertextRefusal::Empty;
    else if (checked.symbols.size() % 2 != 0)
        checked.refusal = CiphertextRefusal::OddCount;
    else if (checked.symbols.size() > MostSymbols)
        checked.refusal = CiphertextRefusal::TooLong;
    return checked;
}

ColumnPlan planColumns(std::string_view keyword, std::size_t symbolCount)
{
    return {transposition::readingOrder(keyword), transposition::columnHeights(symbolCount, int(keyword.size()))};
}

std::string_view symbolsOfColumn(const ColumnPlan &plan, std::string_view symbols, std::size_t k)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < k; ++i)
        start += std::size_t(plan.heights[plan.order[i]]);
    return symbols.substr(std::min(start, symbols.size()), std::size_t(plan.heights[plan.order[k]]));
}

void markColumns(Boards &boards, std::string_view keyword, const ColumnPlan &plan)
{
    const int width = int(plan.heights.size());
    const int depth = width > 0 ? plan.heights.front() : 0;
    boards.setGridRows(depth);
    transposition::setKeyword(boards, keyword);
    Board &cells = boards.GridCells;
    const int rows = boards.gridRows();
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < rows; ++row) {
            const int cell = Boards::cellIndex(row, column);
            const bool filled = row < plan.heights[column];
            cells.setCaption(cell, filled ? "" : "?");
            cells.setVisible(cell, filled);
            cells.setColor(cell, clBtnFace);
        }
    for (int row = 0; row < rows; ++row)
        boards.RowNumberLabels.setVisible(row, row < depth);
    for (std::size_t place = 0; place < plan.order.size(); ++place)
        boards.ColumnNumberLabels.setCaption(plan.order[place], std::to_string(place + 1));
}

void fillColumn(Boards &boards, int column, std::string_view symbols)
{
    Board &cells = boards.GridCells;
    for (int cell = 0; cell < int(cells.size()); ++cell)
        cells.setColor(cell, cell % Boards::GridSide == column && cells.visible(cell) ? clColumnHighlight : clBtnFace);
    for (std::size_t row = 0; row < symbols.size() && row < std::size_t(boards.gridRows()); ++row) {
        const int cell = Boards::cellIndex(int(row), column);
        cells.setCaption(cell, std::string(1, symbols[row]));
        cells.setFontSize(cell, 14);
        cells.setFontColor(cell, clRed);
    }
}

void clearHighlight(Boards &boards)
{
    for (std::size_t cell = 0; cell < boards.GridCells.size(); ++cell)
        boards.GridCells.setColor(cell, clBtnFace);
}

std::string readRows(const Boards &boards)
{
    std::string symbols;
    for (const BoardCell &cell : boards.GridCells.cells())
        if (cell.Visible && cell.Enabled && cell.Caption.size() == 1)
            symbols += cell.Caption;
    return symbols;
}

std::string undoTransposition(std::string_view symbols, std::string_view keyword)
{
    char fill = 0;
    Boards boards = Boards::create(fill, [](int) { return 0; });
    const ColumnPlan plan = planColumns(keyword, symbols.size());
    markColumns(boards, keyword, plan);
    for (std::size_t k = 0; k < plan.order.size(); ++k)
        fillColumn(boards, plan.order[k], symbolsOfColumn(plan, symbols, k));
    return readRows(boards);
}

Lookup lookUpPairs(std::string_view symbols, const Board &squareCells, Method method)
{
    Lookup lookup;
    lookup.text.reserve(symbols.size() / 2);
    for (std::size_t i = 0; i + 1 < symbols.size(); i += 2) {
        const int cell = square::cellOfPair(method, symbols[i], symbols[i + 1]);
        if (cell < 0) {
            // A symbol the radio operator could not read: its letter is not known either.
            lookup.complete = false;
            lookup.text += periodkeys::UnknownCell;
            continue;
        }
        lookup.text += squareCells.caption(std::size_t(cell));
    }
    if (symbols.size() % 2 != 0)
        lookup.complete = false; // a lone symbol names no cell
    return lookup;
}

} // namespace decipher
