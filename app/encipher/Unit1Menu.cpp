#include "app/encipher/Unit1.h"

#include "app/analysis/AnalysisWindow.h"
#include "app/decipher/DecipherWindow.h"
#include "app/exercises/ExerciseDialog.h"
#include "app/help/AboutBox.h"
#include "app/help/GuideWindow.h"
#include "app/widgets/PaperOutput.h"
#include "app/widgets/WindowPlaces.h"

#include <QCloseEvent>

// The menu commands: paper, and the windows of their own, each made when first asked for.

void TForm1::printWorksheet()
{
    showPrintPreview(this, worksheet(), worksheetTitle());
}

void TForm1::saveWorksheetPdf()
{
    savePdfAs(this, worksheet(), QStringLiteral("ADFGVX"), worksheetTitle());
}

void TForm1::makeExerciseSheets()
{
    ExerciseDialog::run(this);
}

void TForm1::showGuide()
{
    GuideWindow::showFor(this);
}

void TForm1::showAbout()
{
    showAboutBox(this);
}

void TForm1::openAnalysis()
{
    if (!m_analysis) {
        m_analysis = new AnalysisWindow([this](const DecipherHandOver &handed) { handToDecoder(handed); }, this);
        keepPlaceOf(m_analysis, QStringLiteral("analysis"));
    }
    m_analysis->show();
    m_analysis->raise();
    m_analysis->activateWindow();
}

AnalysisWindow *TForm1::analysisWindow() const
{
    return m_analysis;
}

// Closing the workbench ends the program, the decoder with it.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_closingForNext && !askToKeepChanges()) {
        event->ignore();
        return;
    }
    if (m_decipher)
        m_decipher->close();
    if (m_analysis)
        m_analysis->close();
    QMainWindow::closeEvent(event);
}
