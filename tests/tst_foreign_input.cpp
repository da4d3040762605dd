#include "FormFixture.h"

#include "app/support/TextCodec.h"

// Text from other programs, and results that must never come from text that is not on screen.
class tst_ForeignInput : public QObject {
    Q_OBJECT

private slots:
    void decomposedUmlautsAreUmlauts_data();
    void decomposedUmlautsAreUmlauts();
    void decomposedKeywords_data();
    void decomposedKeywords();
    void transpositionKeywordTheBoardCannotShow_data();
    void transpositionKeywordTheBoardCannotShow();

    void emptyInputAfterAPassEnciphersNothingOld();
    void inputWithoutLettersSaysWhatHappened();
    void dimensionFromTheLoadedBoard();
};

namespace {

const QString decomposedUe = QStringLiteral("u\u0308");
const QString decomposedOe = QStringLiteral("o\u0308");

} // namespace

void tst_ForeignInput::decomposedUmlautsAreUmlauts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("rawCount");
    QTest::newRow("umlauts as letter and mark") << "Gr" + decomposedUe + QStringLiteral("ße K") + decomposedOe + "ln"
                                                << false << "GRUESZEKOELN" << "10";
    QTest::newRow("capital umlaut as letter and mark, ADFGX") << QStringLiteral("A\u0308rger 1") << true
                                                              << "AERGEREINS" << "7";
    QTest::newRow("a mark without a composed form is dropped") << QStringLiteral("q\u0308x") << false << "QX" << "3";
}

void tst_ForeignInput::decomposedUmlautsAreUmlauts()
{
    QFETCH(QString, input);
    QFETCH(bool, adfgx);
    QFETCH(QString, cleaned);
    QFETCH(QString, rawCount);
    ShownForm shown;
    startPass(shown.form, input, "A", {}, adfgx);
    runSteps(shown.form, passUpTo("Button1"));
    QCOMPARE(text(shown.form, "Memo1"), cleaned);
    QCOMPARE(panelText(shown.form, 1), rawCount);
}

void tst_ForeignInput::decomposedKeywords_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("typed into the keyword box") << "ComboBox1";
    QTest::newRow("typed into its mirror") << "Edit10";
}

void tst_ForeignInput::decomposedKeywords()
{
    QFETCH(QString, field);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABC", "");
    const QString keyword = "K" + decomposedOe + "LN";
    if (field == "Edit10")
        control<QLineEdit>(form, field)->setText(keyword);
    else
        control<QComboBox>(form, field)->setEditText(keyword);
    runSteps(form, passUpTo("Button3"));
    QCOMPARE(text(form, "Edit5"), QStringLiteral("KOELN"));

    // The transposition keyword keeps its umlaut as one key character.
    control<QComboBox>(form, "ComboBox2")->setEditText("M" + decomposedUe + "LLER");
    runSteps(form, {"Button2", "Button4"});
    QCOMPARE(text(form, "Edit7"), QStringLiteral("6"));
    QCOMPARE(form.boards().KeyLetterLabels.caption(1), std::string("\xFC"));
}

void tst_ForeignInput::transpositionKeywordTheBoardCannotShow_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("named");
    QTest::newRow("Cyrillic") << QStringLiteral("ABЖC") << QStringLiteral("Ж");
    QTest::newRow("CJK") << QStringLiteral("漢字AB") << QStringLiteral("漢");
    QTest::newRow("emoji") << QStringLiteral("AB😀") << QStringLiteral("😀");
}

void tst_ForeignInput::transpositionKeywordTheBoardCannotShow()
{
    QFETCH(QString, keyword);
    QFETCH(QString, named);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "ABC", "KEY");
    runSteps(form, passUpTo("Button2"));
    const auto keyLetters = [&] {
        std::string letters;
        for (const BoardCell &cell : form.boards().KeyLetterLabels.cells())
            letters += cell.Caption + (cell.Visible ? "+" : "-");
        return letters;
    };
    const std::string before = keyLetters();
    auto *box2 = control<QComboBox>(form, "ComboBox2");
    box2->setEditText(keyword);
    const auto message = answeringMessageBoxes([&] { click(form, "Button4"); });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("\u201E") + named + QStringLiteral("\u201C")), qPrintable(message->text));
    QVERIFY(control(form, "Button4")->isEnabled());
    QVERIFY(!control(form, "Button5")->isEnabled());
    QVERIFY(box2->isEnabled());
    QCOMPARE(box2->currentText(), keyword);
    QCOMPARE(keyLetters(), before);
    QVERIFY(text(form, "Edit7").isEmpty());
}

void tst_ForeignInput::emptyInputAfterAPassEnciphersNothingOld()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "GEHEIM", "KEY");
    runSteps(form, wholePass);
    resetPass(form);
    const auto message = answeringMessageBoxes([&] { click(form, "Button1"); });
    QVERIFY(message);
    QCOMPARE(message->text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    QVERIFY(form.workbench().CleanText.empty());
    runSteps(form, {"Button3", "Button2"});
    QVERIFY(form.workbench().SubstText.empty());
    QVERIFY(text(form, "Memo3").isEmpty());
    QVERIFY(!control(form, "Button1")->isEnabled());
}

void tst_ForeignInput::inputWithoutLettersSaysWhatHappened()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QStringLiteral("… !? –– ¿¡ ()"), "KEY");
    runSteps(form, passUpTo("Button4"));
    const auto message = answeringMessageBoxes([&] { click(form, "Button5"); });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("keinen Buchstaben und keine Ziffer")), qPrintable(message->text));
    QVERIFY2(message->text.contains(QStringLiteral("\u201EWiederholen\u201C")), qPrintable(message->text));
    QVERIFY(!message->text.contains(QStringLiteral("noch keinen")));

    // Before any substitution there is indeed no symbol text yet.
    ShownForm fresh;
    control<QComboBox>(fresh.form, "ComboBox2")->setEditText("AB");
    QTest::keyClicks(control(fresh.form, "ComboBox2"), "C");
    const auto early = answeringMessageBoxes([&] {
        click(fresh.form, "Button4");
        click(fresh.form, "Button5");
    });
    QVERIFY(early && early->text.contains(QStringLiteral("noch keinen")));
}

void tst_ForeignInput::dimensionFromTheLoadedBoard()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), "KEY", "ABCDE");
    runSteps(form, passUpTo("Button5"));
    // The keyword changes through its mirror after the board was loaded.
    control<QLineEdit>(form, "Edit6")->setText("XY");
    runSteps(form, {"Button6"});
    QCOMPARE(text(form, "Edit8"), QStringLiteral("10"));
    QCOMPARE(text(form, "Edit9"), QStringLiteral("46"));
}

QTEST_MAIN(tst_ForeignInput)
#include "tst_foreign_input.moc"
