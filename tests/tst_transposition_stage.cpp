#include "FormFixture.h"

#include <QLineEdit>
#include <QComboBox>
#include <algorithm>

namespace {

QString sortedText(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

void setTranspositionKeyword(const QWidget &form, const QString &keyword)
{
    control<QComboBox>(form, "ComboBox2")->setEditText(keyword);
}

// What must not move when a loading step refuses.
struct BoardState {
    std::vector<BoardCell> grid, keys;
    explicit BoardState(const TForm1 &f) : grid(f.boards().GridCells.cells()), keys(f.boards().KeyLetterLabels.cells()) { }
    bool operator==(const BoardState &o) const
    {
        const auto same = [](const BoardCell &a, const BoardCell &b) {
            return a.Caption == b.Caption && a.Visible == b.Visible && a.Enabled == b.Enabled;
        };
        return std::equal(grid.begin(), grid.end(), o.grid.begin(), same) && std::equal(keys.begin(), keys.end(), o.keys.begin(), same);
    }
};

// Types a keyword into the transposition box, which opens the keyword step before any text.
void setKeywordBeforeAnyText(const QWidget &form, const QString &keyword)
{
    auto *box = control<QComboBox>(form, "ComboBox2");
    box->setFocus();
    box->setEditText(QString());
    typeText(box, keyword);
    runSteps(form, {"Button4"});
}

// Keyword ABCDE set before any text; then a symbol text is made, inserted and cut, so that the
// read-out is open and so is the keyword step, which the substitution opened again.
void loadAfterAnEarlyKeyword(const QWidget &form)
{
    setKeywordBeforeAnyText(form, "ABCDE");
    answeringMessageBoxes([&] { click(form, "Button5"); }); // no symbol text yet
    startPass(form, "Geheime Nachricht", "FUNK");
    runSteps(form, {"Button1", "Button3", "Button2", "Button5", "Button6"});
}

} // namespace

class tst_TranspositionStage : public QObject {
    Q_OBJECT

private slots:
    void textbookExample();
    void adfgxPass();
    void refusedKeyword_data();
    void refusedKeyword();
    void insertingBeforeAnySubstitution();
    void textGrownPastTheKeywordAfterItWasSet();
    void loadingTwiceInOnePass();
    void newKeywordClosesTheOldCut();
};

void tst_TranspositionStage::textbookExample()
{
    // The square and keyword of the well-known textbook example: ATTACK AT 1200AM under PRIVACY.
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Attack at 1200am", "NA1C3H8TB2OME5WRPD4F6G7I9J0KLQSUVXYZ");
    setTranspositionKeyword(form, "PRIVACY");
    runSteps(form, passUpTo("Button2"));
    QCOMPARE(text(form, "Memo3"), QStringLiteral("ADDDDDADAGVGADDDAFDGVFVFADDX"));

    runSteps(form, {"Button4"});
    QVERIFY(!control(form, "ComboBox2")->isEnabled());
    QCOMPARE(text(form, "Edit7"), QStringLiteral("7"));
    QCOMPARE(panelText(form, 7), QStringLiteral("36")); // the length of the substitution keyword
    runSteps(form, {"Button5", "Button6"});
    QCOMPARE(text(form, "Edit4"), QStringLiteral("28"));
    QCOMPARE(text(form, "Edit8"), QStringLiteral("4"));
    QCOMPARE(text(form, "Edit9"), QStringLiteral("22"));
    runSteps(form, {"Button7"});

    QCOMPARE(text(form, "Memo2"), QStringLiteral("DGDDDAGDDGAFADDFDADVDVFAADVX"));
    QCOMPARE(QString::fromStdString(form.workbench().TransText), text(form, "Memo2"));
    QCOMPARE(text(form, "Edit11"), QStringLiteral("A C I P R V Y "));
    QCOMPARE(text(form, "Edit12"), QStringLiteral("5 6 3 1 2 4 7 "));
    QCOMPARE(panelText(form, 7), text(form, "Edit11"));
    QCOMPARE(panelText(form, 9), text(form, "Edit12"));
    for (const char *locked : {"ComboBox2", "Edit6", "Button4", "Button5", "Button6", "Button7"})
        QVERIFY2(!control(form, locked)->isEnabled(), locked);
}

void tst_TranspositionStage::adfgxPass()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Zwei Jäger", "KRIEG", {}, true);
    setTranspositionKeyword(form, "ABBA");
    runSteps(form, wholePass);
    // Rows XXXD AGAF AFDA AGAX AGAD under A B B A, read in the columns 1, 4, 2, 3.
    QCOMPARE(text(form, "Memo2"), QStringLiteral("XAAAADFAXDXGFGGXADAA"));
    QCOMPARE(text(form, "Edit12"), QStringLiteral("1 4 2 3 "));
    QCOMPARE(sortedText(text(form, "Memo2")), sortedText(text(form, "Memo3")));
}

void tst_TranspositionStage::refusedKeyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("named"); // what the message must name

    QTest::newRow("empty keyword") << "" << "Text" << QStringList{"leer"};
    QTest::newRow("26 characters") << QString(26, u'K') << "Text" << QStringList{"26", "25"};
    QTest::newRow("text longer than two columns hold") << "AB" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << QStringList{"52", "50"};
    QTest::newRow("text longer than the board") << QString(25, u'K') << QString(313, u'E') << QStringList{"626", "625"};
}

void tst_TranspositionStage::refusedKeyword()
{
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QStringList, named);
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, input, "A");
    setTranspositionKeyword(form, keyword);
    runSteps(form, passUpTo("Button2"));
    const BoardState before(form);
    const auto message = answeringMessageBoxes([&] { click(form, "Button4"); });
    QVERIFY(message);
    for (const QString &n : named)
        QVERIFY2(message->text.contains(n), qPrintable(message->text));
    QVERIFY(before == BoardState(form));
    QVERIFY(control(form, "ComboBox2")->isEnabled());
    QVERIFY(control(form, "Button4")->isEnabled());
    QVERIFY(!control(form, "Button5")->isEnabled());
    QCOMPARE(text(form, "Edit7"), QString());
}

void tst_TranspositionStage::insertingBeforeAnySubstitution()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    setKeywordBeforeAnyText(form, "ZEBRA");
    const BoardState before(form);
    const auto message = answeringMessageBoxes([&] { click(form, "Button5"); });
    QVERIFY(message);
    QVERIFY(before == BoardState(form));
    QVERIFY(control(form, "Button5")->isEnabled());
    QVERIFY(!control(form, "Button6")->isEnabled());

    // Once there is a symbol text, the same button loads it.
    control<QPlainTextEdit>(form, "Memo1")->setPlainText("Hallo");
    runSteps(form, {"Button1", "Button3", "Button2", "Button5", "Button6", "Button7"});
    QCOMPARE(text(form, "Memo2").size(), 10);
    QCOMPARE(sortedText(text(form, "Memo2")), sortedText(text(form, "Memo3")));
}

void tst_TranspositionStage::textGrownPastTheKeywordAfterItWasSet()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    setKeywordBeforeAnyText(form, "AB");
    startPass(form, QString(26, u'Q'), "A");
    runSteps(form, passUpTo("Button2"));
    const BoardState before(form);
    const auto message = answeringMessageBoxes([&] { click(form, "Button5"); });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("52")) && message->text.contains(QStringLiteral("50")),
             qPrintable(message->text));
    QVERIFY(before == BoardState(form));
    QVERIFY(control(form, "Button5")->isEnabled());
}

void tst_TranspositionStage::loadingTwiceInOnePass()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    loadAfterAnEarlyKeyword(form);
    control<QLineEdit>(form, "Edit6")->setText("YX"); // still open before the read-out
    runSteps(form, {"Button7"});
    QCOMPARE(text(form, "Edit11"), QStringLiteral("A B C D E "));
    const QString symbols = text(form, "Memo3");
    QCOMPARE(sortedText(text(form, "Memo2")), sortedText(symbols));

    // The substitution left the keyword step open: load the cut board again, two columns wide.
    runSteps(form, {"Button4"});
    QVERIFY(!control(form, "Button7")->isEnabled()); // never a read-out of a half-loaded board
    runSteps(form, {"Button5", "Button6", "Button7"});
    QCOMPARE(text(form, "Edit7"), QStringLiteral("2"));
    QCOMPARE(text(form, "Edit8"), QString::number((symbols.size() + 1) / 2));
    QCOMPARE(text(form, "Edit11"), QStringLiteral("X Y "));
    QCOMPARE(text(form, "Memo2").size(), symbols.size());
    QCOMPARE(sortedText(text(form, "Memo2")), sortedText(symbols));
}

void tst_TranspositionStage::newKeywordClosesTheOldCut()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    loadAfterAnEarlyKeyword(form);
    QVERIFY(control(form, "Button7")->isEnabled());

    control<QLineEdit>(form, "Edit6")->setText("YX");
    runSteps(form, {"Button4"});
    QVERIFY(!control(form, "Button6")->isEnabled());
    QVERIFY(!control(form, "Button7")->isEnabled());
    runSteps(form, {"Button5", "Button6", "Button7"});
    QCOMPARE(text(form, "Edit11"), QStringLiteral("X Y "));
    QCOMPARE(sortedText(text(form, "Memo2")), sortedText(text(form, "Memo3")));
}

QTEST_MAIN(tst_TranspositionStage)
#include "tst_transposition_stage.moc"
