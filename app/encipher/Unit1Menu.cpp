#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/analysis/AnalysisWindow.h"
#include "app/archive/ArchiveDialog.h"
#include "app/decipher/DecipherWindow.h"
#include "app/exercises/AnswerCheckDialog.h"
#include "app/exercises/ExerciseDialog.h"
#include "app/help/AboutBox.h"
#include "app/help/GuideWindow.h"
#include "app/widgets/FileDialogs.h"
#include "app/support/PassFile.h"
#include "app/support/RecentFiles.h"
#include "app/widgets/PaperOutput.h"
#include "app/widgets/WindowPlaces.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>

// The menu commands: files, paper, and the windows of their own, each made when first asked for.

void TForm1::openFileFromDialog()
{
    const QString path = askForFileToOpen(this, TForm1::tr("Öffnen"),
                                          TForm1::tr("Werkbank-Dateien und Texte (*.adfgvx *.txt);;Werkbank-Dateien "
                                                         "(*.adfgvx);;Texte (*.txt);;Alle Dateien (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void TForm1::fillRecentMenu()
{
    m_ui->MenuRecent->clear();
    const QStringList files = RecentFiles::list();
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files[i];
        QAction *item = m_ui->MenuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    m_ui->MenuRecent->setEnabled(!files.isEmpty());
}

bool TForm1::save()
{
    return m_filePath.isEmpty() ? saveAs() : saveToFile(m_filePath);
}

bool TForm1::saveAs()
{
    const QString suggested = m_filePath.isEmpty() ? TForm1::tr("Durchgang.adfgvx") : m_filePath;
    const QString path = askForFileToSave(this, TForm1::tr("Speichern unter"), suggested,
                                          TForm1::tr("Werkbank-Dateien (*.adfgvx)"), QLatin1String(passfile::Suffix));
    return !path.isEmpty() && saveToFile(path);
}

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

void TForm1::checkExerciseAnswer()
{
    AnswerCheckDialog::showFor(this);
}

void TForm1::showGuide()
{
    GuideWindow::showFor(this);
}

void TForm1::openArchive()
{
    ArchiveDialog::showFor(this, {[this](const DecipherHandOver &handed) { handToDecoder(handed); },
                                  [this](const QString &ciphertext) {
                                      openAnalysis();
                                      m_analysis->takeCiphertexts(ciphertext);
                                  },
                                  [this](const QString &ciphertexts) {
                                      openAnalysis();
                                      m_analysis->takeCiphertexts(ciphertexts);
                                      m_analysis->runAll();
                                  }});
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
