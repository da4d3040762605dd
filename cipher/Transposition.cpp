#include "cipher/Transposition.h"

#include "board/Boards.h"

#include <algorithm>
#include <vector>

namespace transposition {

namespace {

constexpr int side = Boards::GridSide;

constexpr auto cellIndex = Boards::cellIndex;

} // namespace

Refusal checkKeyword(std::string_view keyword, std::size_t symbolCount)
{
    if (keyword.empty())
        return Refusal::EmptyKeyword;
    if (keyword.size() > std::size_t(MaxColumns))
        return Refusal::KeywordTooLong;
    if (symbolCount > Capacity)
        return Refusal::TextTooLongForBoard;
    if (symbolCount > keyword.size() * side)
        return Refusal::TextTooLongForKeyword;
    return Refusal::None;
}

std::size_t openCells(const Boards &boards)
{
    const auto &cells = boards.GridCells.cells();
    return std::size_t(std::count_if(cells.begin(), cells.end(), [](const BoardCell &c) { return c.Enabled; }));
}

Refusal checkSymbols(const Boards &boards, std::size_t symbolCount)
{
    if (symbolCount == 0)
        return Refusal::NoText;
    if (symbolCount > Capacity)
        return Refusal::TextTooLongForBoard;
    if (symbolCount > openCells(boards))
        return Refusal::TextTooLongForKeyword;
    return Refusal::None;
}

void setKeyword(Boards &boards, std::string_view keyword)
{
    const int width = std::min(int(keyword.size()), MaxColumns);
    for (int i = 0; i < int(boards.GridCells.size()); ++i)
        boards.GridCells.setEnabled(i, true);
    for (int column = 0; column < side; ++column) {
        const bool keywordColumn = column < width;
        if (keywordColumn)
            boards.KeyLetterLabels.setCaption(column, std::string(1, keyword[column]));
        boards.KeyLetterLabels.setVisible(column, keywordColumn);
        boards.ColumnNumberLabels.setVisible(column, keywordColumn);
    }
    const int rows = boards.gridRows();
    for (int row = 0; row < rows; ++row)
        boards.RowNumberLabels.setVisible(row, true);
    for (int column = 0; column < side; ++column)
        for (int row = 0; row < rows; ++row) {
            const int cell = cellIndex(row, column);
            if (column < width) {
                boards.GridCells.setVisible(cell, true);
                continue;
            }
            boards.GridCells.setCaption(cell, ".");
            boards.GridCells.setVisible(cell, false);
            boards.GridCells.setEnabled(cell, false);
        }
}

void insertSymbols(Boards &boards, std::string_view symbols)
{
    Board &cells = boards.GridCells;
    std::size_t p = 0;
    for (char symbol : symbols) {
        while (p < cells.size() && !cells.enabled(p))
            ++p;
        if (p == cells.size())
            break; // never past the last cell; the caller checks the capacity first
        cells.setCaption(p, std::string(1, symbol));
        cells.setFontSize(p, 14);
        cells.setFontColor(p, clRed);
        ++p;
    }
    for (; p < cells.size(); ++p)
        cells.setCaption(p, "?");
}

Depth cutRest(Boards &boards)
{
    const int rows = boards.gridRows();
    const int width = int(openCells(boards)) / rows;
    Board &cells = boards.GridCells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells.caption(i) == "?")
            cells.setVisible(i, false);
    Depth depth;
    for (int row = 0; row < rows; ++row) {
        if (cells.caption(cellIndex(row, 0)) != "?") {
            depth.usedRows = row + 1;
            depth.lastRowStart = row * width + 1;
        } else {
            boards.RowNumberLabels.setVisible(row, false);
        }
    }
    return depth;
}

std::vector<int> readingOrder(std::string_view keyLetters)
{
    std::vector<int> columns(keyLetters.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = int(i);
    std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) {
        return static_cast<unsigned char>(keyLetters[a]) < static_cast<unsigned char>(keyLetters[b]);
    });
    return columns;
}

std::vector<int> columnHeights(std::size_t count, int width)
{
    std::vector<int> heights(std::size_t(std::max(width, 0)));
    for (int column = 0; column < width; ++column)
        heights[column] = int(count / width) + (column < int(count % width) ? 1 : 0);
    return heights;
}

ReadOut readOut(const Boards &boards)
{
    // The key letters on the board decide, not the keyword box: column 0 always, then each
    // column while its label is shown. An empty label reads as the lowest code.
    std::string keyLetters;
    for (int column = 0; column == 0 || (column < side && boards.KeyLetterLabels.visible(column)); ++column) {
        const std::string &caption = boards.KeyLetterLabels.caption(column);
        keyLetters += caption.empty() ? '\0' : caption[0];
    }
    const std::vector<int> columns = readingOrder(keyLetters);

    ReadOut out;
    for (int column : columns) {
        out.letters += boards.KeyLetterLabels.caption(column) + ' ';
        out.numbers += std::to_string(column + 1) + ' ';
        for (int row = 0; row < boards.gridRows() && boards.GridCells.visible(cellIndex(row, column)); ++row)
            out.text += boards.GridCells.caption(cellIndex(row, column));
    }
    return out;
}

} // namespace transposition
