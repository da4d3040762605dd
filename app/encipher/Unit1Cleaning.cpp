#include "app/encipher/Unit1.h"

#include "app/widgets/StepFocus.h"

void TForm1::Button1Click(QObject *)
{
    const StepFocus focus(Button3);
    showOutcome(m_pass.clean(memoText(Memo1)));
}
