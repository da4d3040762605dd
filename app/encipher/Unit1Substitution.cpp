#include "app/encipher/Unit1.h"

#include "app/widgets/FieldText.h"
#include "app/widgets/Messages.h"
#include "app/widgets/StepFocus.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Substitution.h"
#include "app/encipher/EncipherMessages.h"

void TForm1::Button2Click(QObject *)
{
    const StepFocus focus(Button4);
    RadioGroup3->setEnabled(false);
    BitBtn7->setEnabled(true);
    Button2->setEnabled(false);
    Button4->setEnabled(true);

    setFieldText(Edit4, QString::number(wb.CleanText.size()));
    wb.SubstText.clear();
    Memo3->clear();

    const SubstitutionResult result = substitute(wb.CleanText, m_boards.SquareCells, method());
    if (result.complete) {
        wb.SubstText = result.symbols;
        m_stepsDone = 3;
        setMemoText(Memo3, wb.SubstText);
    }
    setPanel(5, QString::number(wb.SubstText.size()));
    if (!result.complete)
        messages::show(this, messages::notInSquare(fromWindows1252({reinterpret_cast<const char *>(&result.missing), 1})));
}
