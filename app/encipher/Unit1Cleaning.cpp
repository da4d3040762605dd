#include "app/encipher/Unit1.h"

#include "app/widgets/FormSetup.h"
#include "app/widgets/Messages.h"
#include "app/widgets/StepFocus.h"
#include "cipher/Cleaning.h"
#include "app/encipher/EncipherMessages.h"

void TForm1::Button1Click(QObject *)
{
    const StepFocus focus(Button3);
    ComboBox1->setEnabled(true);
    Button1->setEnabled(false);
    Button3->setEnabled(true);
    BitBtn5->setEnabled(true);

    const std::string input = memoText(Memo1);
    m_inputText = input;
    wb.CleanCount = static_cast<int>(input.size());
    setPanel(1, QString::number(wb.CleanCount));
    if (wb.CleanCount < 1) {
        // Nothing of an earlier pass may be enciphered in place of the empty input.
        wb.CleanText.clear();
        m_stepsDone = 0;
        messages::show(this, messages::emptyInput());
        return;
    }

    wb.CleanText = cleanInput(input, method());
    m_stepsDone = 1;
    m_cleaningMethod = method();
    setMemoText(Memo1, wb.CleanText);
    wb.CleanCount = static_cast<int>(wb.CleanText.size());
    setLabelCaption(Label2, QString::number(wb.CleanCount));
    setPanel(3, QString::number(wb.CleanCount));
}
