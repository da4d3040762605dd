#include "board/BoardTable.h"

#include "board/Boards.h"

std::string BoardTable::cellName(int row, int column) const
{
    // A cell cut away from the board holds only a marker, which is nothing to read.
    const BoardCell &shown = cell(row, column);
    return shown.Caption.empty() || !shown.Visible ? std::string() : shown.Caption;
}

CellKind BoardTable::cellKind(int, int) const
{
    return CellKind::Plain;
}

int SquareTable::rows() const
{
    return m_boards.SquareColumnHeads.visible(5) ? Boards::SquareSide : Boards::SquareSide - 1;
}

const BoardCell &SquareTable::cell(int row, int column) const
{
    return m_boards.SquareCells.cell(std::size_t(row * Boards::SquareSide + column));
}

std::string SquareTable::rowHeader(int row) const
{
    return m_boards.SquareRowHeads.caption(std::size_t(row));
}

std::string SquareTable::columnHeader(int column) const
{
    return m_boards.SquareColumnHeads.caption(std::size_t(column));
}

CellKind SquareTable::cellKind(int row, int column) const
{
    return cell(row, column).Keyword ? CellKind::Keyword : CellKind::Rest;
}

std::optional<std::pair<int, int>> SquareTable::position(const Board &board, std::size_t index) const
{
    const int row = int(index) / Boards::SquareSide, column = int(index) % Boards::SquareSide;
    if (&board != &m_boards.SquareCells || row >= rows() || column >= columns())
        return std::nullopt;
    return std::pair{row, column};
}

int GridTable::rows() const
{
    return m_boards.gridRows();
}

int GridTable::columns() const
{
    return Boards::GridSide;
}

const BoardCell &GridTable::cell(int row, int column) const
{
    return m_boards.GridCells.cell(std::size_t(Boards::cellIndex(row, column)));
}

std::string GridTable::rowHeader(int row) const
{
    return m_boards.RowNumberLabels.caption(std::size_t(row));
}

std::string GridTable::columnHeader(int column) const
{
    const std::string &key = m_boards.KeyLetterLabels.caption(std::size_t(column));
    const std::string &number = m_boards.ColumnNumberLabels.caption(std::size_t(column));
    return key.empty() ? number : key + ' ' + number;
}

std::optional<std::pair<int, int>> GridTable::position(const Board &board, std::size_t index) const
{
    if (&board != &m_boards.GridCells)
        return std::nullopt;
    return std::pair{int(index) / Boards::GridSide, int(index) % Boards::GridSide};
}
