#include "FormFixture.h"

#include <QLineEdit>
#include <QComboBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>

// Working the window with the keyboard: where the focus goes after a step, what a keyword box
// reports as a change, editing inside a keyword, and what the keyword boxes let through, typed,
// typed with AltGr or composed.
class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void tabStopsOnlyWhereItCanBeSeen();
    void tabFollowsTheSteps();
    void enterSevenTimesEnciphers();
    void focusFollowsClickedSteps();
    void resetSendsTheFocusToTheCleaning();

    void noChangeWithoutTyping_data();
    void noChangeWithoutTyping();

    void typingInTheMiddleOfAKeyword_data();
    void typingInTheMiddleOfAKeyword();
    void undoInTheKeywordBox();

    void keywordBoxesFilterWhatArrives_data();
    void keywordBoxesFilterWhatArrives();
    void shortcutsStillWork();
};

namespace {

QWidget *focused(const QWidget &form) { return form.focusWidget(); }

void pressEnter(QWidget *target)
{
    QTest::keyClick(target, Qt::Key_Return);
}

} // namespace

void tst_Keyboard::tabStopsOnlyWhereItCanBeSeen()
{
    // Around the whole tab chain from the start: every stop lies wholly inside the area that holds
    // it, and the cut-off button under "Programmsteuerung" is none of them.
    ShownForm shown;
    TForm1 &form = shown.form;
    QWidget *start = form.focusWidget();
    QVERIFY(start);
    QSet<QWidget *> seen;
    for (QWidget *w = start; !seen.contains(w); w = form.focusWidget()) {
        seen.insert(w);
        QWidget *area = w->parentWidget();
        // A combo box's edit part stands in for its box.
        if (auto *box = qobject_cast<QComboBox *>(area)) {
            w = box;
            area = box->parentWidget();
        }
        QVERIFY2(area->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(seen.size() > 20);
    QVERIFY(!seen.contains(control(form, "BitBtn2")));
    QVERIFY(seen.contains(control(form, "BitBtn1")) && seen.contains(control(form, "Memo1")));
}

void tst_Keyboard::tabFollowsTheSteps()
{
    // The focus chain runs as a pass does: the input and its cleaning, the square's choices and
    // its step, the substitution, the transposition's keyword and steps, the ciphertext, and the
    // workbench's own buttons last. The start stays on the first step, the input one Shift+Tab away.
    ShownForm shown;
    TForm1 &form = shown.form;
    const QStringList steps{"Memo1", "Button1", "RadioGroup2Item0", "ComboBox1", "RadioGroup3Item0", "Button3", "SquareBoard",
                            "Button2", "Memo3", "ComboBox2", "Button4", "Button5", "Button6", "Button7", "TranspositionBoard",
                            "Memo2", "BitBtn6", "BitBtn4", "BitBtn1", "BitBtn3"};
    QWidget *first = control(form, "Memo1");
    QStringList chain;
    QWidget *w = first;
    do {
        chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 1000);
    int last = -1;
    for (const QString &name : steps) {
        const int at = chain.indexOf(name);
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" at %1, after %2").arg(at).arg(last)));
        last = at;
    }
    QCOMPARE(focused(form), control(form, "Button1"));
    QTest::keyClick(focused(form), Qt::Key_Backtab);
    QCOMPARE(focused(form), control(form, "Memo1"));
}

void tst_Keyboard::enterSevenTimesEnciphers()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const QStringList next = {"Button3", "Button2", "Button4", "Button5", "Button6", "Button7", "BitBtn6"};
    for (const QString &expected : next) {
        const auto message = answeringMessageBoxes([&] { pressEnter(focused(form)); });
        QVERIFY2(!message, qPrintable(message ? message->text : QString()));
        QCOMPARE(focused(form)->objectName(), expected);
        QVERIFY(focused(form)->isEnabled());
        // The focus frame shows, as after Tab.
        QVERIFY(form.testAttribute(Qt::WA_KeyboardFocusChange));
    }
    QVERIFY(!form.workbench().TransText.empty());
    QCOMPARE(text(form, "Memo2"), QString::fromStdString(form.workbench().TransText));
    QVERIFY(!text(form, "Memo1").isEmpty());
}

void tst_Keyboard::focusFollowsClickedSteps()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const QStringList &steps = wholePass;
    const QStringList next = {"Button3", "Button2", "Button4", "Button5", "Button6", "Button7", "BitBtn6"};
    for (int i = 0; i < steps.size(); ++i) {
        runSteps(form, {steps[i]});
        QCOMPARE(focused(form)->objectName(), next[i]);
        QVERIFY(focused(form) != control(form, "BitBtn1") && focused(form) != control(form, "BitBtn3"));
    }
}

void tst_Keyboard::resetSendsTheFocusToTheCleaning()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    runSteps(form, passUpTo("Button4"));
    QCOMPARE(focused(form)->objectName(), QStringLiteral("Button5"));
    // Alt+W resets while a step has the focus: the step is disabled, the cleaning is next.
    // The accelerator clicks a moment later; the question whether to keep the pass comes then.
    answeringQuestions(QStringLiteral("Verwerfen"), [&] {
        QTest::keyClick(focused(form), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(control(form, "Button1")->isEnabled());
    });
    QVERIFY(control(form, "Button1")->isEnabled());
    QCOMPARE(focused(form)->objectName(), QStringLiteral("Button1"));
}

void tst_Keyboard::noChangeWithoutTyping_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tab in and out") << "tab";
    QTest::newRow("click in, click elsewhere") << "click";
    QTest::newRow("enter in the box") << "enter";
}

void tst_Keyboard::noChangeWithoutTyping()
{
    QFETCH(QString, how);
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *box2 = control<QComboBox>(form, "ComboBox2");
    auto *edit6 = control<QLineEdit>(form, "Edit6");
    if (how == "click") {
        QTest::mouseClick(box2->lineEdit(), Qt::LeftButton);
        QTest::mouseClick(control(form, "Memo1"), Qt::LeftButton);
    } else {
        box2->setFocus(Qt::TabFocusReason);
        if (how == "enter")
            answeringMessageBoxes([&] { QTest::keyClick(box2, Qt::Key_Return); });
        control(form, "Memo2")->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!control(form, "Button4")->isEnabled());
    QVERIFY(edit6->text().isEmpty());
}

void tst_Keyboard::typingInTheMiddleOfAKeyword_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("transposition box") << "ComboBox2";
    QTest::newRow("substitution box") << "ComboBox1";
    QTest::newRow("transposition mirror") << "Edit6";
    QTest::newRow("substitution mirror") << "Edit10";
}

void tst_Keyboard::typingInTheMiddleOfAKeyword()
{
    QFETCH(QString, field);
    ShownForm shown;
    TForm1 &form = shown.form;
    QWidget *w = control(form, field);
    auto *box = qobject_cast<QComboBox *>(w);
    QLineEdit *edit = box ? box->lineEdit() : qobject_cast<QLineEdit *>(w);
    w->setFocus(Qt::TabFocusReason);
    edit->setText(QStringLiteral("ABCDEF"));
    edit->setCursorPosition(3);
    QTest::keyClicks(w, "XY");
    QCOMPARE(edit->text(), QStringLiteral("ABCXYDEF"));
    QCOMPARE(edit->cursorPosition(), 5);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("ABCXEF"));
    QCOMPARE(edit->cursorPosition(), 4);
}

void tst_Keyboard::undoInTheKeywordBox()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *box2 = control<QComboBox>(form, "ComboBox2");
    box2->setFocus(Qt::TabFocusReason);
    box2->setEditText(QStringLiteral("KEY"));
    QTest::keyClicks(box2, "W");
    QCOMPARE(box2->currentText(), QStringLiteral("KEYW"));
    QTest::keyClick(box2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box2->currentText(), QStringLiteral("KEY"));
    QCOMPARE(text(form, "Edit6"), QStringLiteral("KEY")); // undoing is editing: the mirror follows
}

// How a character reaches a keyword box: typed, typed with a modifier held, or committed by an
// input method (a dead key, a compose sequence).
enum class Arrives { Typed, WithModifiers, Committed };
Q_DECLARE_METATYPE(Arrives)

void tst_Keyboard::keywordBoxesFilterWhatArrives_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Arrives>("arrives");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const int none = int(Qt::NoModifier);
    for (const char *box : {"ComboBox1", "ComboBox2"}) {
        const QString b = QString::fromLatin1(box);
        const auto row = [&b](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + QLatin1String(name))) << b; };
        row("small letter, j, J, blank, umlaut, digit") << Arrives::Typed << none << QStringLiteral("qjJ ä7") << "Q7";
        row("capitals and digits") << Arrives::Typed << none << "ABC123XYZ" << "ABC123XYZ";
        row("every digit, 0 and 9 too") << Arrives::Typed << none << "0123456789" << "0123456789";
        row("the ends of the letters, and I and K beside J") << Arrives::Typed << none << "AZazIKik" << "AZAZIKIK";
        row("the characters next to digits and letters") << Arrives::Typed << none << "/:@[`{" << "";
        row("punctuation and signs") << Arrives::Typed << none << ".,;:-+*/()?!&" << "";
        row("euro sign and a character outside the code page") << Arrives::Typed << none << QStringLiteral("€Ω") << "";
    }
    const int altGr = int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("AltGr+Q gives @, discarded") << "ComboBox1" << Arrives::WithModifiers << altGr << "@" << "";
    QTest::newRow("AltGr+E gives the euro sign, discarded") << "ComboBox2" << Arrives::WithModifiers << altGr << QStringLiteral("€") << "";
    QTest::newRow("Alt held with a small letter, raised") << "ComboBox2" << Arrives::WithModifiers << int(Qt::AltModifier) << "q" << "Q";
    QTest::newRow("Alt held with j, discarded") << "ComboBox1" << Arrives::WithModifiers << int(Qt::AltModifier) << "j" << "";
    QTest::newRow("dead key then e") << "ComboBox1" << Arrives::Committed << none << QStringLiteral("é") << "";
    QTest::newRow("input method umlaut") << "ComboBox2" << Arrives::Committed << none << QStringLiteral("ö") << "";
    QTest::newRow("input method small letters") << "ComboBox2" << Arrives::Committed << none << "ab" << "AB";
    QTest::newRow("input method mixed") << "ComboBox1" << Arrives::Committed << none << QStringLiteral("a-j7ü") << "A7";
}

// Both keyword boxes keep the capitals but J, and the digits, however a character arrives.
void tst_Keyboard::keywordBoxesFilterWhatArrives()
{
    QFETCH(QString, box);
    QFETCH(Arrives, arrives);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ShownForm shown;
    auto *combo = control<QComboBox>(shown.form, box);
    combo->setFocus();
    combo->setEditText(QString());
    switch (arrives) {
    case Arrives::Typed:
        typeText(combo, text);
        break;
    case Arrives::WithModifiers:
        QTest::sendKeyEvent(QTest::Click, combo, Qt::Key_Q, text, Qt::KeyboardModifiers(modifiers));
        break;
    case Arrives::Committed: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(combo, &event);
        break;
    }
    }
    QCOMPARE(combo->currentText(), expected);
    // Backspace deletes; Enter and Escape never reach the text.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Escape);
    QCOMPARE(combo->currentText(), expected.left(expected.size() - 1));
}

void tst_Keyboard::shortcutsStillWork()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    auto *box1 = control<QComboBox>(form, "ComboBox1");
    box1->setFocus();
    box1->setEditText(QStringLiteral("ABC"));
    QTest::keyClick(box1, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box1->lineEdit()->selectedText(), QStringLiteral("ABC"));
    QApplication::clipboard()->setText(QStringLiteral("j ä"));
    QTest::keyClick(box1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box1->currentText(), QStringLiteral("j ä")); // pasting stays unfiltered
    // Alt+C closes the window, also from a keyword box, once the typed work is let go.
    answeringQuestions(QStringLiteral("Verwerfen"), [&] {
        QTest::keyClick(box1, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!form.isVisible());
    });
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
