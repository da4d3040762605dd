#include "BoardFixture.h"
#include "FormFixture.h"

#include "cipher/SquareLayout.h"

namespace {

} // namespace

class tst_ViewsReset : public QObject {
    Q_OBJECT

private slots:
    void viewsToggle_data();
    void viewsToggle();
    void twoViewsShareTheOutputMemo();
    void stepRewritingAMemoKeepsTheCaption();
    void switchingOffShowsTheStoredTextAfterHandEdits();
    void outputViewsBeforeAnyReadOut();

    void resetFromEveryState_data();
    void resetFromEveryState();
    void resetInAdfgxUnderZtoA();
    void secondPassShowsOnlyItsOwnResult();
};

void tst_ViewsReset::viewsToggle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("plainCaption");
    QTest::addColumn<QString>("groupsCaption");
    QTest::addColumn<QString>("grouped");

    // Input ABCDEFGHIJKL under keyword A and transposition keyword B: the ciphertext is the symbol text.
    QTest::newRow("cleaned text in fives") << "BitBtn5" << "Memo1" << QStringLiteral("Fünfer-Gruppen")
                                           << "Blocktext schalten" << "ABCDE FGHIJ KL";
    QTest::newRow("symbol text in pairs") << "BitBtn7" << "Memo3" << "2-er Gruppen ADFGVX-Text schalten"
                                          << "ADFGVX-Blocktext schalten" << "AA AD AF AG AV AX DA DD DF DG DV DX";
    QTest::newRow("ciphertext in fives") << "BitBtn6" << "Memo2" << QStringLiteral("Fünfer-Gruppen") << "Blocktext"
                                         << "AAADA FAGAV AXDAD DDFDG DVDX";
    QTest::newRow("ciphertext in pairs") << "BitBtn8" << "Memo2" << "Zweier-Gruppen" << "Blocktext"
                                         << "AA AD AF AG AV AX DA DD DF DG DV DX";
}

void tst_ViewsReset::viewsToggle()
{
    QFETCH(QString, button);
    QFETCH(QString, memo);
    QFETCH(QString, plainCaption);
    QFETCH(QString, groupsCaption);
    QFETCH(QString, grouped);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABCDEFGHIJKL", "A", "B");
    runSteps(form, wholePass);
    const QString plain = text(form, memo);
    const Workbench before = form.workbench();

    for (int round = 0; round < 2; ++round) { // on, off, on, off: the same each time
        QCOMPARE(text(form, button), plainCaption);
        click(form, button);
        QCOMPARE(text(form, button), groupsCaption);
        QCOMPARE(text(form, memo), grouped);
        click(form, button);
        QCOMPARE(text(form, memo), plain);
    }
    QCOMPARE(form.workbench().CleanText, before.CleanText);
    QCOMPARE(form.workbench().SubstText, before.SubstText);
    QCOMPARE(form.workbench().TransText, before.TransText);
    QVERIFY(control(form, button)->isEnabled());
}

void tst_ViewsReset::twoViewsShareTheOutputMemo()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABCDEFG", "A", "B");
    runSteps(form, wholePass);
    const QString plain = text(form, "Memo2"); // 14 symbols
    click(form, "BitBtn6");
    QCOMPARE(text(form, "Memo2"), QStringLiteral("AAADA FAGAV AXDA"));
    click(form, "BitBtn8");
    QCOMPARE(text(form, "Memo2"), QStringLiteral("AA AD AF AG AV AX DA"));
    QCOMPARE(text(form, "BitBtn6"), QStringLiteral("Blocktext"));
    // With both on their groups captions, either click shows the plain text.
    click(form, "BitBtn6");
    QCOMPARE(text(form, "Memo2"), plain);
    QCOMPARE(text(form, "BitBtn8"), QStringLiteral("Blocktext"));
    click(form, "BitBtn8");
    QCOMPARE(text(form, "Memo2"), plain);
}

void tst_ViewsReset::stepRewritingAMemoKeepsTheCaption()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABCDEFGHIJKL", "A");
    runSteps(form, passUpTo("Button1"));
    click(form, "BitBtn5");
    resetPass(form); // reset: BitBtn5 gets its plain caption back, CleanText stays
    QCOMPARE(text(form, "BitBtn5"), QStringLiteral("Fünfer-Gruppen"));
    // The memo was emptied: cleaning again shows the message and leaves no old text for the view.
    QVERIFY(answeringMessageBoxes([&] { click(form, "Button1"); }));
    QVERIFY(control(form, "BitBtn5")->isEnabled());
    click(form, "BitBtn5");
    QCOMPARE(text(form, "BitBtn5"), QStringLiteral("Blocktext schalten"));
    QCOMPARE(text(form, "Memo1"), QString());

    // The substitution rewrites Memo3 plainly; the pairs view's caption stays as it was.
    ShownForm second;
    startPass(second.form, "AB", "A");
    runSteps(second.form, passUpTo("Button2"));
    click(second.form, "BitBtn7");
    resetPass(second.form);
    QCOMPARE(text(second.form, "BitBtn7"), QStringLiteral("ADFGVX-Blocktext schalten"));
    control<QPlainTextEdit>(second.form, "Memo1")->setPlainText("ABC");
    runSteps(second.form, passUpTo("Button2"));
    QCOMPARE(text(second.form, "Memo3"), QStringLiteral("AAADAF"));
    click(second.form, "BitBtn7"); // shows the plain text again and restores the plain caption
    QCOMPARE(text(second.form, "Memo3"), QStringLiteral("AAADAF"));
    QCOMPARE(text(second.form, "BitBtn7"), QStringLiteral("2-er Gruppen ADFGVX-Text schalten"));
    click(second.form, "BitBtn7");
    QCOMPARE(text(second.form, "Memo3"), QStringLiteral("AA AD AF"));
}

void tst_ViewsReset::switchingOffShowsTheStoredTextAfterHandEdits()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABCDEFGHIJKL", "A");
    runSteps(form, passUpTo("Button1"));
    click(form, "BitBtn5");
    control<QPlainTextEdit>(form, "Memo1")->setPlainText("edited by hand");
    click(form, "BitBtn5");
    QCOMPARE(text(form, "Memo1"), QStringLiteral("ABCDEFGHIJKL"));
}

void tst_ViewsReset::outputViewsBeforeAnyReadOut()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    click(form, "BitBtn6");
    QCOMPARE(text(form, "BitBtn6"), QStringLiteral("Blocktext"));
    QVERIFY(text(form, "Memo2").isEmpty());
    click(form, "BitBtn8");
    QCOMPARE(text(form, "BitBtn8"), QStringLiteral("Blocktext"));
    QVERIFY(text(form, "Memo2").isEmpty());
}

void tst_ViewsReset::resetFromEveryState_data()
{
    QTest::addColumn<int>("steps");
    for (int n = 0; n <= wholePass.size(); ++n)
        QTest::newRow(qPrintable(n == 0 ? QStringLiteral("at start") : QStringLiteral("after ") + wholePass[n - 1])) << n;
    QTest::newRow("twice after a whole pass") << -1;
}

void tst_ViewsReset::resetFromEveryState()
{
    QFETCH(int, steps);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Angriff im Morgengrauen", "DAS MEER", "KAVALLERIE");
    runSteps(form, wholePass.mid(0, steps < 0 ? wholePass.size() : steps));
    const Workbench before = form.workbench();
    const QString edit4 = text(form, "Edit4"), edit11 = text(form, "Edit11"), panel1 = panelText(form, 1);
    const bool bitBtn4 = control(form, "BitBtn4")->isEnabled(), bitBtn5 = control(form, "BitBtn5")->isEnabled();
    const QString typed = text(form, "Memo1");

    resetPass(form);
    if (steps < 0)
        resetPass(form);

    // Set by the reset.
    const Workbench &after = form.workbench();
    QVERIFY(after.SubstText.empty());
    for (const char *empty : {"Edit1", "Edit3", "Edit5", "Edit7", "Edit8", "Edit9", "Memo1", "Memo2", "Memo3"})
        QVERIFY2(text(form, empty).isEmpty(), empty);
    QCOMPARE(text(form, "Label2"), QStringLiteral("0"));
    QCOMPARE(text(form, "Edit2"), steps >= 2 || steps < 0 ? QStringLiteral("0") : QString());
    for (const char *on : {"ComboBox1", "ComboBox2", "RadioGroup2", "RadioGroup3", "Button1"})
        QVERIFY2(control(form, on)->isEnabled(), on);
    for (const char *off : {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "BitBtn6", "BitBtn7", "BitBtn8"})
        QVERIFY2(!control(form, off)->isEnabled(), off);
    QVERIFY(control(form, "GroupBox6")->isHidden());
    QCOMPARE(text(form, "BitBtn6"), QStringLiteral("Fünfer-Gruppen"));
    QCOMPARE(text(form, "BitBtn8"), QStringLiteral("Zweier-Gruppen"));

    const Boards &b = form.boards();
    QCOMPARE(visibleCount(b.GridCells), 625);
    QCOMPARE(visibleCount(b.KeyLetterLabels) + visibleCount(b.ColumnNumberLabels) + visibleCount(b.RowNumberLabels), 75);
    for (int i : {0, 1, 311, 624}) {
        QCOMPARE(b.GridCells.caption(i), std::to_string(i));
        QCOMPARE(b.GridCells.cell(i).Font.Size, 8);
        QCOMPARE(b.GridCells.cell(i).Font.Color, clGray);
    }
    for (int c = 0; c < 25; ++c) {
        QCOMPARE(b.ColumnNumberLabels.caption(c), std::to_string(c));
        QCOMPARE(b.RowNumberLabels.caption(c), std::to_string(c + 1));
        const char key = b.KeyLetterLabels.caption(c).at(0);
        QVERIFY(key >= 'A' && key <= 'O');
    }
    for (int cell = 0; cell < 36; ++cell) {
        QCOMPARE(b.SquareCells.caption(cell), std::string(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[cell]));
        QCOMPARE(b.SquareCells.color(cell), clGreen);
        QVERIFY(b.SquareCells.visible(cell));
    }

    // Left as it was.
    QCOMPARE(after.CleanText, before.CleanText);
    QCOMPARE(after.TransText, before.TransText);
    QCOMPARE(after.SquareAlphabet, before.SquareAlphabet);
    // The counts and orders of the pass before belong to its text, which is gone.
    if (steps != 0)
        QVERIFY(!edit4.isEmpty() || !edit11.isEmpty() || !panel1.isEmpty());
    for (const char *empty : {"Edit4", "Edit11", "Edit12"})
        QVERIFY2(text(form, empty).isEmpty(), empty);
    for (int panel : {1, 3, 5, 7, 9})
        QVERIFY2(panelText(form, panel).isEmpty(), qPrintable(QString::number(panel)));
    QCOMPARE(control(form, "BitBtn4")->isEnabled(), bitBtn4);
    QCOMPARE(control(form, "BitBtn5")->isEnabled(), bitBtn5);
    QCOMPARE(text(form, "ComboBox1"), QStringLiteral("DAS MEER"));

    // The text the input held comes back with Ctrl+Z, as one edit.
    auto *input = qobject_cast<QPlainTextEdit *>(control(form, "Memo1"));
    QVERIFY(!typed.isEmpty());
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->toPlainText(), typed);
}

void tst_ViewsReset::resetInAdfgxUnderZtoA()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Text", "KRIEG", {}, true, true);
    runSteps(form, passUpTo("Button3"));
    resetPass(form);
    const Board &cells = form.boards().SquareCells;
    QString rows;
    for (int cell = 0; cell < 36; ++cell)
        if (square::inUse(Method::Adfgx, cell)) {
            QVERIFY(cells.visible(cell) && cells.color(cell) == clGreen);
            rows += QString::fromStdString(cells.caption(cell));
        } else {
            QVERIFY(!cells.visible(cell));
        }
    QCOMPARE(rows, QStringLiteral("ZYXWVUTSRQPONMLKIHGFEDCBA"));
    QVERIFY(!form.boards().SquareRowHeads.visible(5) && !form.boards().SquareColumnHeads.visible(5));
}

void tst_ViewsReset::secondPassShowsOnlyItsOwnResult()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Attack at 1200am", "NA1C3H8TB2OME5WRPD4F6G7I9J0KLQSUVXYZ", "PRIVACY");
    runSteps(form, wholePass);
    resetPass(form);

    control<QPlainTextEdit>(form, "Memo1")->setPlainText("Attack at 1200am");
    runSteps(form, wholePass);
    QCOMPARE(text(form, "Memo2"), QStringLiteral("DGDDDAGDDGAFADDFDADVDVFAADVX"));
    // The views of the ciphertext work in the second pass too.
    click(form, "BitBtn6");
    QCOMPARE(text(form, "Memo2"), QStringLiteral("DGDDD AGDDG AFADD FDADV DVFAA DVX"));
}

QTEST_MAIN(tst_ViewsReset)
#include "tst_views_reset.moc"
