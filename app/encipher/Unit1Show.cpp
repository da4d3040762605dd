#include "app/encipher/Unit1.h"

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
    QWidget *const controls[] = {ComboBox1, ComboBox2, RadioGroup2, RadioGroup3, GroupBox6, Edit6,
                                 Button1,   Button3,   Button2,     Button4,     Button5,   Button6, Button7,
                                 BitBtn4,   BitBtn5,   BitBtn6,     BitBtn7,     BitBtn8};
    static_assert(std::size(controls) == std::size_t(Control::Count));
    return controls[std::size_t(control)];
}

// Which controls may be used, and the view buttons' captions: both as the pass says.
void TForm1::showControls()
{
    for (int c = 0; c < int(Control::Count); ++c) {
        const bool on = m_pass.enabled(Control(c));
        if (Control(c) == Control::GroupBox6)
            GroupBox6->setVisible(on);
        else
            controlOf(Control(c))->setEnabled(on);
    }
    const std::pair<QPushButton *, PassModel::View> views[] = {{BitBtn5, PassModel::View::Input},
                                                                {BitBtn7, PassModel::View::Symbols},
                                                                {BitBtn6, PassModel::View::Fives},
                                                                {BitBtn8, PassModel::View::Pairs}};
    for (const auto &[button, view] : views)
        setViewCaption(button, m_pass.showsGroups(view));
}

void TForm1::showWrite(const PassModel::Write &write)
{
    const QString text = write.utf8 ? QString::fromStdString(write.text) : fromWindows1252(write.text);
    QLineEdit *const fields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
    switch (write.field) {
    case Field::Label2:
        return setLabelCaption(Label2, text);
    case Field::Panel1:
    case Field::Panel3:
    case Field::Panel5:
    case Field::Panel7:
    case Field::Panel9:
        return setPanel(1 + 2 * (int(write.field) - int(Field::Panel1)), text);
    case Field::Memo1:
    case Field::Memo2:
    case Field::Memo3: {
        QPlainTextEdit *memo = write.field == Field::Memo1 ? Memo1 : write.field == Field::Memo2 ? Memo2 : Memo3;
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
    (m_pass.method() == Method::Adfgvx ? RadioGroup2Item0 : RadioGroup2Item1)->setChecked(true);
    (m_pass.direction() == FillDirection::AtoZ ? RadioGroup3Item0 : RadioGroup3Item1)->setChecked(true);
    showMethodCaptions();
    showControls();
    for (const PassModel::Write &write : m_pass.written())
        showWrite(write);
    m_showing = false;
    showModified();
}

void TForm1::showRefusal(const PassModel::Refusal &refusal)
{
    const QString why = messages::passRefusal(refusal, ComboBox2->currentText(), method());
    if (!why.isEmpty())
        messages::show(this, why);
}

