#include "app/encipher/Unit1.h"

#include "app/widgets/StepFocus.h"

void TForm1::Button2Click(QObject *)
{
    const StepFocus focus(Button4);
    showOutcome(m_pass.substitute());
}
