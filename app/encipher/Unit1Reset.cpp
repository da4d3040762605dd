#include "app/encipher/Unit1.h"

#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/widgets/StepFocus.h"
#include "cipher/SquareLayout.h"

void TForm1::BitBtn1Click(QObject *)
{
    const StepFocus focus(Button1, BitBtn1);
    wb.SubstText.clear();
    m_stepsDone = 0;
    m_afterReset = true;
    for (QLineEdit *field : {Edit1, Edit3, Edit5, Edit7, Edit8, Edit9})
        field->clear();

    ComboBox1->setEnabled(true);
    ComboBox2->setEnabled(true);
    GroupBox6->setVisible(false);
    RadioGroup2->setEnabled(true);
    RadioGroup3->setEnabled(true);
    Button1->setEnabled(true);
    for (QPushButton *step : {Button3, Button4, Button5, Button6, Button7})
        step->setEnabled(false);

    setViewCaption(BitBtn6, false);
    BitBtn6->setEnabled(false);
    setViewCaption(BitBtn8, false);
    BitBtn8->setEnabled(false);
    setLabelCaption(Label2, QStringLiteral("0"));
    replaceUndoably(Memo1, QString()); // the typed text comes back with Ctrl+Z
    Memo2->clear();
    Memo3->clear();
    Button2->setEnabled(false);
    setViewCaption(BitBtn5, false);
    BitBtn7->setEnabled(false);

    // The board is numbered from 0 after a reset, and its placeholder key letters run from A to O.
    Board &grid = m_boards.GridCells;
    for (int i = 0; i < int(grid.size()); ++i) {
        grid.setVisible(i, true);
        grid.setFontColor(i, clGray);
        grid.setFontSize(i, 8);
        grid.setCaption(i, std::to_string(i));
    }
    for (int i = 0; i < Boards::GridSide; ++i) {
        m_boards.KeyLetterLabels.setVisible(i, true);
        m_boards.KeyLetterLabels.setCaption(i, std::string(1, char('A' + wb.randomBelow(15))));
        m_boards.ColumnNumberLabels.setVisible(i, true);
        m_boards.ColumnNumberLabels.setCaption(i, std::to_string(i));
        m_boards.RowNumberLabels.setVisible(i, true);
    }

    const Method m = method();
    if (m == Method::Adfgvx)
        for (int i = 0; i < int(m_boards.SquareCells.size()); ++i)
            m_boards.SquareCells.setVisible(i, true);
    square::plainFill(m_boards.SquareCells, m, fillDirection(), wb.FillSymbol);
}
