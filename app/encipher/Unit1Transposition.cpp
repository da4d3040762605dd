#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"

void TForm1::Button4Click(QObject *)
{
    const StepFocus focus(m_ui->Button5);
    const QString keyword = m_ui->ComboBox2->currentText();
    showOutcome(m_pass.headBoard({keyword.toStdString(), toWindows1252(keyword)}, toWindows1252(m_ui->ComboBox1->currentText())));
}

void TForm1::Button5Click(QObject *)
{
    const StepFocus focus(m_ui->Button6);
    showOutcome(m_pass.insertSymbols());
}

void TForm1::Button6Click(QObject *)
{
    const StepFocus focus(m_ui->Button7);
    showOutcome(m_pass.cutRest());
}

void TForm1::Button7Click(QObject *)
{
    const StepFocus focus(m_ui->BitBtn6);
    showOutcome(m_pass.readOut());
}
