#include "board/Boards.h"

#include "board/Symbols.h"

#include <algorithm>
#include <string>

namespace {

BoardCell panelCell(int left, int top, int width, int height, Colour color, Colour fontColor,
                    int fontSize, std::string caption)
{
    BoardCell cell;
    cell.kind = BoardCell::Kind::Panel;
    cell.Width = width;
    cell.Left = left;
    cell.Top = top;
    cell.Height = height;
    cell.Color = color;
    cell.Font = {fontColor, fontSize, "Courier New", true};
    cell.Caption = std::move(caption);
    return cell;
}

BoardCell labelCell(int left, int top, Colour fontColor, int fontSize, std::string caption)
{
    BoardCell cell;
    cell.kind = BoardCell::Kind::Label;
    cell.Width = 15;
    cell.Left = left;
    cell.Top = top;
    cell.Height = 15;
    cell.Font = {fontColor, fontSize, "Times New Roman", true};
    cell.Caption = std::move(caption);
    return cell;
}

Board squareHeads(bool columns)
{
    std::vector<BoardCell> cells;
    for (int k = 0; k < Boards::SquareSide; ++k) {
        const int along = 70 + 45 * k;
        cells.push_back(panelCell(columns ? along : 10, columns ? 20 : 80 + 45 * k, 40, 40, clRed,
                                  clNavy, 30, std::string(1, symbols::Adfgvx[std::size_t(k)])));
    }
    return Board(std::move(cells));
}

// Steps the running fill symbol A..Z, then 0..9.
void advanceFillSymbol(char &fillSymbol)
{
    ++fillSymbol;
    if (fillSymbol > 'Z')
        fillSymbol = '0';
}

BoardCell gridCell(int row, int column)
{
    return panelCell(40 + 30 * column, 130 + 25 * row, 25, 20, clBtnFace, clGray, 8,
                     std::to_string(Boards::cellIndex(row, column) + 1));
}

BoardCell rowNumber(int row)
{
    return labelCell(10, 135 + 25 * row, clNavy, 10, std::to_string(row + 1));
}

} // namespace

void Boards::setGridRows(int rows)
{
    rows = std::max(rows, GridSide);
    GridCells.resize(std::size_t(rows * GridSide), [](std::size_t index) {
        return gridCell(int(index) / GridSide, int(index) % GridSide);
    });
    RowNumberLabels.resize(std::size_t(rows), [](std::size_t row) { return rowNumber(int(row)); });
}

Boards Boards::create(char &fillSymbol, const std::function<int(int)> &randomBelow)
{
    Boards b;
    b.SquareRowHeads = squareHeads(false);
    b.SquareColumnHeads = squareHeads(true);

    fillSymbol = 'A';
    std::vector<BoardCell> square;
    for (int row = 0; row < SquareSide; ++row)
        for (int column = 0; column < SquareSide; ++column) {
            square.push_back(panelCell(70 + 45 * column, 80 + 45 * row, 40, 40, clGreen, clWhite,
                                       30, std::string(1, fillSymbol)));
            advanceFillSymbol(fillSymbol);
        }
    b.SquareCells = Board(std::move(square));

    std::vector<BoardCell> grid;
    for (int row = 0; row < GridSide; ++row)
        for (int column = 0; column < GridSide; ++column)
            grid.push_back(gridCell(row, column));
    b.GridCells = Board(std::move(grid));

    std::vector<BoardCell> keys, columns, rows;
    for (int k = 0; k < GridSide; ++k)
        keys.push_back(labelCell(50 + 30 * k, 85, clMaroon, 14,
                                 std::string(1, static_cast<char>('A' + randomBelow(25)))));
    for (int k = 0; k < GridSide; ++k)
        columns.push_back(labelCell(50 + 30 * k, 110, clBlack, 10, std::to_string(k + 1)));
    for (int k = 0; k < GridSide; ++k)
        rows.push_back(rowNumber(k));
    b.KeyLetterLabels = Board(std::move(keys));
    b.ColumnNumberLabels = Board(std::move(columns));
    b.RowNumberLabels = Board(std::move(rows));
    return b;
}
