#pragma once

#include "board/BoardCell.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A row of cells addressed by index from 0. Every change is reported to the listener with
// the cell's index, so that whatever draws or announces the board does so from these cells.
class Board {
public:
    Board() = default;
    explicit Board(std::vector<BoardCell> cells) : m_cells(std::move(cells)) { }

    std::size_t size() const { return m_cells.size(); }
    const BoardCell &cell(std::size_t index) const { return m_cells.at(index); }
    const std::vector<BoardCell> &cells() const { return m_cells; }

    const std::string &caption(std::size_t index) const { return cell(index).Caption; }
    bool visible(std::size_t index) const { return cell(index).Visible; }
    bool enabled(std::size_t index) const { return cell(index).Enabled; }
    Colour color(std::size_t index) const { return cell(index).Color; }
    bool keywordCell(std::size_t index) const { return cell(index).Keyword; }

    void setCaption(std::size_t index, std::string caption);
    void setVisible(std::size_t index, bool visible);
    void setEnabled(std::size_t index, bool enabled);
    void setKeywordCell(std::size_t index, bool keyword);
    void setColor(std::size_t index, Colour color);
    void setFontColor(std::size_t index, Colour color);
    void setFontSize(std::size_t index, int points);

    // Grows or shrinks the board to count cells; new cells come from make(index). The listener
    // hears of it as a change of AllCells.
    static constexpr std::size_t AllCells = std::size_t(-1);
    void resize(std::size_t count, const std::function<BoardCell(std::size_t index)> &make);

    using Listener = std::function<void(const Board &board, std::size_t index)>;
    void setChangeListener(Listener listener) { m_listener = std::move(listener); }

private:
    template<typename T>
    void assign(std::size_t index, T &field, T value);

    std::vector<BoardCell> m_cells;
    Listener m_listener;
};
