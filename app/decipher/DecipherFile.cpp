#include "app/decipher/DecipherWindow.h"
#include "ui_DecipherWindow.h"

#include "app/decipher/DecipherMessages.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FileDialogs.h"
#include "app/support/FileReading.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/support/PassFile.h"
#include "app/support/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Substitution.h"


namespace {

constexpr qint64 MaxCiphertextBytes = 1024 * 1024;

// What a saved pass hands over, as the workbench hands it over: a finished pass its ciphertext,
// the keys that made it and its substituted text; an unfinished one what its fields show.
DecipherHandOver handOverOf(const SavedPass &pass)
{
    DecipherHandOver handed;
    handed.ciphertext = pass.shownOutput;
    handed.substitutionKeyword = pass.shownSubstitutionKeyword;
    handed.transpositionKeyword = pass.shownTranspositionKeyword;
    handed.method = pass.method;
    handed.direction = pass.direction;
    if (pass.steps == 7 && !pass.shownOutput.isEmpty()) {
        handed.substitutionKeyword = pass.substitutionKeyword;
        handed.transpositionKeyword = pass.transpositionKeyword;
        handed.substitutedText = squareText(cleanInput(toWindows1252(pass.text), pass.cleaningMethod), pass.method);
    }
    return handed;
}

} // namespace

// A text file becomes the ciphertext, as if pasted; a workbench file is handed over.
bool DecipherWindow::openCiphertextFile(const QString &path)
{
    QString why;
    const QByteArray bytes = readWholeFile(path, MaxCiphertextBytes, why);
    if (why.isEmpty() && !passfile::isPassFile(path)) {
        const QString text = textOfFile(bytes, why);
        if (why.isEmpty()) {
            replaceUndoably(m_ui->CiphertextMemo, text);
            return true;
        }
    }
    if (!why.isEmpty()) {
        messages::show(this, messages::fileNotOpened(path, why));
        return false;
    }
    const passfile::Read read = passfile::read(bytes);
    if (!read.pass) {
        messages::show(this, messages::fileNotOpened(path, read.fault));
        return false;
    }
    const DecipherHandOver handed = handOverOf(*read.pass);
    if (!wouldLoseInput(handed) || messages::askReplaceDecoderInputs(this))
        handOver(handed);
    return true;
}

void DecipherWindow::openCiphertextFromDialog()
{
    const QString path = askForFileToOpen(this, DecipherWindow::tr("Geheimtext öffnen"),
                                          DecipherWindow::tr("Texte und Werkbank-Dateien (*.txt *.adfgvx);;Alle Dateien (*)"),
                                          QStringLiteral("ciphertexts"));
    if (!path.isEmpty())
        openCiphertextFile(path);
}
