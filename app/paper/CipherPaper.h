#pragma once

#include "app/paper/PaperSheet.h"
#include "cipher/Method.h"

#include <string_view>

class Board;

// The square and the transposition board as every sheet draws them: the workbench's worksheet,
// the decoder's and the exercise sheets.

// The square with its row and column letters. letters: the characters of the cells in use, row by
// row (empty: a square to fill in by hand); keywordCells: which of them the keyword wrote.
PaperGrid squareGrid(Method method, const QString &letters, const std::vector<bool> &keywordCells);

// The square as a window's square cells show it: the cells in use, the keyword's in navy.
PaperGrid squareGrid(Method method, const Board &squareCells);

// The board under its keyword: one column per key character, rows as many as given. cells: the
// cells row by row, a blank for an empty one; the cells after its end are cut off (shaded). With
// the reading order, each column also shows its place in it.
PaperGrid boardGrid(const QString &keyword, const QString &cells, int rows, bool withOrder);

// The head of a window's worksheet: its title, today's date, the method and the fill direction.
void worksheetHead(PaperSheet &sheet, const QString &title, Method method, FillDirection direction);

// A Windows-1252 text in groups of size characters, as the sheets print it.
QString groupedText(std::string_view bytes, std::size_t size);

QString methodText(Method method);
QString directionText(FillDirection direction);
