#include "app/encipher/Unit1.h"

#include "app/widgets/FieldText.h"
#include "app/widgets/Messages.h"
#include "app/widgets/StepFocus.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Transposition.h"
#include "app/encipher/EncipherMessages.h"

using transposition::Refusal;

// Tells the user why a loading step does not run; true when it may run.
bool TForm1::acceptLoading(Refusal refusal, std::size_t width)
{
    if (refusal == Refusal::None)
        return true;
    QString why = messages::loadingRefusal(refusal, width, wb.SubstText.size(), method());
    if (refusal == Refusal::NoText) // the substitution may have run on a text that cleaned to nothing
        why = BitBtn7->isEnabled() ? messages::nothingCleaned() : messages::noSymbolTextYet(method());
    messages::show(this, why);
    return false;
}

void TForm1::Button4Click(QObject *)
{
    const StepFocus focus(Button5);
    const QString why = messages::transpositionKeywordRefusal(ComboBox2->currentText(), wb.SubstText.size(), method());
    if (!why.isEmpty()) {
        messages::show(this, why);
        return;
    }
    const std::string keyword = toWindows1252(ComboBox2->currentText());

    ComboBox2->setEnabled(false);
    setPanel(7, QString::number(toWindows1252(ComboBox1->currentText()).size()));
    Button4->setEnabled(false);
    Button5->setEnabled(true);
    // A new keyword starts the loading over: the old cut must not be cut again or read out.
    Button6->setEnabled(false);
    Button7->setEnabled(false);

    transposition::setKeyword(m_boards, keyword);
    wb.BoardKeyword = keyword;
    m_boardKeyword = ComboBox2->currentText();
    m_stepsDone = 4;
    setFieldText(Edit7, QString::number(keyword.size()));
}

void TForm1::Button5Click(QObject *)
{
    const StepFocus focus(Button6);
    const std::size_t width = transposition::openCells(m_boards) / Boards::GridSide;
    if (!acceptLoading(transposition::checkSymbols(m_boards, wb.SubstText.size()), width))
        return;

    Button5->setEnabled(false);
    Button6->setEnabled(true);
    transposition::insertSymbols(m_boards, wb.SubstText);
    m_stepsDone = 5;
}

void TForm1::Button6Click(QObject *)
{
    const StepFocus focus(Button7);
    Button6->setEnabled(false);
    Button7->setEnabled(true);
    setFieldText(Edit4, QString::number(wb.SubstText.size()));

    const transposition::Depth depth = transposition::cutRest(m_boards);
    m_stepsDone = 6;
    if (depth.usedRows > 0) {
        setFieldText(Edit8, QString::number(depth.usedRows));
        setFieldText(Edit9, QString::number(depth.lastRowStart));
    }
}

void TForm1::Button7Click(QObject *)
{
    const StepFocus focus(BitBtn6);
    ComboBox2->setEnabled(false);
    Memo2->clear();
    wb.TransText.clear();
    Edit6->setEnabled(false);
    Button7->setEnabled(false);
    // The views of the ciphertext serve every pass, not only the first before a reset.
    BitBtn6->setEnabled(true);
    BitBtn8->setEnabled(true);
    Edit11->clear();
    Edit12->clear();

    const transposition::ReadOut out = transposition::readOut(m_boards);
    wb.TransText = out.text;
    m_stepsDone = 7;
    setFieldText(Edit11, fromWindows1252(out.letters));
    setFieldText(Edit12, QString::fromStdString(out.numbers));
    setMemoText(Memo2, wb.TransText);
    setPanel(7, Edit11->text());
    setPanel(9, Edit12->text());
}
