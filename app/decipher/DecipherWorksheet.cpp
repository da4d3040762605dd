#include "app/decipher/DecipherWindow.h"

#include "app/widgets/CipherPaper.h"
#include "app/widgets/PaperOutput.h"
#include "app/widgets/TextCodec.h"

// How far the way back has gone: the step whose button is next, counted from 0 (none done) to 6.
int DecipherWindow::stepsDone() const
{
    const QPushButton *next[] = {CheckButton, SquareButton, ColumnsButton, NextColumnButton, ReadRowsButton, PairsButton};
    for (int i = 0; i < 6; ++i)
        if (next[i]->isEnabled())
            return i;
    return 6;
}

PaperSheet DecipherWindow::worksheet() const
{
    const Method m = method();
    const int done = stepsDone();
    PaperSheet sheet;
    worksheetHead(sheet, DecipherWindow::tr("%1-Entschlüsselung").arg(methodText(m)), m, fillDirection());
    sheet.field(DecipherWindow::tr("Substitutions-Keyword"), SubstitutionKeywordEdit->text());
    sheet.field(DecipherWindow::tr("Transpositions-Keyword"), TranspositionKeywordEdit->text());
    if (done >= 1) {
        sheet.heading(DecipherWindow::tr("Geheimtext in Fünfergruppen (%1 Symbole)").arg(m_state.Symbols.size()));
        sheet.symbols(groupedText(m_state.Symbols, 5));
    } else {
        sheet.heading(DecipherWindow::tr("Geheimtext"));
        sheet.symbols(CiphertextMemo->toPlainText());
    }

    if (done >= 2) {
        sheet.heading(DecipherWindow::tr("Schlüsselquadrat"));
        sheet.grid(squareGrid(m, m_boards.SquareCells));
    }

    if (done >= 3) {
        const int width = int(m_state.Plan.order.size());
        QString keyword;
        for (int c = 0; c < width; ++c)
            keyword += fromWindows1252(m_boards.KeyLetterLabels.caption(std::size_t(c)));
        const int rows = m_state.Plan.heights.empty() ? 1 : std::max(1, m_state.Plan.heights.front());
        QString cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c) {
                const std::size_t i = std::size_t(Boards::cellIndex(r, c));
                if (!m_boards.GridCells.visible(i))
                    break;
                const QString caption = fromWindows1252(m_boards.GridCells.caption(i));
                cells += caption.isEmpty() ? QStringLiteral(" ") : caption;
            }
        sheet.heading(DecipherWindow::tr("Transpositions-Matrix"));
        sheet.grid(boardGrid(keyword, cells, rows, true));
        sheet.text(DecipherWindow::tr("Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge: "
                                  "in dieser Folge werden die Spalten von oben nach unten gefüllt."));
    }

    if (done >= 5) {
        sheet.heading(DecipherWindow::tr("Symboltext, zeilenweise gelesen, in Paaren"));
        sheet.symbols(SymbolTextMemo->toPlainText());
    }
    if (done >= 6) {
        sheet.heading(DecipherWindow::tr("Klartext"));
        sheet.symbols(PlaintextMemo->toPlainText());
        sheet.field(DecipherWindow::tr("Kontrolle"), CheckEdit->text());
    }
    return sheet;
}

void DecipherWindow::printWorksheet()
{
    showPrintPreview(this, worksheet(), DecipherWindow::tr("%1-Entschlüsselung").arg(methodText(method())));
}

void DecipherWindow::saveWorksheetPdf()
{
    savePdfAs(this, worksheet(), DecipherWindow::tr("ADFGVX-Entschluesselung"),
              DecipherWindow::tr("%1-Entschlüsselung").arg(methodText(method())));
}
