#pragma once

#include <QWidget>

#include <vector>

class Board;

// Draws boards straight from their cells, one repaint for any number of changed cells.
class BoardCanvas : public QWidget {
public:
    BoardCanvas(std::vector<Board *> boards, QWidget *area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Board *> m_boards;
};
