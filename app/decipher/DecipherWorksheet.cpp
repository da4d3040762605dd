#include "app/decipher/DecipherWindow.h"
#include "ui_DecipherWindow.h"

#include "app/paper/CipherPaper.h"
#include "app/widgets/PaperOutput.h"
#include "app/support/TextCodec.h"

PaperSheet DecipherWindow::worksheet() const
{
    const Method m = method();
    // Each section as far as the decoding has come, all of it from the decoding itself.
    using Stage = DecodingModel::Stage;
    const Stage stage = m_decoding.stage();
    const DecipherState &state = m_decoding.state();
    const Boards &boards = m_decoding.boards();
    PaperSheet sheet;
    worksheetHead(sheet, DecipherWindow::tr("%1-Entschlüsselung").arg(methodText(m)), m, fillDirection());
    sheet.field(DecipherWindow::tr("Substitutions-Keyword"), m_ui->SubstitutionKeywordEdit->text());
    sheet.field(DecipherWindow::tr("Transpositions-Keyword"), m_ui->TranspositionKeywordEdit->text());
    if (stage >= Stage::Checked) {
        sheet.heading(DecipherWindow::tr("Geheimtext in Fünfergruppen (%n Symbole)", nullptr, int(state.Symbols.size())));
        sheet.symbols(groupedText(state.Symbols, 5));
    } else {
        sheet.heading(DecipherWindow::tr("Geheimtext"));
        sheet.symbols(m_ui->CiphertextMemo->toPlainText());
    }

    if (stage >= Stage::Square) {
        sheet.heading(DecipherWindow::tr("Schlüsselquadrat"));
        sheet.grid(squareGrid(m, boards.SquareCells));
    }

    if (stage >= Stage::ColumnsPlanned) {
        const int width = int(state.Plan.order.size());
        QString keyword;
        for (int c = 0; c < width; ++c)
            keyword += fromWindows1252(boards.KeyLetterLabels.caption(std::size_t(c)));
        const int rows = state.Plan.heights.empty() ? 1 : std::max(1, state.Plan.heights.front());
        QString cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c) {
                const std::size_t i = std::size_t(Boards::cellIndex(r, c));
                if (!boards.GridCells.visible(i))
                    break;
                const QString caption = fromWindows1252(boards.GridCells.caption(i));
                cells += caption.isEmpty() ? QStringLiteral(" ") : caption;
            }
        sheet.heading(DecipherWindow::tr("Transpositions-Matrix"));
        sheet.grid(boardGrid(keyword, cells, rows, true));
        sheet.text(DecipherWindow::tr("Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge: "
                                  "in dieser Folge werden die Spalten von oben nach unten gefüllt."));
    }

    if (stage >= Stage::RowsRead) {
        sheet.heading(DecipherWindow::tr("Symboltext, zeilenweise gelesen, in Paaren"));
        sheet.symbols(groupedText(state.RowSymbols, 2));
    }
    if (stage >= Stage::PairsTranslated) {
        sheet.heading(DecipherWindow::tr("Klartext"));
        sheet.symbols(fromWindows1252(m_decoding.plaintext()));
        sheet.field(DecipherWindow::tr("Kontrolle"), kontrolle());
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
