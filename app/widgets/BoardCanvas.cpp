#include "app/widgets/BoardCanvas.h"

#include "app/paper/Faces.h"
#include "app/support/TextCodec.h"
#include "board/Board.h"
#include "board/BoardTable.h"
#include "board/Boards.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

struct BoardText {
    Q_DECLARE_TR_FUNCTIONS(Board)
};

QColor toQColor(Colour colour, const QPalette &palette)
{
    if (colour == clBtnFace)
        return palette.color(QPalette::Button);
    return QColor::fromRgb(colour);
}

QAccessibleTableInterface *accessibleTable(BoardCanvas *canvas)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(canvas);
    return iface ? iface->tableInterface() : nullptr;
}

} // namespace

BoardCanvas *BoardCanvas::squareBoard(Boards &boards, QWidget *parent, Look look)
{
    auto *canvas = new BoardCanvas({&boards.SquareRowHeads, &boards.SquareColumnHeads, &boards.SquareCells}, parent, look);
    canvas->setObjectName(QStringLiteral("SquareBoard"));
    canvas->setAccessibleName(BoardText::tr("Substitutionsquadrat"));
    canvas->setTable(std::make_unique<SquareTable>(boards));
    return canvas;
}

BoardCanvas *BoardCanvas::transpositionBoard(Boards &boards, QWidget *parent, Look look)
{
    auto *canvas = new BoardCanvas(
        {&boards.GridCells, &boards.KeyLetterLabels, &boards.ColumnNumberLabels, &boards.RowNumberLabels}, parent, look);
    canvas->setObjectName(QStringLiteral("TranspositionBoard"));
    canvas->setAccessibleName(BoardText::tr("Transpositions-Matrix"));
    canvas->setTable(std::make_unique<GridTable>(boards));
    return canvas;
}

BoardCanvas::BoardCanvas(std::vector<Board *> boards, QWidget *parent, Look look)
    : QWidget(parent), m_boards(std::move(boards)), m_look(look), m_scale(look.scale)
{
    m_stored = m_content = boundingBox();
    if (m_look.fitted) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        // Over the whole area of the stored layout, beneath the area's own controls.
        setGeometry(parent->rect());
        lower();
    }
    attach();
}

BoardCanvas::~BoardCanvas() = default;

void BoardCanvas::attach()
{
    for (Board *board : m_boards)
        board->setChangeListener([this](const Board &b, std::size_t index) { cellChanged(b, index); });
    cellChanged(*m_boards.front(), Board::AllCells); // new boards may have other rows
}

void BoardCanvas::setTable(std::unique_ptr<BoardTable> table)
{
    m_table = std::move(table);
    setFocusPolicy(Qt::StrongFocus); // a tab stop for the keyboard, and a click puts the keyboard there
}

QRectF BoardCanvas::boundingBox() const
{
    QRectF box;
    for (const Board *board : m_boards)
        for (const BoardCell &cell : board->cells())
            box |= QRectF(cell.Left, cell.Top, cell.Width, cell.Height);
    return box;
}

QSize BoardCanvas::storedSize() const
{
    return (m_stored.size() * m_look.scale).toSize() + QSize(2, 2);
}

QSize BoardCanvas::sizeHint() const
{
    if (!m_look.fitted)
        return QWidget::sizeHint();
    const QSize stored = storedSize();
    if (!m_look.growing)
        return stored;
    // As wide as stored; as tall as all its rows at the scale it is drawn.
    return {stored.width(), int(std::ceil(m_content.height() * m_scale)) + 2};
}

QSize BoardCanvas::minimumSizeHint() const
{
    return m_look.fitted ? sizeHint() : QWidget::minimumSizeHint();
}

void BoardCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitScale();
}

void BoardCanvas::fitScale()
{
    if (!m_look.fitted || m_stored.isEmpty())
        return;
    // A growing canvas fits its stored rows into the view it scrolls in, not into its own height.
    const int height = m_look.growing && parentWidget() ? parentWidget()->height() : this->height();
    const qreal fit = std::min((width() - 2) / m_stored.width(), (height - 2) / m_stored.height());
    const qreal scale = std::max(m_look.scale, fit);
    if (!qFuzzyCompare(scale, m_scale)) {
        m_scale = scale;
        m_fonts.clear();
        m_painterFont = nullptr;
        if (m_look.growing)
            updateGeometry();
    }
}

// Board pixels to canvas pixels: scaled, and for a fitted canvas the cells' box moved to the top left.
QTransform BoardCanvas::toScreen() const
{
    QTransform t;
    if (m_look.fitted)
        t.translate(1, 1);
    t.scale(m_scale, m_scale);
    if (m_look.fitted)
        t.translate(-m_content.left(), -m_content.top());
    return t;
}

QPoint BoardCanvas::currentCell() const
{
    if (!m_table)
        return {};
    return {qBound(0, m_current.x(), m_table->columns() - 1), qBound(0, m_current.y(), m_table->rows() - 1)};
}

QRect BoardCanvas::cellRect(int row, int column) const
{
    const BoardCell &cell = m_table->cell(row, column);
    return toScreen().mapRect(QRectF(cell.Left, cell.Top, cell.Width, cell.Height)).toAlignedRect();
}

qreal BoardCanvas::shownFontPixels(int row, int column)
{
    return fontOf(m_table->cell(row, column)).font.pixelSize() * m_scale;
}

// A changed cell is repainted, and a screen reader told to read it anew.
void BoardCanvas::cellChanged(const Board &board, std::size_t index)
{
    update();
    if (index == Board::AllCells) { // rows came or went
        m_content = boundingBox();
        updateGeometry();
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        }
        return;
    }
    if (!m_table || !QAccessible::isActive())
        return;
    const auto at = m_table->position(board, index);
    QAccessibleTableInterface *table = accessibleTable(this);
    if (!at || !table)
        return;
    QAccessibleInterface *cell = table->cellAt(at->first, at->second);
    QAccessibleEvent named(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessible::State shown;
    shown.invisible = true;
    QAccessibleStateChangeEvent state(cell, shown);
    QAccessible::updateAccessibility(&state);
}

void BoardCanvas::moveCurrent(int row, int column)
{
    m_current = QPoint(qBound(0, column, m_table->columns() - 1), qBound(0, row, m_table->rows() - 1));
    update();
    if (m_look.growing && parentWidget())
        if (auto *view = qobject_cast<QScrollArea *>(parentWidget()->parentWidget())) {
            const QRect at = cellRect(m_current.y(), m_current.x());
            view->ensureVisible(at.center().x(), at.center().y(), at.width(), at.height());
        }
    announceCurrent();
}

void BoardCanvas::announceCurrent()
{
    if (!QAccessible::isActive() || !m_table || !hasFocus())
        return;
    const QPoint at = currentCell();
    if (QAccessibleTableInterface *table = accessibleTable(this)) {
        QAccessibleEvent focus(table->cellAt(at.y(), at.x()), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// The last shown cell, row by row, that holds a text; the last cell when none does.
QPoint BoardCanvas::lastFilledCell() const
{
    for (int row = m_table->rows() - 1; row >= 0; --row)
        for (int column = m_table->columns() - 1; column >= 0; --column) {
            const BoardCell &cell = m_table->cell(row, column);
            if (cell.Visible && !cell.Caption.empty())
                return {column, row};
        }
    return {m_table->columns() - 1, m_table->rows() - 1};
}

void BoardCanvas::keyPressEvent(QKeyEvent *event)
{
    if (!m_table) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint at = currentCell();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && at.x() < m_movableColumns && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int to = at.x() + (event->key() == Qt::Key_Left ? -1 : 1);
        if (to >= 0 && to < m_movableColumns)
            moveColumn(at.x(), to);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: moveCurrent(at.y(), at.x() - 1); break;
    case Qt::Key_Right: moveCurrent(at.y(), at.x() + 1); break;
    case Qt::Key_Up: moveCurrent(at.y() - 1, at.x()); break;
    case Qt::Key_Down: moveCurrent(at.y() + 1, at.x()); break;
    case Qt::Key_Home: moveCurrent(ctrl ? 0 : at.y(), 0); break;
    case Qt::Key_End:
        if (ctrl) {
            const QPoint last = lastFilledCell();
            moveCurrent(last.y(), last.x());
        } else {
            moveCurrent(at.y(), m_table->columns() - 1);
        }
        break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void BoardCanvas::mousePressEvent(QMouseEvent *event)
{
    if (!m_table) {
        QWidget::mousePressEvent(event);
        return;
    }
    for (int row = 0; row < m_table->rows(); ++row)
        for (int column = 0; column < m_table->columns(); ++column)
            if (cellRect(row, column).contains(event->position().toPoint()))
                m_current = QPoint(column, row);
    const int column = columnAt(event->position().toPoint());
    m_dragFrom = event->button() == Qt::LeftButton && column >= 0 && column < m_movableColumns ? column : -1;
    m_dragTo = -1;
    update();
    if (hasFocus())
        announceCurrent(); // else the focus change announces it
}

void BoardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom < 0 || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int column = columnAt(event->position().toPoint());
    const int to = column < 0 ? m_dragTo : std::min(column, m_movableColumns - 1);
    if (to != m_dragTo) {
        m_dragTo = to;
        setCursor(Qt::ClosedHandCursor);
        update();
    }
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const int from = m_dragFrom, to = m_dragTo;
    m_dragFrom = m_dragTo = -1;
    unsetCursor();
    update();
    if (from >= 0 && to >= 0 && from != to)
        moveColumn(from, to);
    else
        QWidget::mouseReleaseEvent(event);
}

void BoardCanvas::setMovableColumns(int columns)
{
    m_movableColumns = m_table ? std::clamp(columns, 0, m_table->columns()) : 0;
}

// The table column under a point of the canvas, whatever the row; -1 beside every column.
int BoardCanvas::columnAt(QPoint position) const
{
    for (int column = 0; column < m_table->columns(); ++column) {
        const QRect cell = cellRect(0, column);
        if (position.x() >= cell.left() && position.x() <= cell.right())
            return column;
    }
    return -1;
}

// Asks for the move, and keeps the current cell on the column moved.
void BoardCanvas::moveColumn(int from, int to)
{
    emit columnMoveRequested(from, to);
    moveCurrent(currentCell().y(), to);
}

void BoardCanvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    // After Qt has announced the board itself, the cell within it.
    QMetaObject::invokeMethod(this, &BoardCanvas::announceCurrent, Qt::QueuedConnection);
}

void BoardCanvas::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Cell fonts are given in points at 96 pixels per inch; pixels keep them independent of the screen.
BoardCanvas::CellFont &BoardCanvas::fontOf(const BoardCell &cell)
{
    int pixels = qRound(cell.Font.Size * 96.0 / 72.0);
    if (m_look.minimumFontPixels > 0)
        pixels = std::max(pixels, int(std::ceil(m_look.minimumFontPixels / m_scale)));
    const QString key = QString::fromStdString(cell.Font.Name) + QLatin1Char('/') + QString::number(pixels)
        + (cell.Font.Bold ? QLatin1String("/b") : QLatin1String(""));
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        QFont font(installedFace(QString::fromStdString(cell.Font.Name)));
        font.setPixelSize(pixels);
        font.setBold(cell.Font.Bold);
        m_painterFont = nullptr; // the table may have moved its fonts
        it = m_fonts.insert(key, CellFont{font, QFontMetricsF(font).height(), {}});
    }
    return *it;
}

const BoardCanvas::Glyph &BoardCanvas::glyphOf(CellFont &font, QChar c)
{
    auto it = font.glyphs.find(c);
    if (it == font.glyphs.end()) {
        QStaticText text{QString(c)};
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font.font);
        const QFontMetricsF metrics(font.font);
        const qreal advance = metrics.horizontalAdvance(c);
        it = font.glyphs.insert(c, Glyph{text, advance, std::max<qreal>(0, metrics.boundingRect(c).right() - advance)});
    }
    return *it;
}

void BoardCanvas::drawCaption(QPainter &p, const BoardCell &cell, bool centred)
{
    CellFont &font = fontOf(cell);
    const QString caption = fromWindows1252(cell.Caption);
    qreal width = 0, ink = 0;
    for (QChar c : caption) {
        const Glyph &glyph = glyphOf(font, c);
        width += glyph.advance;
        ink = glyph.ink;
    }
    QPointF at(cell.Left, cell.Top);
    if (centred)
        at += QPointF((cell.Width - width) / 2.0, (cell.Height - font.height) / 2.0);
    // A caption is clipped only where its ink would reach the bevel of its panel.
    const bool clip = centred
        && (at.x() < cell.Left + 1 || at.x() + width + ink > cell.Left + cell.Width - 1 || at.y() < cell.Top + 1
            || at.y() + font.height > cell.Top + cell.Height - 1);
    if (clip)
        p.setClipRect(QRect(cell.Left + 1, cell.Top + 1, cell.Width - 2, cell.Height - 2));
    if (m_painterFont != &font) {
        p.setFont(font.font);
        m_painterFont = &font;
    }
    const QColor pen = toQColor(cell.Font.Color, palette());
    if (pen != m_painterPen) {
        p.setPen(pen);
        m_painterPen = pen;
    }
    for (QChar c : caption) {
        const Glyph &glyph = glyphOf(font, c);
        p.drawStaticText(at, glyph.text);
        at.rx() += glyph.advance;
    }
    if (clip)
        p.setClipping(false);
}

void BoardCanvas::drawPanel(QPainter &p, const BoardCell &cell)
{
    const QPalette &pal = palette();
    const QRect r(cell.Left, cell.Top, cell.Width, cell.Height);
    // A raised bevel one pixel wide: light on the top and left edges, dark on the others.
    p.fillRect(r, toQColor(cell.Color, pal));
    const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
    p.fillRect(r.left(), r.top(), r.width(), 1, light);
    p.fillRect(r.left(), r.top(), 1, r.height(), light);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, dark);
    p.fillRect(r.right(), r.top(), 1, r.height(), dark);
    drawCaption(p, cell, true);
}

void BoardCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    m_painterFont = nullptr;
    m_painterPen = p.pen().color();
    p.setTransform(toScreen());
    const QRect dirty = p.transform().inverted().mapRect(event->rect());
    for (const Board *board : m_boards)
        for (const BoardCell &cell : board->cells()) {
            if (!cell.Visible)
                continue;
            if (cell.kind == BoardCell::Kind::Panel) {
                if (dirty.intersects(QRect(cell.Left, cell.Top, cell.Width, cell.Height)))
                    drawPanel(p, cell);
            } else {
                drawCaption(p, cell, false);
            }
        }
    if (m_table && m_dragFrom >= 0 && m_dragTo >= 0 && m_dragTo != m_dragFrom) {
        // Where the dragged column would go: a bar on the side it would be put.
        const BoardCell &top = m_table->cell(0, m_dragTo), &bottom = m_table->cell(m_table->rows() - 1, m_dragTo);
        const int x = m_dragTo < m_dragFrom ? top.Left - 3 : top.Left + top.Width + 1;
        p.fillRect(QRect(x, top.Top, 3, bottom.Top + bottom.Height - top.Top), palette().color(QPalette::Highlight));
    }
    if (m_table && hasFocus()) {
        // The current cell in a focus frame, only while the keyboard is in the board.
        const QPoint at = currentCell();
        const BoardCell &cell = m_table->cell(at.y(), at.x());
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(cell.Left - 2, cell.Top - 2, cell.Width + 3, cell.Height + 3));
    }
}
