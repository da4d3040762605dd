#include "board/BoardCanvas.h"

#include "app/TextCodec.h"
#include "board/Board.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

QColor toQColor(Colour colour, const QPalette &palette)
{
    if (colour == clBtnFace)
        return palette.color(QPalette::Button);
    return QColor::fromRgb(colour);
}

// Cell fonts are given in points at 96 pixels per inch; pixels keep them independent of the screen.
QFont cellFont(const BoardCell &cell)
{
    QFont font(QString::fromStdString(cell.Font.Name));
    font.setPixelSize(qRound(cell.Font.Size * 96.0 / 72.0));
    font.setBold(cell.Font.Bold);
    return font;
}

void drawPanel(QPainter &p, const BoardCell &cell, const QPalette &palette)
{
    const QRect r(cell.Left, cell.Top, cell.Width, cell.Height);
    p.fillRect(r, toQColor(cell.Color, palette));
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.save();
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setFont(cellFont(cell));
    p.setPen(toQColor(cell.Font.Color, palette));
    p.drawText(r, Qt::AlignCenter, fromWindows1252(cell.Caption));
    p.restore();
}

void drawLabel(QPainter &p, const BoardCell &cell, const QPalette &palette)
{
    p.setFont(cellFont(cell));
    p.setPen(toQColor(cell.Font.Color, palette));
    const QString text = fromWindows1252(cell.Caption);
    p.drawText(QRect(QPoint(cell.Left, cell.Top), p.fontMetrics().size(0, text)), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

BoardCanvas::BoardCanvas(std::vector<Board *> boards, QWidget *area)
    : QWidget(area), m_boards(std::move(boards))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area->rect());
    lower();
    for (Board *board : m_boards)
        board->setChangeListener([this] { update(); });
}

void BoardCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    for (const Board *board : m_boards)
        for (const BoardCell &cell : board->cells()) {
            if (!cell.Visible)
                continue;
            if (cell.kind == BoardCell::Kind::Panel)
                drawPanel(p, cell, pal);
            else
                drawLabel(p, cell, pal);
        }
}
