#include "app/encipher/Unit1.h"
#include "ui_Unit1.h"

#include "app/encipher/EncipherMessages.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/support/TextCodec.h"

#include <type_traits>

using Use = PassModel::Use;
using Field = PassModel::Field;

// ---- the one mapping of the pass onto this window's form ----

QWidget *TForm1::controlOf(Use use) const
{
    QWidget *const controls[] = {
        m_ui->ComboBox1, // SquareKeyword
        m_ui->ComboBox2, // BoardKeyword
        m_ui->RadioGroup2, // MethodChoice
        m_ui->RadioGroup3, // DirectionChoice
        m_ui->GroupBox6, // BoardDimensions: shown or hidden
        m_ui->Edit6,     // BoardKeywordCopy
        m_ui->Button1, m_ui->Button3, m_ui->Button2, m_ui->Button4, m_ui->Button5, m_ui->Button6, m_ui->Button7, // the steps
        m_ui->BitBtn4, // ClearTexts
        m_ui->BitBtn5, m_ui->BitBtn6, m_ui->BitBtn7, m_ui->BitBtn8, // InputView, FivesView, SymbolsView, PairsView
    };
    static_assert(std::size(controls) == std::size_t(Use::Count));
    return controls[std::size_t(use)];
}

// Where a field of the pass is shown: a line edit, the count label, a memo, or a value panel of
// the status bar (by its index).
TForm1::FieldPlace TForm1::placeOf(Field field) const
{
    const FieldPlace places[] = {
        {m_ui->Edit1}, {m_ui->Edit2}, {m_ui->Edit3}, {m_ui->Edit4}, {m_ui->Edit5}, // SquareAlphabet … KeyAlphabet
        {m_ui->Edit7}, {m_ui->Edit8}, {m_ui->Edit9},                               // BoardWidth, BoardDepth, LastRowStart
        {m_ui->Edit10}, {m_ui->Edit11}, {m_ui->Edit12},                            // SquareKeywordCopy, OrderLetters, OrderNumbers
        {m_ui->Label2},                                                            // CleanCount
        {nullptr, 1}, {nullptr, 3}, {nullptr, 5}, {nullptr, 7}, {nullptr, 9},      // the value panels
        {m_ui->Memo1}, {m_ui->Memo2}, {m_ui->Memo3},                               // InputText, Ciphertext, SymbolText
    };
    static_assert(std::size(places) == std::size_t(Field::Count));
    return places[std::size_t(field)];
}

// Which controls may be used, and the view buttons' captions: both as the pass says.
void TForm1::showControls()
{
    for (int c = 0; c < int(Use::Count); ++c) {
        const bool on = m_pass.enabled(Use(c));
        if (Use(c) == Use::BoardDimensions)
            controlOf(Use(c))->setVisible(on);
        else
            controlOf(Use(c))->setEnabled(on);
    }
    const std::pair<Use, PassModel::View> views[] = {{Use::InputView, PassModel::View::Input},
                                                     {Use::SymbolsView, PassModel::View::Symbols},
                                                     {Use::FivesView, PassModel::View::Fives},
                                                     {Use::PairsView, PassModel::View::Pairs}};
    for (const auto &[use, view] : views)
        setViewCaption(static_cast<QPushButton *>(controlOf(use)), m_pass.showsGroups(view));
}

void TForm1::showWrite(const PassModel::Write &write)
{
    const QString text = write.utf8 ? QString::fromStdString(write.text) : fromWindows1252(write.text);
    const FieldPlace place = placeOf(write.field);
    if (!place.widget)
        return setPanel(place.panel, text);
    if (auto *label = qobject_cast<QLabel *>(place.widget))
        return setLabelCaption(label, text);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(place.widget)) {
        if (write.undoable)
            return replaceUndoably(memo, text);
        if (text.isEmpty())
            return memo->clear();
        return setMemoText(memo, write.text);
    }
    setFieldText(static_cast<QLineEdit *>(place.widget), text);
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

