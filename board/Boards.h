#pragma once

#include "board/Board.h"

#include <functional>

// The seven boards the window builds at start. The square cells are the substitution table
// and the grid cells with the key letters are the transposition matrix: no other copy exists.
struct Boards {
    static constexpr int SquareSide = 6;
    static constexpr int GridSide = 25;

    // The index of a transposition board cell.
    static constexpr int cellIndex(int row, int column) { return row * GridSide + column; }

    // The transposition board has 25 columns and at least 25 rows; the decoder's grows with the
    // message it deciphers (every row numbered), the workbench's stays as it is stored.
    int gridRows() const { return int(GridCells.size()) / GridSide; }
    void setGridRows(int rows);

    Board SquareCells;        // row * 6 + column
    Board SquareColumnHeads;  // column
    Board SquareRowHeads;     // row
    Board GridCells;          // row * 25 + column, gridRows() rows
    Board KeyLetterLabels;    // column
    Board ColumnNumberLabels; // column
    Board RowNumberLabels;    // row, gridRows() of them

    // Builds every board in its start state. The square is filled through fillSymbol, which
    // ends one past "9"; randomBelow(n) draws the placeholder key letters A to Y.
    static Boards create(char &fillSymbol, const std::function<int(int)> &randomBelow);
};
