// The messages of 1918 in the windows: the archive's list, a message opened in the decoder with
// its key, and the search for what the radio lost, stopped or taken.
#include "DecoderFixture.h"
#include "FormFixture.h"

#include "app/archive/ArchiveDialog.h"
#include "app/analysis/AnalysisWindow.h"
#include "app/decipher/RepairDialog.h"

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
    auto *table = named<QTableWidget>(dialog, "Nachrichten");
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
    void aMessageOpensInTheDecoderWithItsKey();
    void anUnsolvedMessageOpensInTheAnalysis();
    void theSearchFindsWhatTheRadioLost();
    void closingTheSearchStopsIt();
    void anOddCountIsSaidNotRefused();
    void aMessageThatDoesNotReadPointsToTheRepair_data();
    void aMessageThatDoesNotReadPointsToTheRepair();
};

void tst_ArchiveWindow::listsEveryMessageWithKeyAndStatus()
{
    ShownForm shown;
    ArchiveDialog *archive = openArchive(shown.form);
    auto *table = named<QTableWidget>(archive, "Nachrichten");
    QCOMPARE(table->rowCount(), 22);
    chooseMessage(archive, QStringLiteral("p100"));
    const int row = table->currentRow();
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("122"));
    QCOMPARE(table->item(row, 3)->text(), QStringLiteral("Nov1-3"));
    QCOMPARE(table->item(row, 4)->text(), QStringLiteral("gelesen"));
    QVERIFY(valueOf(archive, "Lesung, wie veröffentlicht").startsWith(QStringLiteral("KEINE STOERUNG")));
    QVERIFY(named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
    // The message of 13 November has only its transposition: the decoder cannot take it.
    chooseMessage(archive, QStringLiteral("p187"));
    QVERIFY(table->item(table->currentRow(), 3)->text().contains(QStringLiteral("nur die Transposition")));
    QVERIFY(!named<QPushButton>(archive, "Im Decodierer öffnen")->isEnabled());
    QVERIFY(named<QTextBrowser>(archive, "Quellen und Schreibweisen der Mitschrift")->toPlainText().contains(QStringLiteral("Childs")));
}

void tst_ArchiveWindow::aMessageOpensInTheDecoderWithItsKey()
{
    ShownForm shown;
    DecipherWindow *decoder = messageInDecoder(shown.form, QStringLiteral("p217"));
    QCOMPARE(valueOf(decoder, "Transpositions-Keyword"), QStringLiteral("16 13 17 11 12 3 9 19 4 14 15 2 7 8 5 1 18 10 6"));
    QVERIFY(valueOf(decoder, "Substitutions-Keyword").startsWith(QStringLiteral("TRUPE4 N?SC2H")));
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
