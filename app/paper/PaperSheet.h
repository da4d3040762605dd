#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

// A table of cells for paper: rows of heads over the cells, a head beside each row, and per cell
// its text (empty: a cell to fill in by hand), a light tint, a mark (bold) and a shade (cut off).
struct PaperGrid {
    int rows = 0;
    int columns = 0;
    std::vector<QStringList> heads; // each one entry per column
    QStringList rowHeads;           // one per row, or none
    QStringList cells;              // row by row
    std::vector<QColor> tints;      // invalid: white
    std::vector<bool> marked;
    std::vector<bool> shaded;
    double largestCell = 18; // points: smaller for a tall grid that must leave room beside it on a page

    PaperGrid(int rows, int columns);
    int index(int row, int column) const { return row * columns + column; }
};

// The pages of a worksheet, built from blocks top to bottom, A4 portrait. A text flows over the
// end of a page line by line; a grid never splits and goes whole onto the next page (scaled down
// where it is taller than a page); a heading stays with the block after it. Every page carries
// "Seite n von m" at its foot.
class PaperSheet {
public:
    void title(const QString &text, const QString &subtitle);
    void heading(const QString &text);
    void text(const QString &text);
    void symbols(const QString &text); // a fixed-width face, for symbol and cipher texts
    void field(const QString &label, const QString &value);
    void grid(const PaperGrid &grid);
    // Two grids, each under its heading, side by side where the width takes both at their sizes,
    // else one under the other; never split.
    void gridsSideBySide(const QString &leftHeading, const PaperGrid &left, const QString &rightHeading, const PaperGrid &right);
    void writingLines(int count, double spacing = 26);
    void newPage();
    // From here on, every page that a block runs over onto starts with this line (empty: none),
    // so that a loose page still says what it belongs to.
    void runningHead(const QString &text);

    // Paints every page on the device, which is set to A4 portrait here. False: nothing painted.
    bool paint(QPagedPaintDevice *device) const;
    int pageCount() const;

private:
    enum class Kind { Title, Heading, Text, Symbols, Field, Grid, GridPair, Lines, PageBreak, RunningHead };
    struct Block {
        Kind kind;
        QString text;
        QString second;
        PaperGrid grid{0, 0};
        PaperGrid rightGrid{0, 0}; // GridPair: the right one, under secondHeading
        QString secondHeading;
        int count = 0;
        double spacing = 0;
    };
    struct Piece;
    struct Placed;
    struct Page {
        std::vector<Placed> placed;
        QString head; // the running head, on a page a block ran over onto
    };
    std::vector<Piece> pieces() const;
    static std::vector<Page> pagesOf(const std::vector<Piece> &pieces);
    std::vector<Block> m_blocks;
};

// Writes the sheet as a vector PDF with embedded fonts, whole or not at all: a file that was
// there stays as it was, none is left behind. Empty, or why the file cannot be written (German).
QString writePdf(const PaperSheet &sheet, const QString &path, const QString &documentTitle);
