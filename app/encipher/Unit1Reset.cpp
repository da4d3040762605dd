#include "app/encipher/Unit1.h"

#include "app/widgets/StepFocus.h"

// A new pass begins: the one shown is kept or let go as the user says.
void TForm1::BitBtn1Click(QObject *)
{
    const StepFocus focus(Button1, BitBtn1);
    if (askToKeepChanges())
        resetPass();
}

void TForm1::resetPass()
{
    showOutcome(m_pass.reset());
    setFilePath({});
}
