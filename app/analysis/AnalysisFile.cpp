#include "app/analysis/AnalysisWindow.h"
#include "ui_AnalysisWindow.h"

#include "app/analysis/words/AnalysisMessages.h"
#include "app/analysis/words/AnalysisTexts.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FileDialogs.h"
#include "app/support/FileReading.h"
#include "app/support/FileWriting.h"
#include "app/support/Messages.h"
#include "app/support/TextCodec.h"
#include "analysis/Scoring.h"

// The messages of a text file become the ciphertexts, as if pasted.
bool AnalysisWindow::openCiphertexts(const QString &path)
{
    QString why;
    const QString text = textOfFile(readWholeFile(path, MostTextBytes, why), why);
    if (!why.isEmpty()) {
        refuse(messages::fileNotOpened(path, why));
        return false;
    }
    takeCiphertexts(text);
    return true;
}

void AnalysisWindow::takeCiphertexts(const QString &text)
{
    if (busy())
        cancel();
    replaceUndoably(m_ui->CiphertextsMemo, text);
}

// The finished result, as the command line prints it.
bool AnalysisWindow::saveResult(const QString &path)
{
    if (!m_model.resultReady()) {
        refuse(messages::analysisNeedsOrder());
        return false;
    }
    const analysis::Solution solution = m_model.solution();
    if (const QString why = writeWhole(path, analysisTexts::solutionText(solution, m_model.read()).toUtf8()); !why.isEmpty()) {
        refuse(messages::fileNotWritten(path, why));
        return false;
    }
    return true;
}

void AnalysisWindow::openCiphertextsFromDialog()
{
    const QString path = askForFileToOpen(this, AnalysisWindow::tr("Geheimtexte öffnen"),
                                          AnalysisWindow::tr("Texte (*.txt);;Alle Dateien (*)"), QStringLiteral("ciphertexts"));
    if (!path.isEmpty())
        openCiphertexts(path);
}

void AnalysisWindow::saveResultFromDialog()
{
    if (!m_model.resultReady()) {
        refuse(messages::analysisNeedsOrder());
        return;
    }
    const QString path = askForFileToSave(this, AnalysisWindow::tr("Ergebnis speichern"), AnalysisWindow::tr("Ergebnis.txt"),
                                          AnalysisWindow::tr("Texte (*.txt)"), QStringLiteral("txt"), QStringLiteral("results"));
    if (!path.isEmpty())
        saveResult(path);
}
