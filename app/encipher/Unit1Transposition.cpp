#include "app/encipher/Unit1.h"

#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"

void TForm1::Button4Click(QObject *)
{
    const StepFocus focus(Button5);
    const QString keyword = ComboBox2->currentText();
    showOutcome(m_pass.headBoard({keyword.toStdString(), toWindows1252(keyword)}, toWindows1252(ComboBox1->currentText())));
}

void TForm1::Button5Click(QObject *)
{
    const StepFocus focus(Button6);
    showOutcome(m_pass.insertSymbols());
}

void TForm1::Button6Click(QObject *)
{
    const StepFocus focus(Button7);
    showOutcome(m_pass.cutRest());
}

void TForm1::Button7Click(QObject *)
{
    const StepFocus focus(BitBtn6);
    showOutcome(m_pass.readOut());
}
