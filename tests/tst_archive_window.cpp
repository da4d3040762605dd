// The messages of 1918 in the windows: the archive's list, a message opened in the decoder with
// its key, and the search for what the radio lost, stopped or taken.
#include "ArchiveFixture.h"
#include "DecoderFixture.h"
#include "FormFixture.h"

#include "app/archive/ArchiveDialog.h"
#include "app/support/ArchiveFinder.h"
#include "app/analysis/AnalysisWindow.h"
#include "app/decipher/RepairDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>

namespace {

ArchiveDialog *openArchive(TForm1 &form)
{
    menuItem(form, QStringLiteral("Funksprüche 1918 …"))->trigger();
    auto *dialog = form.findChild<ArchiveDialog *>();
    if (!dialog || !dialog->isVisible())
        qFatal("the archive did not open");
    return dialog;
}

void chooseMessage(ArchiveDialog *dialog, const QString &id)
{
    auto *table = named<QTableWidget>(dialog, "Funksprüche");
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == id) {
            table->selectRow(row);
            return;
        }
    qFatal("no message %s", qPrintable(id));
}

DecipherWindow *messageInDecoder(TForm1 &form, const QString &id)
{
    ArchiveDialog *archive = openArchive(form);
    chooseMessage(archive, id);
    QTest::mouseClick(named<QPushButton>(archive, "Im Decodierer öffnen"), Qt::LeftButton);
    DecipherWindow *decoder = form.decipherWindow();
    if (!decoder || !decoder->isVisible())
        qFatal("the decoder did not open");
    return decoder;
}

RepairDialog *startRepair(DecipherWindow *decoder)
{
    QTest::mouseClick(named<QPushButton>(decoder, "Fehlstellen suchen"), Qt::LeftButton);
    auto *dialog = decoder->findChild<RepairDialog *>();
    if (!dialog)
        qFatal("the search did not start");
    return dialog;
}

QString lettersOf(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return text.toUpper();
}

} // namespace

class tst_ArchiveWindow : public QObject {
    Q_OBJECT

private slots:
    void listsEveryMessageWithKeyAndStatus();
    void theListIsForFinding();
    void aPeriodsTrafficOneAfterAnotherOrTogether();
    void aMessageOpensInTheDecoderWithItsKey();
    void anUnsolvedMessageOpensInTheAnalysis();
    void theSearchFindsWhatTheRadioLost();
    void theHeadingsCountFindsTheLostGroups();
    void closingTheSearchStopsIt();
    void anOddCountIsSaidNotRefused();
    void aMessageThatDoesNotReadPointsToTheRepair_data();
    void aMessageThatDoesNotReadPointsToTheRepair();
};

void tst_ArchiveWindow::listsEveryMessageWithKeyAndStatus()
{
    ShownForm shown;
    ArchiveDialog *archive = openArchive(shown.form);
    auto *table = named<QTableWidget>(archive, "Funksprüche");
    QCOMPARE(table->rowCount(), 710);
    chooseMessage(archive, QStringLiteral("p100"));
    const int row = table->currentRow();
    QCOMPARE(table->item(row, 1)->text(), QStringLiteral("100"));
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("1. November 1918"));
    QCOMPARE(table->item(row, 3)->text(), QStringLiteral("122 (der Kopf nennt 123)"));
    QCOMPARE(table->item(row, 4)->text(), QStringLiteral("Nov1-3"));
    QCOMPARE(table->item(row, 5)->text(), QStringLiteral("gelesen nach Reparatur"));
    QCOMPARE(table->item(row, 6)->text(), QStringLiteral("Liste 2017"));
    QVERIFY(valueOf(archive, "Lesung, wie veröffentlicht").startsWith(QStringLiteral("KEINE STOERUNG")));
    const QString details = named<QTextBrowser>(archive, "Angaben zum Funkspruch")->toPlainText();
    QVERIFY2(details.contains(QStringLiteral("p100A im Protokoll")), qPrintable(details));
    QVERIFY(details.contains(QStringLiteral("Lasry, Niebel, Kopal und Wacker 2017")));
    QVERIFY(named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
    // The message of 13 November has only its transposition: the decoder cannot take it.
    chooseMessage(archive, QStringLiteral("p187"));
    QVERIFY(table->item(table->currentRow(), 4)->text().contains(QStringLiteral("nur die Transposition")));
    QVERIFY(!named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
    const QString sources = named<QTextBrowser>(archive, "Quellen und Schreibweisen der Mitschrift")->toPlainText();
    QVERIFY(sources.contains(QStringLiteral("Childs")));
    QVERIFY(sources.contains(QStringLiteral("Permission is hereby granted"))); // the data set's notice
    // Its conventions in the interface's language, each name with its own meaning.
    QVERIFY(sources.contains(QStringLiteral("Geheimtext: wie abgeschrieben, in Fünfergruppen")));
    QVERIFY(sources.contains(QStringLiteral("Kopf: der Kopf des Funkspruchs wie im Protokoll")));
}

void tst_ArchiveWindow::theListIsForFinding()
{
    // By keyboard alone: Alt+I to the search in the readings, Alt+T to the state.
    ShownForm shown;
    ArchiveDialog *archive = openArchive(shown.form);
    auto *table = named<QTableWidget>(archive, "Funksprüche");
    QApplication::setActiveWindow(archive);
    QVERIFY(QTest::qWaitForWindowActive(archive));
    QTest::keyClick(archive, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(archive, "Suche in den Lesarten"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("alpenkorps raum"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->accessibleDescription(), QStringLiteral("2 von 710 Funksprüchen"));
    QCOMPARE(table->item(table->currentRow(), 0)->text(), QStringLiteral("p176B1"));
    QVERIFY(valueOf(archive, "Lesung, wie veröffentlicht").contains(QStringLiteral("ALPENKORPS")));
    named<QLineEdit>(archive, "Suche in den Lesarten")->clear();
    QCOMPARE(table->rowCount(), 710);
    // The still open of the list of 2017: no key known.
    named<QCheckBox>(archive, "Nur die Liste von 2017")->setChecked(true);
    QTest::keyClick(archive, Qt::Key_T, Qt::AltModifier);
    auto *state = named<QComboBox>(archive, "Stand");
    QCOMPARE(QApplication::focusWidget(), state);
    state->setCurrentIndex(state->findText(QStringLiteral("kein Schlüssel bekannt")));
    QStringList open;
    for (int row = 0; row < table->rowCount(); ++row)
        open << table->item(row, 0)->text();
    QCOMPARE(open, (QStringList{"p73", "p152", "p158", "p170", "p189", "p198"}));
    QVERIFY(!named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
}

void tst_ArchiveWindow::aPeriodsTrafficOneAfterAnotherOrTogether()
{
    ShownForm shown;
    ArchiveDialog *archive = openArchive(shown.form);
    auto *keys = named<QComboBox>(archive, "Schlüssel");
    keys->setCurrentIndex(keys->findData(QStringLiteral("Nov28-Dec1")));
    auto *table = named<QTableWidget>(archive, "Funksprüche");
    QCOMPARE(table->rowCount(), 28);
    const QString first = table->item(0, 0)->text(), second = table->item(1, 0)->text();
    QCOMPARE(table->item(table->currentRow(), 0)->text(), first);
    QTest::mouseClick(named<QPushButton>(archive, "Nächster dieses Schlüssels im Decodierer"), Qt::LeftButton);
    QCOMPARE(table->item(table->currentRow(), 0)->text(), second);
    DecipherWindow *decoder = shown.form.decipherWindow();
    QVERIFY(decoder && decoder->isVisible());
    QCOMPARE(valueOf(decoder, "Geheimtext"), theArchive().entryNamed(second)->ciphertext);
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("9 3 14 10 2 8 15 4 16 11 5 13 6 12 1 7"));
    // Together, without their key, to the analysis, broken there at once: every message of the
    // period with symbols, one per paragraph.
    QTest::mouseClick(named<QPushButton>(archive, "Diese Periode brechen"), Qt::LeftButton);
    AnalysisWindow *analysis = shown.form.analysisWindow();
    QVERIFY(analysis && analysis->isVisible());
    QVERIFY(analysis->busy());
    const QString pasted = valueOf(analysis, "Geheimtexte");
    int withSymbols = 0;
    for (std::size_t i : archive::trafficOf(theArchive(), QStringLiteral("Nov28-Dec1")))
        withSymbols += theArchive().entries[i].ciphertext.isEmpty() ? 0 : 1;
    QCOMPARE(pasted.split(QStringLiteral("\n\n")).size(), withSymbols);
    QVERIFY(pasted.startsWith(theArchive().entryNamed(first)->ciphertext));
    // Closing the analysis stops the run at once.
    analysis->close();
    analysis->waitForStep();
    QVERIFY(!analysis->busy());
}

void tst_ArchiveWindow::aMessageOpensInTheDecoderWithItsKey()
{
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, QStringLiteral("p217"));
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("16 13 17 11 12 3 9 19 4 14 15 2 7 8 5 1 18 10 6"));
    QVERIFY(valueOf(decoder, "Substitutions-Keyword").startsWith(QStringLiteral("TRUPE4 NVSC2H")));
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    QCOMPARE(valueOf(decoder, "Klartext"),
             lettersOf(QStringLiteral("EIN ENGLISCHER KREUZER EINLIEG X SEWASTOPOL X S4STEN X EIN GESCHWADER DER X "
                                      "ALLIIERTEN FOLGT 26STEN X")));
    // The board is headed by the ranks, as the key was given.
    QCOMPARE(decoder->boards().KeyLetterLabels.caption(0), std::string("16"));
}

void tst_ArchiveWindow::anUnsolvedMessageOpensInTheAnalysis()
{
    ShownForm shown;
    ArchiveDialog *archive = openArchive(shown.form);
    chooseMessage(archive, QStringLiteral("p170"));
    QVERIFY(!named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
    QTest::mouseClick(named<QPushButton>(archive, "In der Kryptoanalyse öffnen"), Qt::LeftButton);
    QWidget *analysis = shown.form.analysisWindow();
    QVERIFY(analysis && analysis->isVisible());
    QVERIFY(valueOf(analysis, "Geheimtexte").startsWith(QStringLiteral("AAGVG VVDAG")));
}

void tst_ArchiveWindow::theSearchFindsWhatTheRadioLost()
{
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, QStringLiteral("p100"));
    RepairDialog *repair = startRepair(decoder);
    QTRY_VERIFY_WITH_TIMEOUT(!repair->running(), 30000 * TEST_TIME_FACTOR);
    auto *readings = named<QTableWidget>(repair, "Lesarten");
    QVERIFY(readings->rowCount() > 1);
    QVERIFY(readings->item(0, 0)->text().contains(QStringLiteral("fehlen")));
    QVERIFY(readings->item(0, 1)->text().contains(QStringLiteral("liest sich als Deutsch")));
    QVERIFY(valueOf(repair, "Geheimtext mit den Änderungen").contains(QLatin1Char('_')));
    QTest::mouseClick(named<QPushButton>(repair, "Lesart übernehmen"), Qt::LeftButton);
    // The reading taken is the decoder's ciphertext now, deciphered at once.
    const QString plaintext = valueOf(decoder, "Klartext");
    QVERIFY2(plaintext.startsWith(QStringLiteral("KEINESTOER")), qPrintable(plaintext));
    QVERIFY(plaintext.contains(QStringLiteral("IMMARSCHAUFBELGRAD")));
    QVERIFY(valueOf(decoder, "Geheimtext").contains(QLatin1Char('?')));
}

void tst_ArchiveWindow::theHeadingsCountFindsTheLostGroups()
{
    // p176b came with a heading of 240 symbols and has 220: the search in the decoder knows it,
    // says it, and puts the four groups back as one block where the reading of 2026 has them.
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, QStringLiteral("p176b"));
    RepairDialog *repair = startRepair(decoder);
    QVERIFY(repair->findChild<QLabel *>(QStringLiteral("Introduction"))->text().contains(QStringLiteral("Der Kopf nennt 240 Symbole, angekommen sind 220")));
    QTRY_VERIFY_WITH_TIMEOUT(!repair->running(), 30000 * TEST_TIME_FACTOR);
    const QString best = named<QTableWidget>(repair, "Lesarten")->item(0, 0)->text();
    QVERIFY2(best.contains(QStringLiteral("20 Symbole fehlen vor Symbol 161")), qPrintable(best));
    // The digit filled in where the clerk wrote X looks filled in; a letter read does not.
    auto *plaintext = named<QPlainTextEdit>(repair, "Klartext dieser Lesart");
    const auto underlined = [&](int at) {
        QTextCursor cursor(plaintext->document());
        cursor.setPosition(at + 1);
        return cursor.charFormat().underlineStyle() == QTextCharFormat::DotLine;
    };
    QVERIFY(plaintext->document()->characterAt(56).isDigit());
    QVERIFY(underlined(56));
    QVERIFY(!underlined(1));
}

void tst_ArchiveWindow::closingTheSearchStopsIt()
{
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, QStringLiteral("p164a"));
    const QString ciphertext = valueOf(decoder, "Geheimtext");
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    const QString plaintext = valueOf(decoder, "Klartext");
    QVERIFY(!plaintext.isEmpty());
    std::vector<std::string> board;
    for (std::size_t cell = 0; cell < decoder->boards().GridCells.size(); ++cell)
        board.push_back(decoder->boards().GridCells.caption(cell));
    QPointer<RepairDialog> repair = startRepair(decoder);
    QVERIFY(repair->running());
    // While it runs, the list is already headed by what it will show.
    const QTableWidgetItem *head = named<QTableWidget>(repair, "Lesarten")->horizontalHeaderItem(0);
    QVERIFY(head);
    QCOMPARE(head->text(), QStringLiteral("Änderungen"));
    QTest::mouseClick(named<QPushButton>(repair, "Schließen"), Qt::LeftButton);
    QTRY_VERIFY(repair.isNull()); // deleted once its search ended
    // Closed without a reading taken, the decoder is as it was: its text, board and plaintext.
    QCOMPARE(valueOf(decoder, "Geheimtext"), ciphertext);
    QCOMPARE(valueOf(decoder, "Klartext"), plaintext);
    for (std::size_t cell = 0; cell < board.size(); ++cell)
        QCOMPARE(decoder->boards().GridCells.caption(cell), board[cell]);
    QVERIFY(!named<QPushButton>(decoder, "Paare übersetzen")->isEnabled());
    QVERIFY(!named<QPushButton>(decoder, "Geheimtext prüfen")->isEnabled());
}

void tst_ArchiveWindow::anOddCountIsSaidNotRefused()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    enterInputs(decoder, QStringLiteral("ADF-G (ADFGV)"), "KEY", "AB");
    QVERIFY(press(decoder, "Geheimtext prüfen"));
    const QString explanation = named<QLabel>(decoder, "Erläuterung")->accessibleDescription();
    QVERIFY2(explanation.contains(QStringLiteral("ungerade")), qPrintable(explanation));
    QVERIFY(explanation.contains(QStringLiteral("unlesbar")));
    QVERIFY(explanation.contains(QStringLiteral("wiederholt")));
}

void tst_ArchiveWindow::aMessageThatDoesNotReadPointsToTheRepair_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("reads");
    QTest::newRow("read as it came") << "p217" << true;
    QTest::newRow("two symbols lost") << "p100" << false;
}

void tst_ArchiveWindow::aMessageThatDoesNotReadPointsToTheRepair()
{
    QFETCH(QString, id);
    QFETCH(bool, reads);
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, id);
    QVERIFY(press(decoder, "Alles entschlüsseln"));
    const QString explanation = named<QLabel>(decoder, "Erläuterung")->accessibleDescription();
    QVERIFY2(explanation.contains(QStringLiteral("„Fehlstellen suchen“ probiert")) != reads, qPrintable(explanation));
}

QTEST_MAIN(tst_ArchiveWindow)
#include "tst_archive_window.moc"
