#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/paper/CipherPaper.h"
#include "app/support/Messages.h"
#include "app/support/TextCodec.h"

namespace {

QString count(std::size_t n)
{
    return TForm1::tr("%n Zeichen", nullptr, int(n));
}

} // namespace

// The pass as far as it has run: a step that has not run leaves its section out.
PaperSheet TForm1::worksheet() const
{
    const Method m = method();
    PaperSheet sheet;
    worksheetHead(sheet, TForm1::tr("%1-Verschlüsselung").arg(methodText(m)), m, fillDirection());

    // Each section as far as the pass has come, all of it from the pass itself.
    using Stage = PassModel::Stage;
    const Stage stage = m_pass.stage();
    const Workbench &wb = m_pass.workbench();
    const bool cleaned = stage >= Stage::Cleaned;
    // Counted as the window counts it, a line break as two characters.
    const std::string input = cleaned ? m_pass.inputText() : m_pass.typed(PassModel::Typed::Input).bytes;
    sheet.heading(TForm1::tr("Eingabetext (%1)").arg(count(input.size())));
    sheet.text(fromWindows1252(input).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!cleaned)
        return sheet;
    sheet.heading(TForm1::tr("Bereinigter Text (%1, in Fünfergruppen)").arg(count(wb.CleanText.size())));
    sheet.symbols(groupedText(wb.CleanText, 5));

    if (stage < Stage::Square)
        return sheet;
    sheet.heading(TForm1::tr("Schlüsselquadrat zum Keyword %1").arg(fromWindows1252(wb.SquareKeyword)));
    sheet.grid(squareGrid(m, m_pass.boards().SquareCells));
    sheet.text(TForm1::tr("Fett und blau getönt: die Zellen des Keywords; grün getönt: das restliche Alphabet."));

    if (stage < Stage::Substituted)
        return sheet;
    sheet.heading(TForm1::tr("%1 in Paaren (%2)").arg(messages::symbolTextName(m), count(wb.SubstText.size())));
    sheet.symbols(groupedText(wb.SubstText, 2));

    if (stage < Stage::BoardHeaded)
        return sheet;
    const QString keyword = fromWindows1252(wb.BoardKeyword);
    const int width = int(keyword.size());
    const int rows = std::max<int>(1, int((wb.SubstText.size() + std::size_t(width) - 1) / std::size_t(width)));
    const bool loaded = stage >= Stage::SymbolsInserted;
    QString cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < width; ++c) {
            const std::size_t i = std::size_t(Boards::cellIndex(r, c));
            if (loaded && !m_pass.boards().GridCells.visible(i))
                break; // cut off
            cells += loaded ? fromWindows1252(m_pass.boards().GridCells.caption(i)) : QStringLiteral(" ");
        }
    sheet.heading(TForm1::tr("Transpositions-Matrix unter dem Keyword %1").arg(keyword));
    sheet.grid(boardGrid(keyword, cells, rows, true));
    sheet.text(TForm1::tr("Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge."));

    if (stage < Stage::ReadOut)
        return sheet;
    sheet.heading(TForm1::tr("Geheimtext in Fünfergruppen (%1)").arg(count(wb.TransText.size())));
    sheet.symbols(groupedText(wb.TransText, 5));
    sheet.field(TForm1::tr("Sortierfolge alphabetisch"), fromWindows1252(m_pass.fieldText(PassModel::Field::OrderLetters)));
    sheet.field(TForm1::tr("Sortierfolge numerisch"), fromWindows1252(m_pass.fieldText(PassModel::Field::OrderNumbers)));
    return sheet;
}

QString TForm1::worksheetTitle() const
{
    return TForm1::tr("%1-Arbeitsblatt").arg(methodText(method()));
}
