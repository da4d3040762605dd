#include "app/paper/ExerciseSheets.h"

#include "app/paper/CipherPaper.h"
#include "app/support/TextCodec.h"
#include "exercise/SheetCode.h"

#include <QCoreApplication>

#include <algorithm>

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

QString kindText(const exercise::Task &task)
{
    return task.encipher ? SheetText::tr("Verschlüsseln") : SheetText::tr("Entschlüsseln");
}

// A task page names its set by the code only: with the seed, a pupil could print the solutions.
QString taskSubtitle(const exercise::Settings &settings, const exercise::Task &task)
{
    return SheetText::tr("%1 · %2 · Code %3")
        .arg(kindText(task), methodText(task.method), QString::fromStdString(exercise::sheetCode(settings)));
}

QString solutionSubtitle(const exercise::Settings &settings, const exercise::Task &task)
{
    return SheetText::tr("%1 · %2 · Startwert %3").arg(kindText(task), methodText(task.method)).arg(settings.seed);
}

QString setKindText(exercise::Kind kind)
{
    switch (kind) {
    case exercise::Kind::Encipher:
        return SheetText::tr("Verschlüsseln");
    case exercise::Kind::Decipher:
        return SheetText::tr("Entschlüsseln");
    case exercise::Kind::Mixed:
        break;
    }
    return SheetText::tr("gemischt");
}

QString lengthText(exercise::TextLength length)
{
    const exercise::LengthRange range = exercise::lengthRange(length);
    return SheetText::tr("%1 bis %2 Zeichen").arg(range.least).arg(range.most);
}

// The teacher's page, before the tasks: what the set is, its seed and its code. It is not for the class.
void teacherPage(PaperSheet &sheet, const exercise::Settings &settings, bool withSolutions)
{
    sheet.title(SheetText::tr("Für die Lehrkraft"), SheetText::tr("Diese Seite gehört nicht zu den Aufgabenblättern."));
    sheet.field(SheetText::tr("Aufgaben"), QString::number(settings.count));
    sheet.field(SheetText::tr("Art"), setKindText(settings.kind));
    sheet.field(SheetText::tr("Verfahren"), methodText(settings.method));
    sheet.field(SheetText::tr("Füllrichtung des Quadrats"), directionText(settings.direction));
    sheet.field(SheetText::tr("Länge des Klartextes"), lengthText(settings.length));
    sheet.field(SheetText::tr("Länge des Transpositions-Keywords"), QString::number(settings.keyLength));
    sheet.field(SheetText::tr("Startwert"), QString::number(settings.seed));
    sheet.field(SheetText::tr("Code der Aufgabenblätter"), QString::fromStdString(exercise::sheetCode(settings)));
    sheet.text(SheetText::tr("Die Aufgabenblätter tragen nur den Code. Mit ihm prüft das Programm eine Antwort, ohne die "
                             "Lösung zu zeigen: im Menü „Datei“ unter „Antwort prüfen …“ oder auf der Kommandozeile so:"));
    sheet.text(SheetText::tr("adfgvx-workbench --pruefen %1 --aufgabe 1 --antwort \"…\"")
                   .arg(QString::fromStdString(exercise::sheetCode(settings))));
    sheet.text(withSolutions ? SheetText::tr("Die Lösungen folgen nach den Aufgaben; sie tragen den Startwert.")
                             : SheetText::tr("Mit demselben Startwert und denselben Einstellungen erstellt das Programm "
                                             "die Blätter noch einmal, dann mit Lösungen."));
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

// The board's cells as large as a page allows: a board of many rows takes smaller cells, so that a
// long task keeps to two pages, the matrix and the lines for the result sharing the second.
PaperGrid boardForTask(const exercise::Task &task, const QString &cells, bool order, double largestCell)
{
    PaperGrid grid = boardGrid(text(task.transpositionKeyword), cells, boardRows(task), order);
    grid.largestCell = boardRows(task) > 15 ? std::min(largestCell, 15.0) : largestCell;
    return grid;
}

// Cell sizes of the board, largest first, down to the smallest a pupil still writes a letter into.
constexpr double boardCells[] = {18, 15, 13, 12};

// A task, or its solution, goes onto one page where a board of smaller cells lets it: its lines
// for the result never stand alone on a page of their own. Where no size fits, the board keeps
// its largest size and the rest runs over, headed by the task.
template<typename Page>
void onOnePageWhereItFits(PaperSheet &sheet, const Page &page)
{
    for (double cell : boardCells) {
        PaperSheet alone;
        page(alone, cell);
        if (alone.pageCount() == 1)
            return page(sheet, cell);
    }
    page(sheet, boardCells[0]);
}

void taskPage(PaperSheet &sheet, const exercise::Settings &settings, const exercise::Task &task, double boardCell)
{
    sheet.newPage();
    sheet.title(SheetText::tr("Aufgabe %1").arg(task.number), taskSubtitle(settings, task));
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
    // The square beside the board, where the width takes both: the answer's lines keep to the page.
    sheet.gridsSideBySide(SheetText::tr("Schlüsselquadrat"), squareGrid(task.method, QString(), {}),
                          SheetText::tr("Transpositions-Matrix"),
                          boardForTask(task, QString(boardRows(task) * int(task.transpositionKeyword.size()), QLatin1Char(' ')),
                                       false, boardCell));
    sheet.heading(task.encipher ? SheetText::tr("Geheimtext") : SheetText::tr("Klartext"));
    // The ciphertext in groups of five (six characters a group), about 60 written characters a line.
    const std::size_t resultLength = task.encipher ? task.ciphertext.size() * 6 / 5 : task.cleanText.size();
    const int lines = int(resultLength / 60) + 2;
    sheet.writingLines(lines, lines > 8 ? 22 : 26);
    sheet.runningHead(QString());
}

void solutionPage(PaperSheet &sheet, const exercise::Settings &settings, const exercise::Task &task, double boardCell)
{
    sheet.newPage();
    sheet.title(SheetText::tr("Lösung zu Aufgabe %1").arg(task.number), solutionSubtitle(settings, task));
    sheet.runningHead(SheetText::tr("Lösung zu Aufgabe %1 (Fortsetzung)").arg(task.number));
    keys(sheet, task);
    sheet.heading(SheetText::tr("Bereinigter Text (%n Zeichen)", nullptr, int(task.cleanText.size())));
    sheet.symbols(groupedText(task.cleanText, 5));
    std::vector<bool> keywordCells(task.square.size(), false);
    for (std::size_t i = 0; i < task.keywordCells && i < keywordCells.size(); ++i)
        keywordCells[i] = true;
    sheet.gridsSideBySide(SheetText::tr("Schlüsselquadrat"), squareGrid(task.method, text(task.square), keywordCells),
                          SheetText::tr("Transpositions-Matrix mit Lesefolge"), boardForTask(task, text(task.symbols), true, boardCell));
    sheet.heading(SheetText::tr("Symboltext in Paaren (%n Symbole)", nullptr, int(task.symbols.size())));
    sheet.symbols(groupedText(task.symbols, 2));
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
    teacherPage(sheet, settings, withSolutions);
    for (const exercise::Task &task : tasks)
        onOnePageWhereItFits(sheet, [&](PaperSheet &onto, double cell) { taskPage(onto, settings, task, cell); });
    if (withSolutions)
        for (const exercise::Task &task : tasks)
            onOnePageWhereItFits(sheet, [&](PaperSheet &onto, double cell) { solutionPage(onto, settings, task, cell); });
    return sheet;
}

QString exerciseDocumentTitle()
{
    return SheetText::tr("ADFGVX-Übungsblätter");
}
