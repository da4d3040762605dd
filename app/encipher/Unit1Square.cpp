#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/widgets/FormSetup.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"

void TForm1::RadioGroup2Click(QObject *)
{
    if (m_showing)
        return;
    m_pass.setMethod(methodOf(m_ui->RadioGroup2Items));
    showMethodCaptions();
    showModified();
}

void TForm1::RadioGroup3Click(QObject *)
{
    if (m_showing)
        return;
    m_pass.setDirection(fillDirectionOf(m_ui->RadioGroup3Items));
    showModified();
}

void TForm1::Button3Click(QObject *)
{
    const StepFocus focus(m_ui->Button2);
    const QString keyword = m_ui->ComboBox1->currentText();
    showOutcome(m_pass.generateSquare({keyword.toStdString(), toWindows1252(keyword)}));
}

// The captions that name the method, as its switch left them.
void TForm1::showMethodCaptions()
{
    if (!m_pass.methodSwitched())
        return;
    const QString name = methodName(method());
    setLabelCaption(m_ui->Label1, tr("%1-Code").arg(name));
    setLabelCaption(m_ui->Label4, tr("Länge %1-Text").arg(name));
    setLabelCaption(m_ui->Label3, tr("%1-Matrix").arg(name));
    m_ui->GroupBox5->setTitle(tr("%1-Code").arg(name));
    m_ui->Button3->setText(tr("%1-Matrix generieren").arg(name));
    m_ui->Button5->setText(tr("%1-Text einsetzen").arg(name));
    m_ui->Button7->setText(tr("%1-Transposition").arg(name));
    // The fields named after these captions follow them.
    m_ui->Edit1->setAccessibleName(m_ui->Label3->text());
    m_ui->Edit4->setAccessibleName(m_ui->Label4->text());
    m_ui->Memo3->setAccessibleName(tr("Symboltext (%1-Code)").arg(name));
}
