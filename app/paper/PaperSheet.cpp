#include "app/paper/PaperSheet.h"

#include "app/paper/Faces.h"
#include "app/support/FileWriting.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <QCoreApplication>

namespace {

struct PaperText {
    Q_DECLARE_TR_FUNCTIONS(Paper)
};

// Everything on paper is measured in points (1/72 inch).
constexpr double pageWidth = 595.28;
constexpr double pageHeight = 841.89;
constexpr double margin = 48;
constexpr double top = 48;
constexpr double bottom = pageHeight - 56;
constexpr double usableWidth = pageWidth - 2 * margin;
constexpr double footLine = pageHeight - 30;
constexpr double paragraphGap = 4;

QFont paperFont(const char *family, int size, bool bold = false)
{
    QFont font(installedFace(QString::fromLatin1(family)));
    font.setPixelSize(size); // one pixel is one point: the painter is scaled to points
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont proseFont(bool bold = false) { return paperFont("Arial", 10, bold); }
QFont symbolFont() { return paperFont("Courier New", 10); }

// The lines a text takes at a width; long runs without blanks break anywhere.
QStringList wrapped(const QString &text, const QFont &font, double width)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).lineSpacing() + 1;
}

void drawLine(QPainter &painter, const QFont &font, double x, double y, const QString &text)
{
    painter.setFont(font);
    painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

// The side of a grid's cell: as large as the width allows, never larger than the grid asks, and
// never taller than a page.
double cellOf(const PaperGrid &grid, double width)
{
    const int across = grid.columns + (grid.rowHeads.isEmpty() ? 0 : 1);
    const int down = grid.rows + int(grid.heads.size());
    const double cell = std::min(grid.largestCell, width / std::max(1, across));
    return std::min(cell, (bottom - top - 8) / std::max(1, down));
}

double gridWidth(const PaperGrid &grid, double cell)
{
    return cell * (grid.columns + (grid.rowHeads.isEmpty() ? 0 : 1));
}

double gridHeight(const PaperGrid &grid, double cell)
{
    return cell * (grid.rows + int(grid.heads.size())) + 8;
}

void paintGrid(QPainter &painter, const PaperGrid &grid, double y, double cell, double x = margin)
{
    const double left = x + (grid.rowHeads.isEmpty() ? 0 : cell);
    const QFont headFont = paperFont("Arial", std::max(6, int(cell * 0.5)), true);
    painter.setFont(headFont);
    painter.setPen(Qt::black);
    double rowTop = y;
    for (const QStringList &head : grid.heads) {
        for (int c = 0; c < grid.columns && c < head.size(); ++c)
            painter.drawText(QRectF(left + c * cell, rowTop, cell, cell), Qt::AlignCenter, head[c]);
        rowTop += cell;
    }
    for (int r = 0; r < grid.rows; ++r) {
        const double cellTop = rowTop + r * cell;
        if (r < grid.rowHeads.size()) {
            painter.setFont(headFont);
            painter.drawText(QRectF(x, cellTop, cell, cell), Qt::AlignCenter, grid.rowHeads[r]);
        }
        for (int c = 0; c < grid.columns; ++c) {
            const int i = grid.index(r, c);
            const QRectF box(left + c * cell, cellTop, cell, cell);
            if (grid.shaded[i]) {
                painter.fillRect(box, QColor(225, 225, 225));
                painter.fillRect(box, QBrush(QColor(150, 150, 150), Qt::BDiagPattern));
            } else if (grid.tints[i].isValid()) {
                painter.fillRect(box, grid.tints[i]);
            }
            painter.setPen(QPen(Qt::black, grid.marked[i] ? 1.2 : 0.5));
            painter.drawRect(box);
            painter.setFont(paperFont("Arial", std::max(6, int(cell * 0.55)), grid.marked[i]));
            painter.drawText(box, Qt::AlignCenter, grid.cells[i]);
        }
    }
}

} // namespace

PaperGrid::PaperGrid(int rows, int columns)
    : rows(rows)
    , columns(columns)
    , cells(rows * columns)
    , tints(std::size_t(rows * columns))
    , marked(std::size_t(rows * columns), false)
    , shaded(std::size_t(rows * columns), false)
{
}

// One unit of the layout: a line of text, a grid, a heading. It is painted at the left margin
// with its top at y.
struct PaperSheet::Piece {
    Piece(double height, bool keepWithNext, bool pageBreak, std::function<void(QPainter &, double y)> paint,
          std::optional<QString> head = {})
        : height(height)
        , keepWithNext(keepWithNext)
        , pageBreak(pageBreak)
        , paint(std::move(paint))
        , head(std::move(head))
    {
    }

    double height;
    bool keepWithNext;
    bool pageBreak;
    std::function<void(QPainter &, double y)> paint;
    std::optional<QString> head; // the running head from here on
};

struct PaperSheet::Placed {
    const Piece *piece;
    double y;
};

void PaperSheet::title(const QString &text, const QString &subtitle)
{
    m_blocks.push_back({Kind::Title, text, subtitle});
}

void PaperSheet::heading(const QString &text)
{
    m_blocks.push_back({Kind::Heading, text, {}});
}

void PaperSheet::text(const QString &text)
{
    m_blocks.push_back({Kind::Text, text, {}});
}

void PaperSheet::symbols(const QString &text)
{
    m_blocks.push_back({Kind::Symbols, text, {}});
}

void PaperSheet::field(const QString &label, const QString &value)
{
    m_blocks.push_back({Kind::Field, label, value});
}

void PaperSheet::grid(const PaperGrid &grid)
{
    Block block{Kind::Grid, {}, {}};
    block.grid = grid;
    m_blocks.push_back(block);
}

void PaperSheet::gridsSideBySide(const QString &leftHeading, const PaperGrid &left, const QString &rightHeading,
                                 const PaperGrid &right)
{
    Block block{Kind::GridPair, leftHeading, {}};
    block.grid = left;
    block.rightGrid = right;
    block.secondHeading = rightHeading;
    m_blocks.push_back(block);
}

void PaperSheet::writingLines(int count, double spacing)
{
    Block block{Kind::Lines, {}, {}};
    block.count = count;
    block.spacing = spacing;
    m_blocks.push_back(block);
}

void PaperSheet::runningHead(const QString &text)
{
    m_blocks.push_back({Kind::RunningHead, text, {}});
}

void PaperSheet::newPage()
{
    m_blocks.push_back({Kind::PageBreak, {}, {}});
}

std::vector<PaperSheet::Piece> PaperSheet::pieces() const
{
    std::vector<Piece> out;
    // The lines of one block from first on: a short block goes over to the next page whole, a
    // long one never leaves a single line alone at the foot or the head of a page.
    auto keepLinesTogether = [&out](std::size_t first) {
        constexpr std::size_t wholeUpTo = 6;
        const std::size_t count = out.size() - first;
        for (std::size_t k = 0; k + 1 < count; ++k)
            out[first + k].keepWithNext = count <= wholeUpTo || k == 0 || k + 2 == count;
    };
    auto textLines = [&out, &keepLinesTogether](const QString &text, const QFont &font) {
        const double h = lineHeight(font);
        const std::size_t first = out.size();
        for (const QString &line : wrapped(text, font, usableWidth))
            out.push_back({h, false, false, [font, line](QPainter &p, double y) { drawLine(p, font, margin, y, line); }});
        out.back().height += paragraphGap;
        keepLinesTogether(first);
    };
    for (const Block &block : m_blocks) {
        switch (block.kind) {
        case Kind::Title: {
            const QFont big = paperFont("Arial", 18, true);
            const QFont small = proseFont();
            out.push_back({38, false, false, [=](QPainter &p, double y) {
                               drawLine(p, big, margin, y, block.text);
                               drawLine(p, small, margin, y + 24, block.second);
                           }});
            break;
        }
        case Kind::Heading: {
            const QFont font = paperFont("Arial", 12, true);
            out.push_back({24, true, false, [=](QPainter &p, double y) { drawLine(p, font, margin, y + 7, block.text); }});
            break;
        }
        case Kind::Text:
            textLines(block.text, proseFont());
            break;
        case Kind::Symbols:
            textLines(block.text, symbolFont());
            break;
        case Kind::Field: {
            // The label, then the value with every further line under the first.
            const QFont bold = proseFont(true);
            const QFont font = proseFont();
            const QString label = block.text + QStringLiteral(": ");
            const double indent = QFontMetricsF(bold).horizontalAdvance(label);
            const double h = lineHeight(font);
            const QStringList lines = wrapped(block.second, font, usableWidth - indent);
            const std::size_t first = out.size();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString line = lines[i];
                const bool first = i == 0;
                out.push_back({h, false, false, [=](QPainter &p, double y) {
                                   if (first)
                                       drawLine(p, bold, margin, y, label);
                                   drawLine(p, font, margin + indent, y, line);
                               }});
            }
            keepLinesTogether(first);
            break;
        }
        case Kind::Grid: {
            const PaperGrid grid = block.grid;
            const double cell = cellOf(grid, usableWidth);
            out.push_back({gridHeight(grid, cell), false, false, [=](QPainter &p, double y) { paintGrid(p, grid, y + 4, cell); }});
            break;
        }
        case Kind::GridPair: {
            const PaperGrid left = block.grid, right = block.rightGrid;
            const QFont font = paperFont("Arial", 12, true);
            const double leftCell = cellOf(left, usableWidth), rightCell = cellOf(right, usableWidth);
            constexpr double gap = 24;
            const double leftWidth = std::max(gridWidth(left, leftCell), QFontMetricsF(font).horizontalAdvance(block.text));
            if (leftWidth + gap + gridWidth(right, rightCell) <= usableWidth) {
                const double height = 24 + std::max(gridHeight(left, leftCell), gridHeight(right, rightCell));
                const double x = margin + leftWidth + gap;
                const QString second = block.secondHeading;
                out.push_back({height, false, false, [=](QPainter &p, double y) {
                                   drawLine(p, font, margin, y + 7, block.text);
                                   drawLine(p, font, x, y + 7, second);
                                   paintGrid(p, left, y + 28, leftCell);
                                   paintGrid(p, right, y + 28, rightCell, x);
                               }});
            } else {
                out.push_back({24, true, false, [=](QPainter &p, double y) { drawLine(p, font, margin, y + 7, block.text); }});
                out.push_back({gridHeight(left, leftCell), false, false, [=](QPainter &p, double y) { paintGrid(p, left, y + 4, leftCell); }});
                out.push_back({24, true, false, [=, second = block.secondHeading](QPainter &p, double y) { drawLine(p, font, margin, y + 7, second); }});
                out.push_back({gridHeight(right, rightCell), false, false, [=](QPainter &p, double y) { paintGrid(p, right, y + 4, rightCell); }});
            }
            break;
        }
        case Kind::Lines: {
            // One block: the lines to write on stay together, and with their heading.
            const int count = block.count;
            const double spacing = block.spacing;
            out.push_back({spacing * count, false, false, [count, spacing](QPainter &p, double y) {
                               p.setPen(QPen(QColor(110, 110, 110), 0.5));
                               for (int i = 1; i <= count; ++i)
                                   p.drawLine(QPointF(margin, y + spacing * i - 4), QPointF(margin + usableWidth, y + spacing * i - 4));
                           }});
            break;
        }
        case Kind::PageBreak:
            out.push_back({0, false, true, {}});
            break;
        case Kind::RunningHead:
            out.push_back({0, false, false, {}, block.text});
            break;
        }
    }
    return out;
}

std::vector<PaperSheet::Page> PaperSheet::pagesOf(const std::vector<Piece> &pieces)
{
    std::vector<Page> pages(1);
    double y = top;
    QString head;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        if (piece.head) {
            head = *piece.head;
            continue;
        }
        if (piece.pageBreak) {
            if (!pages.back().placed.empty()) {
                pages.emplace_back();
                y = top;
            }
            continue;
        }
        double needed = piece.height;
        // A heading goes over to the next page with the first line or grid it heads.
        for (std::size_t j = i; pieces[j].keepWithNext && j + 1 < pieces.size() && !pieces[j + 1].pageBreak; ++j)
            needed += pieces[j + 1].height;
        if (y + needed > bottom && !pages.back().placed.empty()) {
            pages.emplace_back();
            pages.back().head = head;
            y = top;
        }
        pages.back().placed.push_back({&piece, y});
        y += piece.height;
    }
    return pages;
}

int PaperSheet::pageCount() const
{
    return int(pagesOf(pieces()).size());
}

bool PaperSheet::paint(QPagedPaintDevice *device) const
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const std::vector<Piece> all = pieces();
    const std::vector<Page> pages = pagesOf(all);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = device->logicalDpiX() / 72.0;
    const QFont foot = paperFont("Arial", 9);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device->newPage();
        painter.resetTransform();
        painter.scale(scale, scale);
        for (const Placed &placed : pages[n].placed) {
            painter.setPen(Qt::black);
            placed.piece->paint(painter, placed.y);
        }
        if (!pages[n].head.isEmpty()) {
            painter.setPen(Qt::black);
            painter.setFont(foot);
            painter.drawText(QRectF(margin, 22, usableWidth, 14), Qt::AlignLeft, pages[n].head);
        }
        painter.setPen(Qt::black);
        painter.setFont(foot);
        painter.drawText(QRectF(margin, footLine, usableWidth, 14), Qt::AlignCenter,
                         PaperText::tr("Seite %1 von %2").arg(n + 1).arg(pages.size()));
    }
    return painter.end();
}

QString writePdf(const PaperSheet &sheet, const QString &path, const QString &documentTitle)
{
    QSaveFile file(path);
    if (const QString why = openForWriting(file); !why.isEmpty())
        return why;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(documentTitle);
        writer.setCreator(QStringLiteral("ADFGX/ADFGVX-Werkbank"));
        writer.setResolution(600);
        painted = sheet.paint(&writer);
    }
    if (!painted) {
        file.cancelWriting();
        return PaperText::tr("Die Seiten ließen sich nicht zeichnen.");
    }
    return commitWriting(file);
}
