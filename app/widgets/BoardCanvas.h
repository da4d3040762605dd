#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QWidget>

#include <memory>
#include <vector>

class Board;
class BoardTable;
struct BoardCell;
struct Boards;

// How a canvas shows its boards. Stored: over its whole area at the stored pixels. Fitted: as large
// as its place in a layout allows, never smaller than scale, without the empty margin around the
// cells, and cell texts at least minimumFontPixels high on screen.
// Growing: fitted by the board as stored (25 rows) into its scroll area's view; rows the board
// gains beyond them make the canvas taller, and the view scrolls to them.
struct CanvasLook {
    qreal scale = 1.0;
    bool fitted = false;
    int minimumFontPixels = 0;
    bool growing = false;
};

// Draws boards straight from their cells, one repaint for any number of changed cells. Given a
// table, the canvas is also a table for screen readers (through the accessibility factory
// installed at start) and a tab stop whose current cell the arrow keys and a click move.
class BoardCanvas : public QWidget {
    Q_OBJECT

public:
    using Look = CanvasLook;

    // The keyed square and the transposition board of these boards, named for screen readers.
    static BoardCanvas *squareBoard(Boards &boards, QWidget *parent, Look look = {});
    static BoardCanvas *transpositionBoard(Boards &boards, QWidget *parent, Look look = {});

    BoardCanvas(std::vector<Board *> boards, QWidget *parent, Look look = {});
    ~BoardCanvas() override;

    // Listens to the boards again after they were replaced by new ones, and repaints.
    void attach();

    void setTable(std::unique_ptr<BoardTable> table);
    const BoardTable *table() const { return m_table.get(); }
    // The current cell as (column, row); where the keyboard is within the table.
    QPoint currentCell() const;
    // Where a cell of the table is drawn, in the canvas's own coordinates.
    QRect cellRect(int row, int column) const;
    // How many screen pixels high the text of a cell of the table is drawn.
    qreal shownFontPixels(int row, int column);

    // Lets the first columns of the table be moved: dragged to another place with the mouse, or
    // moved one place with Ctrl+Left and Ctrl+Right. The canvas moves nothing itself; it asks.
    void setMovableColumns(int columns);

    // The stored board at the look's scale: what a view must show of a growing canvas.
    QSize storedSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void columnMoveRequested(int from, int to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Glyph {
        QStaticText text;
        qreal advance;
        qreal ink; // how far the character's ink reaches past its advance
    };
    struct CellFont {
        QFont font;
        qreal height;
        QHash<QChar, Glyph> glyphs;
    };

    CellFont &fontOf(const BoardCell &cell);
    const Glyph &glyphOf(CellFont &font, QChar c);
    void drawCaption(QPainter &p, const BoardCell &cell, bool centred);
    void drawPanel(QPainter &p, const BoardCell &cell);
    QTransform toScreen() const;
    QRectF contentRect() const;
    QRectF boundingBox() const;
    void fitScale();
    void cellChanged(const Board &board, std::size_t index);
    void moveCurrent(int row, int column);
    void announceCurrent();
    QPoint lastFilledCell() const;
    int columnAt(QPoint position) const;
    void moveColumn(int from, int to);

    std::vector<Board *> m_boards;
    Look m_look;
    qreal m_scale;
    QRectF m_stored;  // the cells' bounding box as built, which a fitted canvas fits
    QRectF m_content; // the cells' bounding box now: taller once a growing board has more rows
    std::unique_ptr<BoardTable> m_table;
    QPoint m_current; // column, row
    int m_movableColumns = 0;
    int m_dragFrom = -1, m_dragTo = -1; // a column being dragged, and where it would go
    // Captions are drawn character by character from characters laid out once per font, so
    // that repainting 625 numbered cells lays out a dozen characters, not 625 texts.
    QHash<QString, CellFont> m_fonts;
    const CellFont *m_painterFont = nullptr; // what the painter holds now, so that it is set only on a change
    QColor m_painterPen;
};
