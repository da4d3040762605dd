#include "app/encipher/Unit1.h"

#include "app/widgets/FormSetup.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/StepFocus.h"
#include "app/support/TextCodec.h"

void TForm1::RadioGroup2Click(QObject *)
{
    if (m_showing)
        return;
    m_pass.setMethod(methodOf(RadioGroup2Items));
    showMethodCaptions();
    showModified();
}

void TForm1::RadioGroup3Click(QObject *)
{
    if (m_showing)
        return;
    m_pass.setDirection(fillDirectionOf(RadioGroup3Items));
    showModified();
}

void TForm1::Button3Click(QObject *)
{
    const StepFocus focus(Button2);
    const QString keyword = ComboBox1->currentText();
    showOutcome(m_pass.generateSquare({keyword.toStdString(), toWindows1252(keyword)}));
}

// The captions that name the method, as its switch left them.
void TForm1::showMethodCaptions()
{
    if (!m_pass.methodSwitched())
        return;
    const QString name = methodName(method());
    setLabelCaption(Label1, tr("%1-Code").arg(name));
    setLabelCaption(Label4, tr("Länge %1-Text").arg(name));
    setLabelCaption(Label3, tr("%1-Matrix").arg(name));
    GroupBox5->setTitle(tr("%1-Code").arg(name));
    Button3->setText(tr("%1-Matrix generieren").arg(name));
    Button5->setText(tr("%1-Text einsetzen").arg(name));
    Button7->setText(tr("%1-Transposition").arg(name));
    // The fields named after these captions follow them.
    Edit1->setAccessibleName(Label3->text());
    Edit4->setAccessibleName(Label4->text());
    Memo3->setAccessibleName(tr("Symboltext (%1-Code)").arg(name));
}
