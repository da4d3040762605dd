#pragma once

#include <QString>

class PaperSheet;
class QWidget;

// The two ways a sheet leaves the program: a print preview, from which it is printed, and a
// PDF file the user names.
void showPrintPreview(QWidget *parent, const PaperSheet &sheet, const QString &documentTitle);

// Asks for a file name, suggesting stem-<date>.pdf in the documents folder, and writes the sheet
// there. Returns the path written, or an empty string when the user cancelled or writing failed
// (the user has then been told).
QString savePdfAs(QWidget *parent, const PaperSheet &sheet, const QString &stem, const QString &documentTitle);

// Where the file dialog starts: stem-<today>.pdf in the user's documents folder, or in the home
// folder where there is none.
QString suggestedPdfPath(const QString &stem);
