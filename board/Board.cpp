#include "board/Board.h"

template<typename T>
void Board::assign(std::size_t index, T &field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    if (m_listener)
        m_listener(*this, index);
}

void Board::setCaption(std::size_t index, std::string caption)
{
    assign(index, m_cells.at(index).Caption, std::move(caption));
}

void Board::setVisible(std::size_t index, bool visible)
{
    assign(index, m_cells.at(index).Visible, visible);
}

void Board::setEnabled(std::size_t index, bool enabled)
{
    assign(index, m_cells.at(index).Enabled, enabled);
}

void Board::setKeywordCell(std::size_t index, bool keyword)
{
    assign(index, m_cells.at(index).Keyword, keyword);
}

void Board::setColor(std::size_t index, Colour color)
{
    assign(index, m_cells.at(index).Color, color);
}

void Board::setFontColor(std::size_t index, Colour color)
{
    assign(index, m_cells.at(index).Font.Color, color);
}

void Board::setFontSize(std::size_t index, int points)
{
    assign(index, m_cells.at(index).Font.Size, points);
}

void Board::resize(std::size_t count, const std::function<BoardCell(std::size_t index)> &make)
{
    if (count == m_cells.size())
        return;
    if (count < m_cells.size())
        m_cells.erase(m_cells.begin() + std::ptrdiff_t(count), m_cells.end());
    for (std::size_t index = m_cells.size(); index < count; ++index)
        m_cells.push_back(make(index));
    if (m_listener)
        m_listener(*this, AllCells);
}
