#include "BoardFixture.h"
#include "DecoderFixture.h"

#include "CipherFixture.h"
#include "app/widgets/BoardCanvas.h"
#include "board/BoardTable.h"
#include "cipher/Grouping.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transposition.h"

#include <QScrollArea>
#include <QScrollBar>

#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

Q_DECLARE_METATYPE(Method)

// The decipher window, driven as a screen reader user finds its controls: by their names.
class tst_DecipherWindow : public QObject {
    Q_OBJECT

private slots:
    void madeWhenFirstOpened();
    void handedOverPassDecipheresStepByStep_data();
    void handedOverPassDecipheresStepByStep();
    void pastedGroupsOverSeveralLines();
    void aPassBegunAgainHandsOverWhatItShows();
    void moreRowsThanTheStoredBoardScroll();
    void keywordOfDigitsOrRanks_data();
    void keywordOfDigitsOrRanks();
    void refusals_data();
    void refusals();
    void decipherAllStopsAtARefusal();
    void changedInputsStartOverAndLeaveNoCheck();
};

namespace {

} // namespace

void tst_DecipherWindow::madeWhenFirstOpened()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QVERIFY(form.findChildren<DecipherWindow *>().isEmpty());
    DecipherWindow *decoder = openDecoder(form);
    QCOMPARE(decoder->windowTitle(), QStringLiteral("ADFGX/ADFGVX-Decodierer"));
    QVERIFY(decoder->isWindow());
    // A second click hands over anew to the same window.
    control<QComboBox>(form, "ComboBox2")->setEditText("ANDERES");
    QCOMPARE(openDecoder(form), decoder);
    QCOMPARE(form.findChildren<DecipherWindow *>().size(), 1);
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("ANDERES"));
    // It fits a 1366 x 768 screen with its frame and a panel.
    QVERIFY(decoder->width() <= 1366 - 16 && decoder->height() <= 768 - 40 - 38);
    answeringQuestions(QStringLiteral("Verwerfen"), [&] { form.close(); });
    QVERIFY(!decoder->isVisible());
}

void tst_DecipherWindow::handedOverPassDecipheresStepByStep_data()
{
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("zToA");
    QTest::addColumn<QString>("expected"); // the text the pass substituted
    QTest::newRow("ADFGVX, A to Z") << false << false << "TREFFPUNKTUM2030ANDERBRUECKE";
    QTest::newRow("ADFGVX, Z to A") << false << true << "TREFFPUNKTUM2030ANDERBRUECKE";
    QTest::newRow("ADFGX, A to Z") << true << false << "TREFFPUNKTUMZWEINULLDREINULLANDERBRUECKE";
    QTest::newRow("ADFGX, Z to A") << true << true << "TREFFPUNKTUMZWEINULLDREINULLANDERBRUECKE";
}

void tst_DecipherWindow::handedOverPassDecipheresStepByStep()
{
    QFETCH(bool, adfgx);
    QFETCH(bool, zToA);
    QFETCH(QString, expected);
    ShownForm shownForm;
    TForm1 &form = shownForm.form;
    startPass(form, QStringLiteral("Treffpunkt um 20.30 an der Brücke"), "SCHWARZWALD 7", "NACHTIGALL", adfgx, zToA);
    runSteps(form, wholePass);
    DecipherWindow *decoder = openDecoder(form);
    QCOMPARE(named<QRadioButton>(decoder, adfgx ? "ADFGX" : "ADFGVX")->isChecked(), true);
    QCOMPARE(named<QRadioButton>(decoder, zToA ? "von Z nach A" : "von A nach Z")->isChecked(), true);
    QCOMPARE(valueOf(decoder, "Geheimtext"), text(form, "Memo2"));

    QVERIFY(press(decoder, "Geheimtext prüfen"));
    QVERIFY(!named(decoder, "Geheimtext prüfen")->isEnabled());
    QVERIFY(press(decoder, "Matrix generieren"));
    // The same square as the encipher side's.
    for (int i = 0; i < 36; ++i)
        QCOMPARE(decoder->boards().SquareCells.cell(i).Caption, form.boards().SquareCells.cell(i).Caption);
    QVERIFY(press(decoder, "Spalten bestimmen"));
    const std::size_t length = form.workbench().SubstText.size();
    QCOMPARE(visibleCount(decoder->boards().GridCells), int(length));

    // "NACHTIGALL": the first column read is the first A, column 2.
    QVERIFY(press(decoder, "Nächste Spalte einsetzen"));
    QCOMPARE(decoder->boards().GridCells.cell(1).Caption, form.boards().GridCells.cell(1).Caption);
    QCOMPARE(decoder->boards().GridCells.cell(0).Caption, std::string());
    QVERIFY(press(decoder, "Alle Spalten einsetzen"));
    QVERIFY(!named(decoder, "Nächste Spalte einsetzen")->isEnabled());
    QVERIFY(!named(decoder, "Alle Spalten einsetzen")->isEnabled());

    QVERIFY(press(decoder, "Zeilenweise auslesen"));
    QCOMPARE(valueOf(decoder, "Symboltext"), QString::fromStdString(groupedForm(form.workbench().SubstText, 2)));
    QVERIFY(press(decoder, "Paare übersetzen"));
    QCOMPARE(valueOf(decoder, "Klartext"), expected);
    QCOMPARE(valueOf(decoder, "Kontrolle"), QStringLiteral("Stimmt mit dem Eingabetext überein."));
}

void tst_DecipherWindow::pastedGroupsOverSeveralLines()
{
    ShownForm shownForm;
    DecipherWindow *decoder = openDecoder(shownForm.form);
    enterInputs(decoder, QStringLiteral("dadfg gagag\n  gfgd\n"), "KEY", "WORDS");
    choose(named<QRadioButton>(decoder, "ADFGX"));
    for (const char *step : {"Geheimtext prüfen", "Matrix generieren", "Spalten bestimmen", "Alle Spalten einsetzen",
                             "Zeilenweise auslesen", "Paare übersetzen"})
        QVERIFY2(press(decoder, QString::fromUtf8(step)), step);
    QCOMPARE(valueOf(decoder, "Klartext"), QStringLiteral("MESSAGE"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QString()); // nothing handed over to compare with
}

void tst_DecipherWindow::aPassBegunAgainHandsOverWhatItShows()
{
    ShownForm shownForm;
    TForm1 &form = shownForm.form;
    startPass(form, QStringLiteral("Treffpunkt um 20.30 an der Brücke"), "PANZER", "NACHTIGALL");
    runSteps(form, wholePass);
    resetPass(form);
    // A new pass up to its substitution, then a ciphertext of elsewhere pasted.
    startPass(form, QStringLiteral("Angriff im Morgengrauen"), "WESTFRONT", "BERGWACHT");
    runSteps(form, passUpTo("Button2"));
    control<QPlainTextEdit>(form, "Memo2")->setPlainText(QStringLiteral("ADFGV XADFG"));
    DecipherWindow *decoder = openDecoder(form);
    QCOMPARE(valueOf(decoder, "Substitutions-Keyword"), QStringLiteral("WESTFRONT"));
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("BERGWACHT"));
    QCOMPARE(valueOf(decoder, "Geheimtext"), QStringLiteral("ADFGV XADFG"));
    // Nothing of the old pass to check against.
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QString());
}

void tst_DecipherWindow::moreRowsThanTheStoredBoardScroll()
{
    ShownForm shownForm;
    DecipherWindow *decoder = openDecoder(shownForm.form);
    // 180 letters under 12 columns: 30 rows.
    const std::string text = plaintexts(2, 100).front() + plaintexts(2, 100).back();
    const std::string plain = text.substr(0, 180);
    const std::string cells = "SCHWARZLDBEFGIJKMNOPQTUVXY0123456789";
    const std::string cipher = periodkeys::readOut(periodkeys::substitute(plain, cells, Method::Adfgvx).symbols,
                                                   transposition::readingOrder("NACHTIGALLEN"));
    enterInputs(decoder, QString::fromStdString(groupedForm(cipher, 5)), QString::fromStdString(cells), "NACHTIGALLEN");
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Klartext"), QString::fromStdString(plain));
    QCOMPARE(decoder->boards().gridRows(), 30);
    QCOMPARE(decoder->boards().RowNumberLabels.caption(29), std::string("30"));
    // The rows beyond the stored 25 are below the view, which scrolls to them.
    auto *board = decoder->findChild<BoardCanvas *>("TranspositionBoard");
    auto *view = decoder->findChild<QScrollArea *>("BoardScroll");
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    QTRY_VERIFY(board->height() > view->viewport()->height());
    QCOMPARE(board->table()->rows(), 30);
    // The keyboard walks to the last row, and the view follows it.
    board->setFocus();
    QTest::keyClick(board, Qt::Key_End, Qt::ControlModifier);
    const QRect last = board->cellRect(29, 0);
    QVERIFY(view->viewport()->rect().intersects(QRect(board->mapTo(view->viewport(), last.topLeft()), last.size())));
    // Started again, the board is the stored one.
    QVERIFY(press(decoder, "Neu beginnen"));
    QCOMPARE(decoder->boards().gridRows(), 25);
}

void tst_DecipherWindow::keywordOfDigitsOrRanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A pass of the workbench under the keyword 31415: its columns read 2 4 1 3 5.
    QTest::newRow("the workbench's keyword of digits") << "31415" << "31415";
    QTest::newRow("ranks with blanks") << "3 1 4 2 5" << "3 1 4 2 5";
    QTest::newRow("ranks with commas") << "3,1,4,2,5" << "3,1,4,2,5";
    QTest::newRow("a keyword loses its blanks") << "CA EBF" << "CAEBF";
}

void tst_DecipherWindow::keywordOfDigitsOrRanks()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ShownForm shownForm;
    TForm1 &form = shownForm.form;
    startPass(form, QStringLiteral("Treffpunkt um 20.30 an der Brücke"), "SCHWARZWALD 7", "31415");
    runSteps(form, wholePass);
    DecipherWindow *decoder = openDecoder(form);
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("31415"));
    auto *field = named<QLineEdit>(decoder, "Transpositions-Keyword");
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Klartext"), QStringLiteral("TREFFPUNKTUM2030ANDERBRUECKE"));
}

void tst_DecipherWindow::refusals_data()
{
    QTest::addColumn<QString>("ciphertext");
    QTest::addColumn<QString>("squareKey");
    QTest::addColumn<QString>("columnKey");
    QTest::addColumn<QString>("refusingStep");
    QTest::addColumn<QString>("says");
    QTest::newRow("a character no symbol") << "AD FQ" << "KEY" << "AB" << "Geheimtext prüfen" << "„Q“ an Stelle 5";
    QTest::newRow("a repeated group not closed") << "ADFGV (AD" << "KEY" << "AB" << "Geheimtext prüfen" << "Stelle 7";
    QTest::newRow("a square cell twice") << "ADFG" << QStringLiteral("AACDEF GHIJKL MNOPQR STUVWX YZ0123 45678?") << "AB"
                                         << "Matrix generieren" << "zweimal";
    QTest::newRow("a square a cell short") << "ADFG" << QStringLiteral("ABCDEF GHIJKL MNOPQR STUVWX YZ0123 4567?") << "AB"
                                           << "Matrix generieren" << "35 Felder";
    QTest::newRow("a rank missing") << "ADFG" << "KEY" << "1 2 4" << "Spalten bestimmen" << "Rangzahl 4";
    QTest::newRow("more than the decoder takes") << QString(10002, QLatin1Char('A')) << "KEY" << "AB" << "Geheimtext prüfen"
                                                << "höchstens 10000";
    QTest::newRow("no ciphertext") << " \n " << "KEY" << "AB" << "Geheimtext prüfen" << "leer";
    QTest::newRow("an empty square keyword") << "ADFG" << " ." << "AB" << "Matrix generieren"
                                             << "Kein Zeichen des Substitutions-Keywords";
    QTest::newRow("an empty column keyword") << "ADFG" << "KEY" << "" << "Spalten bestimmen" << "leer";
    QTest::newRow("26 columns") << "ADFG" << "KEY" << QString(26, QLatin1Char('K')) << "Spalten bestimmen" << "26 Zeichen";
    QTest::newRow("a character the board cannot show") << "ADFG" << "KEY" << QStringLiteral("AЖ") << "Spalten bestimmen"
                                                      << "„Ж“";
    QTest::newRow("a character that cannot be seen") << QStringLiteral("AD\u0001FG") << "KEY" << "AB"
                                                     << "Geheimtext prüfen" << "U+0001 an Stelle 3";
    QTest::newRow("small letters are allowed too") << "ADFQ" << "KEY" << "AB" << "Geheimtext prüfen" << "a d f g v x";
}

void tst_DecipherWindow::refusals()
{
    QFETCH(QString, ciphertext);
    QFETCH(QString, squareKey);
    QFETCH(QString, columnKey);
    QFETCH(QString, refusingStep);
    QFETCH(QString, says);
    ShownForm shownForm;
    DecipherWindow *decoder = openDecoder(shownForm.form);
    enterInputs(decoder, ciphertext, squareKey, columnKey);
    for (const QString &step : {QStringLiteral("Geheimtext prüfen"), QStringLiteral("Matrix generieren"),
                                QStringLiteral("Spalten bestimmen")}) {
        if (step == refusingStep)
            break;
        QVERIFY(press(decoder, step));
    }
    const auto message = answeringMessageBoxes([&] { QTest::mouseClick(named(decoder, refusingStep), Qt::LeftButton); });
    QVERIFY(message);
    QVERIFY2(message->text.contains(says), qPrintable(message->text));
    QVERIFY(named(decoder, refusingStep)->isEnabled()); // the step can run again once mended
    // Nothing the user typed is lost.
    QCOMPARE(valueOf(decoder, "Geheimtext"), ciphertext);
    QCOMPARE(valueOf(decoder, "Substitutions-Keyword"), squareKey);
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), columnKey);
}

void tst_DecipherWindow::decipherAllStopsAtARefusal()
{
    ShownForm shownForm;
    DecipherWindow *decoder = openDecoder(shownForm.form);
    enterInputs(decoder, "DADFGGAGAGGFGD", "KEY", QString(30, QLatin1Char('W')));
    choose(named<QRadioButton>(decoder, "ADFGX"));
    const auto message = answeringMessageBoxes([&] { QTest::mouseClick(named(decoder, "Alles entschlüsseln"), Qt::LeftButton); });
    QVERIFY(message && message->text.contains(QStringLiteral("30 Zeichen")));
    QVERIFY(named(decoder, "Spalten bestimmen")->isEnabled());
    QCOMPARE(decoder->boards().SquareCells.caption(0), std::string("K")); // the square step ran
    QVERIFY(valueOf(decoder, "Klartext").isEmpty());

    named<QLineEdit>(decoder, "Transpositions-Keyword")->setText("WORDS");
    QVERIFY(!answeringMessageBoxes([&] { QTest::mouseClick(named(decoder, "Alles entschlüsseln"), Qt::LeftButton); }));
    QCOMPARE(valueOf(decoder, "Klartext"), QStringLiteral("MESSAGE"));
    QCOMPARE(valueOf(decoder, "Symboltext"), QStringLiteral("FF AD GG GG AG DG AD"));
}

void tst_DecipherWindow::changedInputsStartOverAndLeaveNoCheck()
{
    ShownForm shownForm;
    TForm1 &form = shownForm.form;
    startPass(form, QStringLiteral("Geheim"), "KEY", "ZEBRA");
    runSteps(form, wholePass);
    DecipherWindow *decoder = openDecoder(form);
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QStringLiteral("Stimmt mit dem Eingabetext überein."));

    // A wrong transposition keyword: a wrong text, no crash, and no check against the pass.
    named<QLineEdit>(decoder, "Transpositions-Keyword")->setText("ZEBRB");
    QVERIFY(valueOf(decoder, "Klartext").isEmpty()); // a changed input starts over
    QVERIFY(named(decoder, "Geheimtext prüfen")->isEnabled());
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Klartext").size(), 6);
    QVERIFY(valueOf(decoder, "Klartext") != QStringLiteral("GEHEIM"));
    QCOMPARE(valueOf(decoder, "Kontrolle"), QString());

    // A ciphertext edited by hand before the hand-over deciphers with the pass's keys, but not to its text.
    QString edited = text(form, "Memo2");
    std::reverse(edited.begin(), edited.end());
    control<QPlainTextEdit>(form, "Memo2")->setPlainText(edited);
    openDecoder(form, QStringLiteral("Ersetzen"));
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QVERIFY2(valueOf(decoder, "Kontrolle").startsWith(QStringLiteral("Weicht ab Zeichen ")), qPrintable(valueOf(decoder, "Kontrolle")));

    // "Neu beginnen" keeps the inputs.
    named<QLineEdit>(decoder, "Transpositions-Keyword")->setText("ZEBRB");
    QVERIFY(press(decoder, "Neu beginnen"));
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("ZEBRB"));
    QVERIFY(valueOf(decoder, "Symboltext").isEmpty());
    QCOMPARE(visibleCount(decoder->boards().GridCells), 625);
}

QTEST_MAIN(tst_DecipherWindow)
#include "tst_decipher_window.moc"
