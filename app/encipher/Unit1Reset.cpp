#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/widgets/StepFocus.h"

// A new pass begins: the one shown is kept or let go as the user says.
void TForm1::BitBtn1Click(QObject *)
{
    const StepFocus focus(m_ui->Button1, m_ui->BitBtn1);
    if (askToKeepChanges())
        resetPass();
}

void TForm1::resetPass()
{
    showOutcome(m_pass.reset());
    setFilePath({});
}
