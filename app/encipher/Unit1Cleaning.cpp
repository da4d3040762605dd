#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/widgets/StepFocus.h"

void TForm1::Button1Click(QObject *)
{
    const StepFocus focus(m_ui->Button3);
    showOutcome(m_pass.clean(m_pass.typed(PassModel::Typed::Input).bytes));
}
