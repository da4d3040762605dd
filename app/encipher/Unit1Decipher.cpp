#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/decipher/DecipherMessages.h"
#include "app/decipher/DecipherWindow.h"
#include "app/encipher/EncipherMessages.h"
#include "app/support/TextCodec.h"
#include "app/widgets/WindowPlaces.h"

void TForm1::openDecoder()
{
    DecipherHandOver handed;
    handed.ciphertext = m_ui->Memo2->toPlainText();
    handed.substitutionKeyword = m_ui->ComboBox1->currentText();
    handed.transpositionKeyword = m_ui->ComboBox2->currentText();
    handed.method = method();
    handed.direction = fillDirection();
    // A finished pass hands over the keys that made its ciphertext, whatever the fields say by
    // now, and its substituted text, which deciphering with these inputs must give back.
    if (const PassHandOver pass = m_pass.handOver(); pass.finished && !handed.ciphertext.isEmpty()) {
        handed.substitutionKeyword = fromWindows1252(pass.squareKeyword);
        handed.transpositionKeyword = fromWindows1252(pass.boardKeyword);
        handed.substitutedText = pass.substitutedText;
    }

    handToDecoder(handed);
}

void TForm1::handToDecoder(const DecipherHandOver &handed)
{
    const bool firstTime = !m_decipher;
    if (firstTime) {
        m_decipher = new DecipherWindow(this);
        m_decipher->setArchiveOpener([this] { openArchive(); });
        m_decipher->placeOnScreen();
        keepPlaceOf(m_decipher, QStringLiteral("decoder"));
    }
    m_decipher->show();
    m_decipher->raise();
    m_decipher->activateWindow();
    // What the user typed into the decoder is replaced only when the user says so.
    if (firstTime || !m_decipher->wouldLoseInput(handed) || messages::askReplaceDecoderInputs(m_decipher))
        m_decipher->handOver(handed);
}

DecipherWindow *TForm1::decipherWindow() const
{
    return m_decipher;
}
