#include "DecoderFixture.h"

#include "app/decipher/DecipherWindow.h"
#include "app/widgets/BoardCanvas.h"

#include <QLineEdit>
#include <QComboBox>
#include <QAccessible>
#include <QPushButton>

// What a screen reader gets from the window, through Qt's accessibility API as an AT-SPI
// bridge asks for it.
class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void namesAcrossTheWindow_data();
    void namesAcrossTheWindow();
    void everyWorkingControlHasItsOwnName();
    void namesFollowTheMethod();
    void stepsAreDescribed();
    void statusValuesReadWithTheirCaptions();
    void squareIsATable_data();
    void squareIsATable();
    void transpositionBoardIsATable();
    void walkingABoardWithTheKeyboard();
    void decoderBoardsAreTablesToo();
};

namespace {

QAccessibleInterface *accessible(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

// The name a screen reader announces. An editable combo box has the focus in its edit part,
// which carries the box's name; on Linux Qt reports the box's own name as its text.
QString nameOf(QObject *o)
{
    if (auto *box = qobject_cast<QComboBox *>(o); box && box->lineEdit())
        o = box->lineEdit();
    return accessible(o)->text(QAccessible::Name);
}

QAccessibleTableInterface *tableOf(const QWidget &window, const char *board)
{
    auto *canvas = window.findChild<BoardCanvas *>(QString::fromLatin1(board));
    QAccessibleTableInterface *table = canvas ? accessible(canvas)->tableInterface() : nullptr;
    if (!table)
        qFatal("%s is no table", board);
    return table;
}

QString cellName(QAccessibleTableInterface *table, int row, int column)
{
    return table->cellAt(row, column)->text(QAccessible::Name);
}

bool isWorkingControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QComboBox *>(w);
}

} // namespace

void tst_Accessibility::namesAcrossTheWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("input memo") << "Memo1" << "Eingabetext";
    QTest::newRow("cleaning") << "Button1" << "Eingabetext bereinigen";
    QTest::newRow("reset, caption of its kind") << "BitBtn1" << "Wiederholen";
    QTest::newRow("close") << "BitBtn3" << QStringLiteral("Schließen");
    QTest::newRow("method") << "RadioGroup2Item1" << "ADFGX-Codierer";
    QTest::newRow("direction") << "RadioGroup3Item1" << "... von Z nach A";
    QTest::newRow("substitution keyword") << "ComboBox1" << "Keyword zur Substitution";
    QTest::newRow("its mirror") << "Edit10" << "Passwort zum Auslesen oder Eingeben";
    QTest::newRow("rest alphabet") << "Edit3" << "Restalphabet";
    QTest::newRow("symbol text") << "Memo3" << "Symboltext (ADFGVX-Code)";
    QTest::newRow("width") << "Edit7" << "Breite";
    QTest::newRow("depth") << "Edit8" << "Tiefe";
    QTest::newRow("dimension") << "Edit9" << "Dimension";
    QTest::newRow("transposition keyword") << "ComboBox2" << "Transpositions-Keyword";
    QTest::newRow("its mirror too") << "Edit6" << "Kopie des Transpositions-Keywords";
    QTest::newRow("loading step") << "Button4" << "Transpositions-Keyword einsetzen";
    QTest::newRow("ciphertext") << "Memo2" << "Geheimtext";
    QTest::newRow("view of the ciphertext") << "BitBtn6" << QStringLiteral("Fünfer-Gruppen");
    QTest::newRow("reading order") << "Edit11" << "Sortierfolge alphabetisch";
}

void tst_Accessibility::namesAcrossTheWindow()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    TForm1 form;
    QCOMPARE(nameOf(::control(form, control)), name);
}

void tst_Accessibility::everyWorkingControlHasItsOwnName()
{
    TForm1 form;
    QSet<QString> fieldNames;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!isWorkingControl(w))
            continue;
        const QString name = nameOf(w);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
        if (auto *box = qobject_cast<QComboBox *>(w->parentWidget())) {
            QCOMPARE(name, box->accessibleName()); // the edit part is announced as its box
            continue;
        }
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w)) {
            QVERIFY2(!fieldNames.contains(name), qPrintable(name));
            fieldNames.insert(name);
        }
    }
    QCOMPARE(fieldNames.size(), 17); // twelve edit fields, three memos, two keyword boxes
}

void tst_Accessibility::namesFollowTheMethod()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    click(form, "RadioGroup2Item1");
    QCOMPARE(nameOf(control(form, "Memo3")), QStringLiteral("Symboltext (ADFGX-Code)"));
    QCOMPARE(nameOf(control(form, "Edit4")), QStringLiteral("Länge ADFGX-Text"));
    QCOMPARE(nameOf(control(form, "Button3")), QStringLiteral("ADFGX-Matrix generieren"));
    click(form, "RadioGroup2Item0");
    QCOMPARE(nameOf(control(form, "Edit1")), QStringLiteral("ADFGVX-Matrix"));
    QCOMPARE(nameOf(control(form, "Button7")), QStringLiteral("ADFGVX-Transposition"));
}

void tst_Accessibility::stepsAreDescribed()
{
    TForm1 form;
    for (const QString &step : wholePass) {
        QWidget *button = control(form, step);
        const QString description = accessible(button)->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("Schritt ")), qPrintable(step));
        QCOMPARE(description, button->toolTip());
    }
}

void tst_Accessibility::statusValuesReadWithTheirCaptions()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QCOMPARE(nameOf(control(form, "StatusBar1Panel1")), QStringLiteral("Länge Eingabetext:"));
    startPass(form, "Abc def", "KEY");
    runSteps(form, passUpTo("Button1"));
    QCOMPARE(nameOf(control(form, "StatusBar1Panel1")), QStringLiteral("Länge Eingabetext: 7"));
    QCOMPARE(nameOf(control(form, "StatusBar1Panel3")), QStringLiteral("Anzahl bereinigt: 6"));
}

void tst_Accessibility::squareIsATable_data()
{
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("heads");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("ADFGVX") << false << 6 << "ADFGVX" << "DASMER";
    QTest::newRow("ADFGX") << true << 5 << "ADFGX" << "DASME";
}

void tst_Accessibility::squareIsATable()
{
    QFETCH(bool, adfgx);
    QFETCH(int, side);
    QFETCH(QString, heads);
    QFETCH(QString, firstRow);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABC", "DAS MEER", {}, adfgx);
    runSteps(form, passUpTo("Button3"));
    QAccessibleTableInterface *square = tableOf(form, "SquareBoard");
    QCOMPARE(square->rowCount(), side);
    QCOMPARE(square->columnCount(), side);
    QString columnHeads, rowHeads, row0;
    for (int i = 0; i < side; ++i) {
        columnHeads += square->columnDescription(i);
        rowHeads += square->rowDescription(i);
        row0 += cellName(square, 0, i);
        QCOMPARE(square->cellAt(side - 1, i)->text(QAccessible::Name),
                 QString::fromStdString(form.boards().SquareCells.caption(std::size_t((side - 1) * 6 + i))));
    }
    QCOMPARE(columnHeads, heads);
    QCOMPARE(rowHeads, heads);
    QCOMPARE(row0, firstRow);
    QCOMPARE(square->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("Keyword-Zelle"));
    QCOMPARE(square->cellAt(side - 1, side - 1)->text(QAccessible::Description), QStringLiteral("Restzelle"));
    QCOMPARE(square->cellAt(0, 0)->role(), QAccessible::Cell);
    QCOMPARE(square->cellAt(0, 2)->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
             heads.mid(2, 1));
}

void tst_Accessibility::transpositionBoardIsATable()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABCDE", "KEY", "ZUG");
    runSteps(form, passUpTo("Button5"));
    QAccessibleTableInterface *board = tableOf(form, "TranspositionBoard");
    QCOMPARE(board->rowCount(), 25);
    QCOMPARE(board->columnCount(), 25);
    QCOMPARE(board->columnDescription(0), QStringLiteral("Z 1"));
    QCOMPARE(board->columnDescription(2), QStringLiteral("G 3"));
    QCOMPARE(board->rowDescription(3), QStringLiteral("4"));
    // 10 symbols under 3 columns: rows 0 to 2 full, one symbol in row 3, then "?"; the columns shut
    // off hold "." out of sight, which is nothing to read.
    const std::string symbols = form.workbench().SubstText;
    QCOMPARE(cellName(board, 0, 0), QString(QChar::fromLatin1(symbols[0])));
    QCOMPARE(cellName(board, 3, 0), QString(QChar::fromLatin1(symbols[9])));
    QCOMPARE(cellName(board, 3, 1), QStringLiteral("?"));
    QCOMPARE(cellName(board, 0, 3), QStringLiteral("leer"));
    QVERIFY(board->cellAt(0, 3)->state().invisible);
    QVERIFY(!board->cellAt(3, 1)->state().invisible);

    runSteps(form, {"Button6"});
    QVERIFY(board->cellAt(3, 1)->state().invisible); // cut away
    QCOMPARE(cellName(board, 3, 1), QStringLiteral("leer"));
    QVERIFY(!board->cellAt(3, 0)->state().invisible);
    QVERIFY(board->cellAt(24, 24)->state().invisible);
}

void tst_Accessibility::walkingABoardWithTheKeyboard()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *board = form.findChild<BoardCanvas *>("TranspositionBoard");
    QAccessibleInterface *table = accessible(board);
    // Reached by Tab from the control before it, the transposition keyword's mirror.
    control(form, "Edit6")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control(form, "Edit6"), Qt::Key_Tab);
    QCOMPARE(form.focusWidget(), board);
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("1"));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint cell; // column, row
    } walk[] = {
        {Qt::Key_Right, {}, {1, 0}}, {Qt::Key_Down, {}, {1, 1}}, {Qt::Key_End, {}, {24, 1}},
        {Qt::Key_Right, {}, {24, 1}}, {Qt::Key_Home, {}, {0, 1}}, {Qt::Key_End, Qt::ControlModifier, {24, 24}},
        {Qt::Key_Up, {}, {24, 23}}, {Qt::Key_Home, Qt::ControlModifier, {0, 0}}, {Qt::Key_Up, {}, {0, 0}},
    };
    for (const auto &step : walk) {
        QTest::keyClick(board, step.key, step.modifiers);
        QCOMPARE(board->currentCell(), step.cell);
        QAccessibleInterface *focused = table->focusChild();
        QVERIFY(focused && focused->state().focused);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), step.cell.y());
        QCOMPARE(focused->tableCellInterface()->columnIndex(), step.cell.x());
        QCOMPARE(focused->text(QAccessible::Name), QString::number(step.cell.y() * 25 + step.cell.x() + 1));
    }
    // Leaving the board: no focused child any more.
    QTest::keyClick(board, Qt::Key_Tab);
    QVERIFY(form.focusWidget() != board);
    QVERIFY(!table->focusChild());
}

void tst_Accessibility::decoderBoardsAreTablesToo()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    DecipherWindow *decoder = openDecoder(form);
    QAccessibleTableInterface *square = tableOf(*decoder, "SquareBoard");
    QAccessibleTableInterface *board = tableOf(*decoder, "TranspositionBoard");
    QCOMPARE(square->rowCount(), 6);
    QCOMPARE(board->columnCount(), 25);
    QCOMPARE(nameOf(decoder->findChild<BoardCanvas *>("TranspositionBoard")), QStringLiteral("Transpositions-Matrix"));
    for (QWidget *w : decoder->findChildren<QWidget *>()) {
        if (!isWorkingControl(w))
            continue;
        QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->objectName()));
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (button && !button->text().isEmpty()) // a button is named by its caption
            QCOMPARE(nameOf(button), button->text().remove(QLatin1Char('&')));
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
