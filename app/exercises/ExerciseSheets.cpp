#include "app/exercises/ExerciseSheets.h"

#include "app/widgets/CipherPaper.h"
#include "app/widgets/TextCodec.h"

namespace {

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
    return QStringLiteral("%1 · %2 · Startwert %3")
        .arg(task.encipher ? QStringLiteral("Verschlüsseln") : QStringLiteral("Entschlüsseln"), methodText(task.method))
        .arg(settings.seed);
}

void keys(PaperSheet &sheet, const exercise::Task &task)
{
    sheet.field(QStringLiteral("Verfahren"), methodText(task.method));
    sheet.field(QStringLiteral("Füllrichtung des Quadrats"), directionText(task.direction));
    sheet.field(QStringLiteral("Substitutions-Keyword"), text(task.squareKeyword));
    sheet.field(QStringLiteral("Transpositions-Keyword"), text(task.transpositionKeyword));
}

const QString nameLine = QStringLiteral("Name: ______________________________    Datum: ______________");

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
    sheet.title(QStringLiteral("Aufgabe %1").arg(task.number), subtitle(settings, task));
    sheet.runningHead(QStringLiteral("Aufgabe %1 (Fortsetzung) · %2").arg(task.number).arg(nameLine));
    sheet.text(nameLine);
    keys(sheet, task);
    if (task.encipher) {
        sheet.heading(QStringLiteral("Klartext"));
        sheet.text(text(task.plaintext));
        sheet.text(QStringLiteral("Bereinige den Klartext, fülle das Schlüsselquadrat, ersetze jedes Zeichen durch "
                                  "sein Paar aus Zeilen- und Spaltenbuchstaben, schreibe die Paare zeilenweise unter "
                                  "das Transpositions-Keyword und lies die Spalten in der alphabetischen Folge der "
                                  "Keyword-Buchstaben von oben nach unten aus."));
    } else {
        sheet.heading(QStringLiteral("Geheimtext in Fünfergruppen (%1 Symbole)").arg(task.ciphertext.size()));
        sheet.symbols(groupedText(task.ciphertext, 5));
        sheet.text(QStringLiteral("Fülle das Schlüsselquadrat, bestimme aus dem Transpositions-Keyword die Höhe jeder "
                                  "Spalte, fülle die Spalten in der alphabetischen Folge der Keyword-Buchstaben "
                                  "wieder ein, lies die Matrix zeilenweise und übersetze die Paare im Quadrat."));
    }
    sheet.heading(QStringLiteral("Schlüsselquadrat"));
    sheet.grid(squareGrid(task.method, QString(), {}));
    sheet.heading(QStringLiteral("Transpositions-Matrix"));
    sheet.grid(boardForTask(task, QString(boardRows(task) * int(task.transpositionKeyword.size()), QLatin1Char(' ')), false));
    sheet.heading(task.encipher ? QStringLiteral("Geheimtext") : QStringLiteral("Klartext"));
    // The ciphertext in groups of five (six characters a group), about 60 written characters a line.
    const std::size_t resultLength = task.encipher ? task.ciphertext.size() * 6 / 5 : task.cleanText.size();
    const int lines = int(resultLength / 60) + 2;
    sheet.writingLines(lines, lines > 8 ? 22 : 26);
    sheet.runningHead(QString());
}

void solutionPage(PaperSheet &sheet, const exercise::Settings &settings, const exercise::Task &task)
{
    sheet.newPage();
    sheet.title(QStringLiteral("Lösung zu Aufgabe %1").arg(task.number), subtitle(settings, task));
    sheet.runningHead(QStringLiteral("Lösung zu Aufgabe %1 (Fortsetzung)").arg(task.number));
    keys(sheet, task);
    sheet.heading(QStringLiteral("Bereinigter Text (%1 Zeichen)").arg(task.cleanText.size()));
    sheet.symbols(groupedText(task.cleanText, 5));
    std::vector<bool> keywordCells(task.square.size(), false);
    for (std::size_t i = 0; i < task.keywordCells && i < keywordCells.size(); ++i)
        keywordCells[i] = true;
    sheet.heading(QStringLiteral("Schlüsselquadrat"));
    sheet.grid(squareGrid(task.method, text(task.square), keywordCells));
    sheet.heading(QStringLiteral("Symboltext in Paaren (%1 Symbole)").arg(task.symbols.size()));
    sheet.symbols(groupedText(task.symbols, 2));
    sheet.heading(QStringLiteral("Transpositions-Matrix mit Lesefolge"));
    sheet.grid(boardForTask(task, text(task.symbols), true));
    if (task.encipher) {
        sheet.heading(QStringLiteral("Geheimtext in Fünfergruppen"));
        sheet.symbols(groupedText(task.ciphertext, 5));
    } else {
        sheet.heading(QStringLiteral("Klartext"));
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
    return QStringLiteral("ADFGVX-Übungsblätter");
}
