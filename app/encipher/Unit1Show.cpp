#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/encipher/EncipherMessages.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/support/TextCodec.h"

#include <type_traits>

using Control = PassModel::Control;
using Field = PassModel::Field;

QWidget *TForm1::controlOf(Control control) const
{
    QWidget *const controls[] = {m_ui->ComboBox1, m_ui->ComboBox2, m_ui->RadioGroup2, m_ui->RadioGroup3, m_ui->GroupBox6, m_ui->Edit6,
                                 m_ui->Button1,   m_ui->Button3,   m_ui->Button2,     m_ui->Button4,     m_ui->Button5,   m_ui->Button6, m_ui->Button7,
                                 m_ui->BitBtn4,   m_ui->BitBtn5,   m_ui->BitBtn6,     m_ui->BitBtn7,     m_ui->BitBtn8};
    static_assert(std::size(controls) == std::size_t(Control::Count));
    return controls[std::size_t(control)];
}

// Which controls may be used, and the view buttons' captions: both as the pass says.
void TForm1::showControls()
{
    for (int c = 0; c < int(Control::Count); ++c) {
        const bool on = m_pass.enabled(Control(c));
        if (Control(c) == Control::GroupBox6)
            m_ui->GroupBox6->setVisible(on);
        else
            controlOf(Control(c))->setEnabled(on);
    }
    const std::pair<QPushButton *, PassModel::View> views[] = {{m_ui->BitBtn5, PassModel::View::Input},
                                                                {m_ui->BitBtn7, PassModel::View::Symbols},
                                                                {m_ui->BitBtn6, PassModel::View::Fives},
                                                                {m_ui->BitBtn8, PassModel::View::Pairs}};
    for (const auto &[button, view] : views)
        setViewCaption(button, m_pass.showsGroups(view));
}

void TForm1::showWrite(const PassModel::Write &write)
{
    const QString text = write.utf8 ? QString::fromStdString(write.text) : fromWindows1252(write.text);
    QLineEdit *const fields[] = {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit7, m_ui->Edit8, m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12};
    switch (write.field) {
    case Field::Label2:
        return setLabelCaption(m_ui->Label2, text);
    case Field::Panel1:
    case Field::Panel3:
    case Field::Panel5:
    case Field::Panel7:
    case Field::Panel9:
        return setPanel(1 + 2 * (int(write.field) - int(Field::Panel1)), text);
    case Field::Memo1:
    case Field::Memo2:
    case Field::Memo3: {
        QPlainTextEdit *memo = write.field == Field::Memo1 ? m_ui->Memo1 : write.field == Field::Memo2 ? m_ui->Memo2 : m_ui->Memo3;
        if (write.undoable)
            return replaceUndoably(memo, text);
        if (text.isEmpty())
            return memo->clear();
        return setMemoText(memo, write.text);
    }
    default:
        return setFieldText(fields[int(write.field) - int(Field::Edit1)], text);
    }
}

void TForm1::showOutcome(const PassModel::Outcome &outcome)
{
    m_showing = true;
    showControls();
    for (const PassModel::Write &write : outcome.writes)
        showWrite(write);
    m_showing = false;
    showModified();
    showRefusal(outcome.refusal);
}

void TForm1::showPass()
{
    m_showing = true;
    (m_pass.method() == Method::Adfgvx ? m_ui->RadioGroup2Item0 : m_ui->RadioGroup2Item1)->setChecked(true);
    (m_pass.direction() == FillDirection::AtoZ ? m_ui->RadioGroup3Item0 : m_ui->RadioGroup3Item1)->setChecked(true);
    showMethodCaptions();
    showControls();
    for (const PassModel::Write &write : m_pass.written())
        showWrite(write);
    m_showing = false;
    showModified();
}

void TForm1::showRefusal(const PassModel::Refusal &refusal)
{
    const QString why = messages::passRefusal(refusal, m_ui->ComboBox2->currentText(), method());
    if (!why.isEmpty())
        messages::show(this, why);
}

