#pragma once

#include "board/BoardCell.h"

#include <optional>
#include <string>
#include <utility>

class Board;

// What a cell is besides its text: in the square, a keyword cell or a rest cell.
enum class CellKind { Plain, Keyword, Rest };
struct Boards;

// A board seen as a table of rows and columns with headers: what a screen reader announces and
// what the keyboard walks. Texts are Windows-1252, like the captions they come from.
class BoardTable {
public:
    virtual ~BoardTable() = default;

    virtual int rows() const = 0;
    virtual int columns() const = 0;
    virtual const BoardCell &cell(int row, int column) const = 0;
    virtual std::string rowHeader(int row) const = 0;
    virtual std::string columnHeader(int column) const = 0;
    // What the cell shows; empty for an open cell without text and a hidden cell.
    virtual std::string cellName(int row, int column) const;
    virtual CellKind cellKind(int row, int column) const;
    // The table position of a board's cell, if it is one of the table's cells.
    virtual std::optional<std::pair<int, int>> position(const Board &board, std::size_t index) const = 0;
};

// The square: 6 x 6 while the sixth head is shown (ADFGVX), 5 x 5 otherwise (ADFGX); headers
// are the symbol letters of the heads; each cell is a keyword cell or a rest cell.
class SquareTable : public BoardTable {
public:
    explicit SquareTable(const Boards &boards) : m_boards(boards) { }
    int rows() const override;
    int columns() const override { return rows(); }
    const BoardCell &cell(int row, int column) const override;
    std::string rowHeader(int row) const override;
    std::string columnHeader(int column) const override;
    CellKind cellKind(int row, int column) const override;
    std::optional<std::pair<int, int>> position(const Board &board, std::size_t index) const override;

private:
    const Boards &m_boards;
};

// The transposition board: 25 columns, as many rows as the board has; a column's header is its key character and the number over
// it, a row's header its row number.
class GridTable : public BoardTable {
public:
    explicit GridTable(const Boards &boards) : m_boards(boards) { }
    int rows() const override;
    int columns() const override;
    const BoardCell &cell(int row, int column) const override;
    std::string rowHeader(int row) const override;
    std::string columnHeader(int column) const override;
    std::optional<std::pair<int, int>> position(const Board &board, std::size_t index) const override;

private:
    const Boards &m_boards;
};
