#include "app/exercises/ExerciseSheets.h"

#include "app/widgets/CipherPaper.h"
#include "app/support/TextCodec.h"
#include <QCoreApplication>

namespace {

struct SheetText {
    Q_DECLARE_TR_FUNCTIONS(ExerciseSheets)
};

QString text(const std::string &bytes)
{
    return fromWindows1252(bytes);
}

int boardRows(const exercise::Task &task)
{
    const std::size_t width = task.transpositionKeyword.size();
    return std::max(1, int((task.symbols.size() + width - 1) / width));
}

QString subtitle(const exercise::Settings &settings, const exercise::Task &task)
{
    return SheetText::tr("%1 · %2 · Startwert %3")
        .arg(task.encipher ? SheetText::tr("Verschlüsseln") : SheetText::tr("Entschlüsseln"), methodText(task.method))
        .arg(settings.seed);
}

void keys(PaperSheet &sheet, const exercise::Task &task)
{
    sheet.field(SheetText::tr("Verfahren"), methodText(task.method));
    sheet.field(SheetText::tr("Füllrichtung des Quadrats"), directionText(task.direction));
    sheet.field(SheetText::tr("Substitutions-Keyword"), text(task.squareKeyword));
    sheet.field(SheetText::tr("Transpositions-Keyword"), text(task.transpositionKeyword));
}

QString nameLine()
{
    return SheetText::tr("Name: ______________________________    Datum: ______________");
}

// A board of many rows takes smaller cells, so that a long task keeps to two pages: the
// matrix and the lines for the result share the second.
PaperGrid boardForTask(const exercise::Task &task, const QString &cells, bool order)
{
    PaperGrid grid = boardGrid(text(task.transpositionKeyword), cells, boardRows(task), order);
    if (boardRows(task) > 15)
        grid.largestCell = 15;
    return grid;
}

void taskPage(PaperSheet &sheet, const exercise::Settings &settings, const exercise::Task &task)
{
    sheet.newPage();
    sheet.title(SheetText::tr("Aufgabe %1").arg(task.number), subtitle(settings, task));
    sheet.runningHead(SheetText::tr("Aufgabe %1 (Fortsetzung) · %2").arg(task.number).arg(nameLine()));
    sheet.text(nameLine());
    keys(sheet, task);
    if (task.encipher) {
        sheet.heading(SheetText::tr("Klartext"));
        sheet.text(text(task.plaintext));
        sheet.text(SheetText::tr("Bereinige den Klartext, fülle das Schlüsselquadrat, ersetze jedes Zeichen durch "
                                  "sein Paar aus Zeilen- und Spaltenbuchstaben, schreibe die Paare zeilenweise unter "
                                  "das Transpositions-Keyword und lies die Spalten in der alphabetischen Folge der "
                                  "Keyword-Buchstaben von oben nach unten aus."));
    } else {
        sheet.heading(SheetText::tr("Geheimtext in Fünfergruppen (%n Symbole)", nullptr, int(task.ciphertext.size())));
        sheet.symbols(groupedText(task.ciphertext, 5));
        sheet.text(SheetText::tr("Fülle das Schlüsselquadrat, bestimme aus dem Transpositions-Keyword die Höhe jeder "
                                  "Spalte, fülle die Spalten in der alphabetischen Folge der Keyword-Buchstaben "
                                  "wieder ein, lies die Matrix zeilenweise und übersetze die Paare im Quadrat."));
    }
    sheet.heading(SheetText::tr("Schlüsselquadrat"));
    sheet.grid(squareGrid(task.method, QString(), {}));
    sheet.heading(SheetText::tr("Transpositions-Matrix"));
    sheet.grid(boardForTask(task, QString(boardRows(task) * int(task.transpositionKeyword.size()), QLatin1Char(' ')), false));
    sheet.heading(task.encipher ? SheetText::tr("Geheimtext") : SheetText::tr("Klartext"));
    // The ciphertext in groups of five (six characters a group), about 60 written characters a line.
    const std::size_t resultLength = task.encipher ? task.ciphertext.size() * 6 / 5 : task.cleanText.size();
    const int lines = int(resultLength / 60) + 2;
    sheet.writingLines(lines, lines > 8 ? 22 : 26);
    sheet.runningHead(QString());
}

void solutionPage(PaperSheet &sheet, const exercise::Settings &settings, const exercise::Task &task)
{
    sheet.newPage();
    sheet.title(SheetText::tr("Lösung zu Aufgabe %1").arg(task.number), subtitle(settings, task));
    sheet.runningHead(SheetText::tr("Lösung zu Aufgabe %1 (Fortsetzung)").arg(task.number));
    keys(sheet, task);
    sheet.heading(SheetText::tr("Bereinigter Text (%n Zeichen)", nullptr, int(task.cleanText.size())));
    sheet.symbols(groupedText(task.cleanText, 5));
    std::vector<bool> keywordCells(task.square.size(), false);
    for (std::size_t i = 0; i < task.keywordCells && i < keywordCells.size(); ++i)
        keywordCells[i] = true;
    sheet.heading(SheetText::tr("Schlüsselquadrat"));
    sheet.grid(squareGrid(task.method, text(task.square), keywordCells));
    sheet.heading(SheetText::tr("Symboltext in Paaren (%n Symbole)", nullptr, int(task.symbols.size())));
    sheet.symbols(groupedText(task.symbols, 2));
    sheet.heading(SheetText::tr("Transpositions-Matrix mit Lesefolge"));
    sheet.grid(boardForTask(task, text(task.symbols), true));
    if (task.encipher) {
        sheet.heading(SheetText::tr("Geheimtext in Fünfergruppen"));
        sheet.symbols(groupedText(task.ciphertext, 5));
    } else {
        sheet.heading(SheetText::tr("Klartext"));
        sheet.symbols(text(task.cleanText));
    }
    sheet.runningHead(QString());
}

} // namespace

PaperSheet exerciseSheet(const exercise::Settings &settings, const std::vector<exercise::Task> &tasks,
                         bool withSolutions)
{
    PaperSheet sheet;
    for (const exercise::Task &task : tasks)
        taskPage(sheet, settings, task);
    if (withSolutions)
        for (const exercise::Task &task : tasks)
            solutionPage(sheet, settings, task);
    return sheet;
}

QString exerciseDocumentTitle()
{
    return SheetText::tr("ADFGVX-Übungsblätter");
}
