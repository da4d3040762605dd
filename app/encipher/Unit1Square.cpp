#include "app/encipher/Unit1.h"

#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/widgets/Messages.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/widgets/TextCodec.h"
#include "cipher/KeywordSquare.h"
#include "cipher/SquareLayout.h"
#include "app/encipher/EncipherMessages.h"

void TForm1::RadioGroup2Click(QObject *)
{
    const Method m = method();
    m_methodCaptionsShown = true;
    showMethodCaptions();

    square::showLayout(m_boards.SquareCells, m_boards.SquareRowHeads, m_boards.SquareColumnHeads, m);
    square::plainFill(m_boards.SquareCells, m, fillDirection(), wb.FillSymbol);
}

void TForm1::RadioGroup3Click(QObject *)
{
    square::plainFill(m_boards.SquareCells, method(), fillDirection(), wb.FillSymbol);
}

void TForm1::Button3Click(QObject *)
{
    const StepFocus focus(Button2);
    const Method m = method();
    const FillDirection direction = fillDirection();
    const CleanedKeyword keyword = cleanKeyword(toWindows1252(ComboBox1->currentText()), m);
    if (keyword.text.empty()) {
        // Nothing has changed yet: the user can type a keyword and click again.
        messages::show(this, messages::emptySubstitutionKeyword(m));
        return;
    }

    ComboBox1->setEnabled(false);
    RadioGroup2->setEnabled(false);
    RadioGroup3->setEnabled(false);
    GroupBox6->setVisible(true);
    BitBtn4->setEnabled(false);
    Button3->setEnabled(false);
    Button2->setEnabled(true);

    wb.SquareAlphabet.clear();
    Edit3->clear();
    Edit5->clear();
    if (keyword.countAfterRemovals)
        setFieldText(Edit2, QString::number(*keyword.countAfterRemovals));

    const KeyedAlphabet keyed = keyedAlphabet(keyword.text, m, direction);
    wb.SquareAlphabet = keyed.alphabet;
    wb.SquareKeyword = toWindows1252(ComboBox1->currentText());
    m_squareKeyword = ComboBox1->currentText();
    m_stepsDone = 2;
    writeKeyedSquare(m_boards.SquareCells, keyed, m);
    setFieldText(Edit1, fromWindows1252(squareAlphabetField(keyed, m, direction)));
    if (m == Method::Adfgvx) {
        setFieldText(Edit5, fromWindows1252(keyed.keywordPart()));
        setFieldText(Edit10, ComboBox1->currentText());
    }
    setFieldText(Edit3, fromWindows1252(restOnSquare(m_boards.SquareCells, m)));
}

// The captions that name the method, as its switch left them.
void TForm1::showMethodCaptions()
{
    if (!m_methodCaptionsShown)
        return;
    const QString name = methodName(method());
    setLabelCaption(Label1, tr("%1-Code").arg(name));
    setLabelCaption(Label4, tr("Länge %1-Text").arg(name));
    setLabelCaption(Label3, tr("%1-Matrix").arg(name));
    GroupBox5->setTitle(tr("%1-Code").arg(name));
    Button3->setText(tr("%1-Matrix generieren").arg(name));
    Button5->setText(tr("%1-Text einsetzen").arg(name));
    Button7->setText(tr("%1-Transposition").arg(name));
    // The fields named after these captions follow them.
    Edit1->setAccessibleName(Label3->text());
    Edit4->setAccessibleName(Label4->text());
    Memo3->setAccessibleName(tr("Symboltext (%1-Code)").arg(name));
}
