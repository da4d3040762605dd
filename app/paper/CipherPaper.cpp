#include "app/paper/CipherPaper.h"

#include "app/support/TextCodec.h"
#include "board/Board.h"
#include "cipher/Grouping.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include "app/support/Language.h"

#include <QDate>
#include <QLocale>
#include <QCoreApplication>

namespace {

struct PaperText {
    Q_DECLARE_TR_FUNCTIONS(Paper)
};

// The square's colours as light tints: plain cells green, keyword cells navy.
const QColor plainTint(226, 240, 226);
const QColor keywordTint(214, 222, 245);

} // namespace

PaperGrid squareGrid(Method method, const QString &letters, const std::vector<bool> &keywordCells)
{
    const QString symbols = QString::fromLatin1(square::symbolLetters(method));
    const int side = int(symbols.size());
    PaperGrid grid(side, side);
    grid.heads.push_back(symbols.split(QString(), Qt::SkipEmptyParts));
    grid.rowHeads = grid.heads.front();
    for (int i = 0; i < side * side && i < letters.size(); ++i) {
        const bool keyword = std::size_t(i) < keywordCells.size() && keywordCells[std::size_t(i)];
        grid.cells[i] = letters.at(i);
        grid.tints[std::size_t(i)] = keyword ? keywordTint : plainTint;
        grid.marked[std::size_t(i)] = keyword;
    }
    return grid;
}

PaperGrid squareGrid(Method method, const Board &squareCells)
{
    QString letters;
    std::vector<bool> keywordCells;
    for (int i = 0; i < int(squareCells.size()); ++i)
        if (square::inUse(method, i)) {
            letters += fromWindows1252(squareCells.caption(std::size_t(i)));
            keywordCells.push_back(squareCells.keywordCell(std::size_t(i)));
        }
    return squareGrid(method, letters, keywordCells);
}

PaperGrid boardGrid(const QString &keyword, const QString &cells, int rows, bool withOrder)
{
    const int width = int(keyword.size());
    PaperGrid grid(rows, width);
    grid.heads.push_back(keyword.split(QString(), Qt::SkipEmptyParts));
    if (withOrder) {
        const std::vector<int> order = transposition::readingOrder(toWindows1252(keyword));
        QStringList places(width);
        for (std::size_t k = 0; k < order.size(); ++k)
            places[order[k]] = QString::number(k + 1);
        grid.heads.push_back(places);
    }
    for (int r = 0; r < rows; ++r)
        grid.rowHeads << QString::number(r + 1);
    for (int i = 0; i < rows * width; ++i) {
        if (i < cells.size())
            grid.cells[i] = cells.at(i).isSpace() ? QString() : QString(cells.at(i));
        else
            grid.shaded[std::size_t(i)] = true;
    }
    return grid;
}

void worksheetHead(PaperSheet &sheet, const QString &title, Method method, FillDirection direction)
{
    const QString today = language::locale().toString(QDate::currentDate(), PaperText::tr("d. MMMM yyyy"));
    sheet.title(title, PaperText::tr("Arbeitsblatt vom %1").arg(today));
    sheet.field(PaperText::tr("Verfahren"), methodText(method));
    sheet.field(PaperText::tr("Füllrichtung des Quadrats"), directionText(direction));
}

QString groupedText(std::string_view bytes, std::size_t size)
{
    return fromWindows1252(groupedForm(bytes, size));
}

QString methodText(Method method)
{
    return QString::fromLatin1(square::symbolLetters(method));
}

QString directionText(FillDirection direction)
{
    return direction == FillDirection::AtoZ ? PaperText::tr("von A nach Z") : PaperText::tr("von Z nach A");
}
