#include "BoardFixture.h"
#include "FormFixture.h"

#include "cipher/SquareLayout.h"

#include <QComboBox>
#include <QGroupBox>

Q_DECLARE_METATYPE(Method)

namespace {

// The cells in use as rows separated by '/', keyword cells in lower case.
QString squareRows(const TForm1 &form, Method method)
{
    QString s;
    const Board &cells = form.boards().SquareCells;
    for (int cell = 0; cell < 36; ++cell) {
        if (!square::inUse(method, cell))
            continue;
        if (!s.isEmpty() && cell % 6 == 0)
            s += u'/';
        const bool keywordCell = cells.color(cell) == clNavy && cells.cell(cell).Font.Color == clYellow;
        const bool plain = cells.color(cell) == clGreen && cells.cell(cell).Font.Color == clWhite;
        if (!keywordCell && !plain)
            return QStringLiteral("cell %1 is neither plain nor a keyword cell").arg(cell);
        const QString c = QString::fromStdString(cells.caption(cell));
        s += keywordCell ? c.toLower() : c;
    }
    return s;
}

QString heads(const Board &board)
{
    QString s;
    for (const BoardCell &c : board.cells())
        s += c.Visible ? QString::fromStdString(c.Caption) : QStringLiteral("-");
    return s;
}

} // namespace

class tst_SubstitutionStage : public QObject {
    Q_OBJECT

private slots:
    void methodSwitch();
    void directionSwitchInAdfgx();
    void keywordSquare_data();
    void keywordSquare();
    void emptyKeywordIsRefused();
    void workedExample();
    void adfgxEndToEnd();
    void textCleanedUnderAdfgvxSubstitutedUnderAdfgx();
};

void tst_SubstitutionStage::methodSwitch()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const Boards &b = form.boards();

    click(form, "RadioGroup2Item1");
    QCOMPARE(form.method(), Method::Adfgx);
    QCOMPARE(squareRows(form, Method::Adfgx), QStringLiteral("ABCDE/FGHIK/LMNOP/QRSTU/VWXYZ"));
    QCOMPARE(heads(b.SquareColumnHeads), QStringLiteral("ADFGX-"));
    QCOMPARE(heads(b.SquareRowHeads), QStringLiteral("ADFGX-"));
    QCOMPARE(visibleCount(b.SquareCells), 25);
    const std::pair<const char *, const char *> adfgxCaptions[] = {
        {"Label1", "ADFGX-Code"}, {"Label4", "Länge ADFGX-Text"}, {"Label3", "ADFGX-Matrix"},
        {"Button3", "ADFGX-Matrix generieren"}, {"Button5", "ADFGX-Text einsetzen"},
        {"Button7", "ADFGX-Transposition"}, {"Button2", "Plaintext zu ADFGVX-Code"},
        {"BitBtn7", "2-er Gruppen ADFGVX-Text schalten"}};
    for (const auto &[name, caption] : adfgxCaptions)
        QCOMPARE(text(form, name), QString::fromUtf8(caption));
    QCOMPARE(control<QGroupBox>(form, "GroupBox5")->title(), QStringLiteral("ADFGX-Code"));

    click(form, "RadioGroup2Item0");
    QCOMPARE(squareRows(form, Method::Adfgvx), QStringLiteral("ABCDEF/GHIJKL/MNOPQR/STUVWX/YZ0123/456789"));
    QCOMPARE(heads(b.SquareColumnHeads), QStringLiteral("ADFGVX"));
    QCOMPARE(heads(b.SquareRowHeads), QStringLiteral("ADFGVX"));
    QCOMPARE(visibleCount(b.SquareCells), 36);
    QCOMPARE(text(form, "Label1"), QStringLiteral("ADFGVX-Code"));
    QCOMPARE(text(form, "Label3"), QStringLiteral("ADFGVX-Matrix"));
    QCOMPARE(control<QGroupBox>(form, "GroupBox5")->title(), QStringLiteral("ADFGVX-Code"));
}

void tst_SubstitutionStage::directionSwitchInAdfgx()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    click(form, "RadioGroup3Item1");
    QCOMPARE(squareRows(form, Method::Adfgvx), QStringLiteral("ZYXWVU/TSRQPO/NMLKJI/HGFEDC/BA9876/543210"));
    click(form, "RadioGroup2Item1");
    QCOMPARE(squareRows(form, Method::Adfgx), QStringLiteral("ZYXWV/UTSRQ/PONML/KIHGF/EDCBA"));
    click(form, "RadioGroup3Item0");
    QCOMPARE(squareRows(form, Method::Adfgx), QStringLiteral("ABCDE/FGHIK/LMNOP/QRSTU/VWXYZ"));
    // The hidden sixth column and row keep what the 6 x 6 square left there.
    QCOMPARE(form.boards().SquareCells.caption(5), std::string("U"));
    QCOMPARE(form.boards().SquareCells.caption(35), std::string("0"));
    QVERIFY(!form.boards().SquareCells.visible(5));
}

void tst_SubstitutionStage::keywordSquare_data()
{
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("zToA");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<QString>("edit3");
    QTest::addColumn<QString>("edit5");
    QTest::addColumn<QString>("edit10");

    QTest::newRow("ADFGVX, A to Z") << false << false << "DAS MEER"
        << "dasmer/BCFGHI/JKLNOP/QTUVWX/YZ0123/456789"
        << "DASMERBCFGHIJKLNOPQTUVWXYZ" << "6" << "BCFGHIJKLNOPQTUVWXYZ0123456789" << "DASMER" << "DAS MEER";
    QTest::newRow("ADFGVX, Z to A") << false << true << "DAS MEER"
        << "dasmer/ZYXWVU/TQPONL/KJIHGF/CB9876/543210"
        << "DASMER" << "6" << "ZYXWVUTQPONLKJIHGFCB9876543210" << "DASMER" << "DAS MEER";
    QTest::newRow("ADFGX, A to Z") << true << false << "JAGD 1918"
        << "agdBC/EFHIK/LMNOP/QRSTU/VWXYZ" << "AGD" << "3" << "BCEFHIKLMNOPQRSTUVWXYZ" << "" << "???";
    QTest::newRow("ADFGX, Z to A") << true << true << "KRIEG"
        << "krieg/ZYXWV/UTSQP/ONMLH/FDCBA" << "KRIEG" << "" << "ZYXWVUTSQPONMLHFDCBA" << "" << "???";
    QTest::newRow("ADFGVX, small letters and umlauts") << false << false << "Größe"
        << "groesz/ABCDFH/IJKLMN/PQTUVW/XY0123/456789"
        << "GROESZABCDFHIJKLMNPQTUVWXY" << "6" << "ABCDFHIJKLMNPQTUVWXY0123456789" << "GROESZ" << "Größe";
    QTest::newRow("ADFGVX, the whole alphabet") << false << false << "9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA"
        << "987654/3210zy/xwvuts/rqponm/lkjihg/fedcba"
        << "9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA" << "36" << "" << "9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA"
        << "9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA";
}

void tst_SubstitutionStage::keywordSquare()
{
    QFETCH(bool, adfgx);
    QFETCH(bool, zToA);
    QFETCH(QString, keyword);
    QFETCH(QString, rows);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);
    QFETCH(QString, edit3);
    QFETCH(QString, edit5);
    QFETCH(QString, edit10);

    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Text", keyword, {}, adfgx, zToA);
    runSteps(form, passUpTo("Button3"));
    // Keyword cells are reported in lower case; digits have none, so compare them as written.
    QCOMPARE(squareRows(form, form.method()).toUpper(), rows.toUpper());
    QCOMPARE(squareRows(form, form.method()), rows);
    QCOMPARE(text(form, "Edit1"), edit1);
    QCOMPARE(text(form, "Edit2"), edit2);
    QCOMPARE(text(form, "Edit3"), edit3);
    QCOMPARE(text(form, "Edit5"), edit5);
    QCOMPARE(text(form, "Edit10"), edit10);
    QCOMPARE(QString::fromStdString(form.workbench().SquareAlphabet).size(), adfgx ? 25 : 36);
    for (const char *locked : {"ComboBox1", "RadioGroup2", "RadioGroup3", "BitBtn4", "Button3"})
        QVERIFY2(!control(form, locked)->isEnabled(), locked);
    QVERIFY(control(form, "Button2")->isEnabled());
    QVERIFY(control(form, "GroupBox6")->isVisible());
}

void tst_SubstitutionStage::emptyKeywordIsRefused()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Text", "  ");
    runSteps(form, passUpTo("Button1"));
    const QString squareBefore = squareRows(form, Method::Adfgvx);
    const auto message = answeringMessageBoxes([&] { click(form, "Button3"); });
    QVERIFY(message);
    QCOMPARE(message->title, QStringLiteral("Achtung"));
    QVERIFY(message->text.contains(QStringLiteral("Keyword")));
    QCOMPARE(squareRows(form, Method::Adfgvx), squareBefore);
    for (const char *open : {"ComboBox1", "RadioGroup2", "RadioGroup3", "BitBtn4", "Button3"})
        QVERIFY2(control(form, open)->isEnabled(), open);
    QVERIFY(!control(form, "Button2")->isEnabled());
    QVERIFY(control(form, "GroupBox6")->isHidden());
    QCOMPARE(text(form, "Edit2"), QString());

    // With a keyword typed in, the same click goes through.
    control<QComboBox>(form, "ComboBox1")->setEditText("KEY");
    runSteps(form, {"Button3"});
    QCOMPARE(text(form, "Edit5"), QStringLiteral("KEY"));
}

void tst_SubstitutionStage::workedExample()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "hz9", "A");
    runSteps(form, passUpTo("Button2"));
    QCOMPARE(QString::fromStdString(form.workbench().SubstText), QStringLiteral("DDVDXX"));
    QCOMPARE(text(form, "Memo3"), QStringLiteral("DDVDXX"));
    QCOMPARE(text(form, "Edit4"), QStringLiteral("3"));
    QCOMPARE(panelText(form, 5), QStringLiteral("6"));
    QVERIFY(!control(form, "Button2")->isEnabled());
    QVERIFY(control(form, "Button4")->isEnabled());
    QVERIFY(control(form, "BitBtn7")->isEnabled());
}

void tst_SubstitutionStage::adfgxEndToEnd()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "Zwei Jäger", "KRIEG", {}, true);
    runSteps(form, passUpTo("Button2"));
    // Square rows: KRIEG, ABCDF, HLMNO, PQSTU, VWXYZ
    QCOMPARE(text(form, "Memo1"), QStringLiteral("ZWEIIAEGER"));
    QCOMPARE(text(form, "Memo3"), QStringLiteral("XXXDAGAFAFDAAGAXAGAD"));
    QCOMPARE(panelText(form, 5), QStringLiteral("20"));
}

void tst_SubstitutionStage::textCleanedUnderAdfgvxSubstitutedUnderAdfgx()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, "J2", "A");
    runSteps(form, passUpTo("Button1"));
    click(form, "RadioGroup2Item1");
    runSteps(form, {"Button3", "Button2"});
    QCOMPARE(text(form, "Memo3"), QStringLiteral("DGXXXDAXDG")); // I, then Z W E I
    QCOMPARE(text(form, "Edit4"), QStringLiteral("2"));
    QCOMPARE(panelText(form, 5), QStringLiteral("10"));
}

QTEST_MAIN(tst_SubstitutionStage)
#include "tst_substitution_stage.moc"
