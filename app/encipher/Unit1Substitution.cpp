#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/widgets/StepFocus.h"

void TForm1::Button2Click(QObject *)
{
    const StepFocus focus(m_ui->Button4);
    showOutcome(m_pass.substitute());
}
