#include "CipherFixture.h"
#include "DecoderFixture.h"

#include "analysis/BlockOrder.h"
#include "app/analysis/AnalysisWindow.h"
#include "app/widgets/BoardCanvas.h"
#include "cipher/Grouping.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transposition.h"

#include <QLabel>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QThreadPool>
#include <QWindow>

#include <random>

// The analysis window as a user works it: found and driven by the names of its controls.
class tst_AnalysisWindow : public QObject {
    Q_OBJECT

private slots:
    void anEvenWidthNamesTheSecondKey();
    void aMessageOfAnotherKeyIsNamedAtTheEnd();
    void madeOnFirstUseFromTheMenu();
    void stepByStepToThePlaintext();
    void knownPlaintextAllAtOnce();
    void longerThanTheBoardShows();
    void refusalKeepsTheInput();
    void cancelStopsTheSearch();
    void pairLettersByHand();
    void columnsMovedByHand();
    void evenWidthAllAtOnce();
    void resultsBelongToTheInput_data();
    void resultsBelongToTheInput();
    void everyStepStops_data();
    void everyStepStops();
    void closingStopsTheSearch_data();
    void closingStopsTheSearch();
    void deletingARunningWindow();
    void endsNotFound();
    void endsWhenTimeIsUp();
    void shortCribRefused();
    void onlyTheLanguageAskedForIsTried();
    void pastedInvisiblesAreBlanks();
    void pairLetterMoves();
    void ciphertextsFromAFileResultToOne();
    void ratingLeavesTheLengthToTheUser();
    void newCiphertextsWhileRunningDropTheRun();
};

namespace {

// The cell of the square a pair of symbol letters stands for ("AD": row A, column D).
int cellOf(const QString &pair)
{
    const QString letters = QStringLiteral("ADFGVX");
    return letters.indexOf(pair.at(0)) * 6 + letters.indexOf(pair.at(1));
}

// Three messages of about 100 letters each under nine columns.
AnalysisWindow *openAnalysis(TForm1 &form)
{
    menuItem(form, QStringLiteral("Kryptoanalyse …"))->trigger();
    auto *window = form.analysisWindow();
    if (!window || !window->isVisible())
        qFatal("the analysis window did not open");
    return window;
}

// The workbench shown with its analysis window opened from the menu, the ciphertexts typed in
// and, where given, the key length set.
struct OpenAnalysis {
    explicit OpenAnalysis(const QString &ciphertexts = threeMessages(), int width = 0)
        : window(openAnalysis(shown.form))
    {
        named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->setPlainText(ciphertexts);
        if (width > 0)
            named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->setValue(width);
    }
    ShownForm shown;
    AnalysisWindow *window;
};

void pressAndWait(AnalysisWindow *window, const QString &step)
{
    QTest::mouseClick(named<QPushButton>(window, step), Qt::LeftButton);
    window->waitForStep();
    QTRY_VERIFY(!window->busy());
}

QString explained(AnalysisWindow *window)
{
    return named<QLabel>(window, QStringLiteral("Erläuterung"))->text();
}

// Nothing of a result is left: fields, board, lists, chart and the hand-over.
void verifyNoResult(AnalysisWindow *window)
{
    for (const char *field : {"Klartext", "Substitutions-Quadrat", "Bewertung", "Spaltenfolge", "Transpositions-Keyword"})
        QVERIFY2(valueOf(window, QString::fromUtf8(field)).isEmpty(), field);
    QCOMPARE(named<QListWidget>(window, QStringLiteral("Beste Spaltenfolgen"))->count(), 0);
    QCOMPARE(named<QTableWidget>(window, QStringLiteral("Paare"))->rowCount(), 0);
    // At most the symbols counted, which belong to any input.
    const QChart *chart = window->findChild<QChartView *>()->chart();
    QVERIFY2(chart->series().isEmpty() || chart->title().contains(QStringLiteral("Symbole")), qPrintable(chart->title()));
    QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
}

// A file of the test fixtures, as text (they hold symbols and ASCII only).
QString fixture(const char *name)
{
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return QString::fromUtf8(file.readAll());
}

// Solved from a known plaintext, which takes no search.
void solveWithCrib(AnalysisWindow *window)
{
    named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->setPlainText(threeMessages());
    named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"))->setPlainText(QString::fromStdString(plaintexts(1, 70).front()));
    pressAndWait(window, QStringLiteral("Alles automatisch"));
    if (!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled())
        qFatal("not solved: %s", qPrintable(explained(window)));
}

} // namespace

void tst_AnalysisWindow::anEvenWidthNamesTheSecondKey()
{
    // Broken under 18 columns: the explanation names the other key of the same text, the order
    // shown with every block's two columns exchanged.
    OpenAnalysis open(fixture("three-messages-18-columns.txt"), 18);
    pressAndWait(open.window, QStringLiteral("Alles automatisch"));
    const QString said = explained(open.window);
    QVERIFY2(said.contains(QStringLiteral("Ebenso gut: Spaltenfolge ")), qPrintable(said));
    std::vector<int> ranks;
    for (const QString &rank : valueOf(open.window, QStringLiteral("Spaltenfolge")).split(QLatin1Char(' ')))
        ranks.push_back(rank.toInt());
    const std::vector<int> turned = analysis::blocksTurned(periodkeys::readingOrder(ranks));
    QStringList named;
    for (int rank : periodkeys::ranksOf(turned))
        named << QString::number(rank);
    QVERIFY2(said.contains(QStringLiteral("Spaltenfolge %1 mit Quadrat").arg(named.join(QLatin1Char(' ')))), qPrintable(said));
}

void tst_AnalysisWindow::aMessageOfAnotherKeyIsNamedAtTheEnd()
{
    // The third of four messages is of other keys: the end of "Alles automatisch" says it was set
    // aside, and the plaintext holds the other three.
    OpenAnalysis open(fixture("day-with-another-key.txt"), 13);
    pressAndWait(open.window, QStringLiteral("Alles automatisch"));
    const QString said = explained(open.window);
    QVERIFY2(said.startsWith(QStringLiteral("Gelöst")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Nachricht 3 gehört wohl nicht dazu")), qPrintable(said));
    const QStringList lines = valueOf(open.window, QStringLiteral("Klartext")).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.last().startsWith(QStringLiteral("VORPOSTENMELDEN")));
    // Counted again, the same messages keep the result, and the count says which one is aside.
    pressAndWait(open.window, QStringLiteral("Symbole zählen"));
    QVERIFY2(explained(open.window).contains(QStringLiteral("Nachricht 3 gehört wohl nicht dazu")), qPrintable(explained(open.window)));
    QCOMPARE(open.window->model().read().messages.size(), std::size_t(3));
    QCOMPARE(open.window->model().typed().messages.size(), std::size_t(4));
}

void tst_AnalysisWindow::madeOnFirstUseFromTheMenu()
{
    ShownForm shown;
    QVERIFY(!shown.form.analysisWindow());
    QTest::keyClick(shown.form.focusWidget(), Qt::Key_K, Qt::ControlModifier);
    AnalysisWindow *window = shown.form.analysisWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("ADFGX/ADFGVX-Kryptoanalyse"));
    QVERIFY(window->frameGeometry().width() <= 1366 && window->height() <= 768);
    for (const char *name : {"Geheimtexte", "Bekannter Klartext", "Spaltenfolge", "Transpositions-Keyword",
                             "Substitutions-Quadrat", "Klartext", "Bewertung", "Symbole zählen", "Schlüssellängen prüfen",
                             "Spaltenfolge suchen", "Paare zählen", "Quadrat suchen", "Alles automatisch", "Abbrechen",
                             "An den Decodierer übergeben"})
        QVERIFY2(named(window, QString::fromUtf8(name)), name);
}

void tst_AnalysisWindow::stepByStepToThePlaintext()
{
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Symbole zählen"));
    QVERIFY(named<QLabel>(window, QStringLiteral("Erläuterung"))->text().startsWith(QStringLiteral("3 Nachricht")));
    QVERIFY(window->findChild<QChartView *>()->chart()->title().contains(QStringLiteral("Symbole")));
    // Its axis numbers are written as the German text beside them writes them.
    QVERIFY(window->findChild<QChartView *>()->chart()->localizeNumbers());
    QCOMPARE(window->findChild<QChartView *>()->chart()->locale().decimalPoint(), QStringLiteral(","));

    named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->setValue(9);
    pressAndWait(window, QStringLiteral("Spaltenfolge suchen"));
    QCOMPARE(valueOf(window, QStringLiteral("Spaltenfolge")).split(QLatin1Char(' ')).size(), 9);
    QVERIFY(named<QListWidget>(window, QStringLiteral("Beste Spaltenfolgen"))->count() >= 1);
    // The score of the order found, beside chance, well above it.
    const QStringList score = valueOf(window, QStringLiteral("Bewertung")).split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    QCOMPARE(score.size(), 2);
    QVERIFY2(score[0].toInt() > score[1].toInt() * 1.1, qPrintable(valueOf(window, QStringLiteral("Bewertung"))));
    pressAndWait(window, QStringLiteral("Paare zählen"));
    // Every pair once, the most frequent first, as the chart beside it counts them.
    auto *pairs = named<QTableWidget>(window, QStringLiteral("Paare"));
    QCOMPARE(pairs->rowCount(), 36);
    QSet<QString> seen;
    for (int r = 0; r < pairs->rowCount(); ++r) {
        seen.insert(pairs->item(r, 0)->text());
        if (r > 0)
            QVERIFY(pairs->item(r - 1, 1)->text().toInt() >= pairs->item(r, 1)->text().toInt());
    }
    QCOMPARE(seen.size(), 36);
    QVERIFY(pairs->item(0, 1)->text().toInt() > pairs->item(35, 1)->text().toInt());
    pressAndWait(window, QStringLiteral("Quadrat suchen"));
    // Each message's plaintext on a line of its own.
    const std::vector<std::string> texts = plaintexts(3, 100);
    QCOMPARE(valueOf(window, QStringLiteral("Klartext")), QString::fromStdString(texts[0] + '\n' + texts[1] + '\n' + texts[2]));
    QVERIFY(valueOf(window, QStringLiteral("Bewertung")).contains(QStringLiteral("liest sich wie Deutsch")));
    // The cells no message uses are guessed, and shown unknown; every other is the square's.
    const QString square = valueOf(window, QStringLiteral("Substitutions-Quadrat"));
    const QString letters = QString::fromStdString(texts[0] + texts[1] + texts[2]);
    QCOMPARE(square.size(), 36);
    QSet<QChar> used;
    for (QChar letter : letters)
        used.insert(letter);
    QCOMPARE(square.count(QLatin1Char('?')), 36 - used.size());
    for (QChar cell : square)
        QVERIFY(cell == QLatin1Char('?') || used.contains(cell));
    QVERIFY(named(window, QStringLiteral("Substitutions-Quadrat"))->accessibleDescription().contains(QStringLiteral("geraten")));

    // The decoder takes the first message and the keys found, and deciphers it.
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben")), Qt::LeftButton);
    DecipherWindow *decoder = open.shown.form.decipherWindow();
    QVERIFY(decoder && decoder->isVisible());
    decoder->decipherAll();
    QCOMPARE(valueOf(decoder, QStringLiteral("Klartext")), QString::fromStdString(texts[0]));
}

void tst_AnalysisWindow::knownPlaintextAllAtOnce()
{
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"))
        ->setPlainText(QString::fromStdString(plaintexts(1, 70).front()).toLower());
    pressAndWait(window, QStringLiteral("Alles automatisch"));
    QCOMPARE(valueOf(window, QStringLiteral("Transpositions-Keyword")).size(), 9);
    QVERIFY(valueOf(window, QStringLiteral("Klartext")).startsWith(QString::fromStdString(plaintexts(1, 100).front())));
    QVERIFY(named<QLabel>(window, QStringLiteral("Erläuterung"))->text().contains(QStringLiteral("bekannten Klartext")));
    // One order fits: it is proven, and so is every cell a crib letter reached. A letter from any
    // other cell is a guess, and marked; no letter of the crib is.
    QVERIFY2(explained(window).contains(QStringLiteral("Genau eine Spaltenfolge passt zum bekannten Klartext")), qPrintable(explained(window)));
    const QString crib = QString::fromStdString(plaintexts(1, 70).front());
    int marked = 0;
    for (QTextBlock block = named<QPlainTextEdit>(window, QStringLiteral("Klartext"))->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            for (const QChar letter : fragment.fragment().text()) {
                const bool guessed = fragment.fragment().charFormat().underlineStyle() == QTextCharFormat::DotLine;
                QCOMPARE(guessed, !crib.contains(letter));
                marked += guessed;
            }
    QVERIFY(marked > 0);
}

// A message of 30 rows under 12 columns: the analysis knows no board and reads it; the decoder's
// board has 25 rows, so the hand-over is refused with the reason, and the reading stays.
void tst_AnalysisWindow::longerThanTheBoardShows()
{
    std::string text;
    for (const std::string &part : plaintexts(3, 100))
        text += part;
    text.resize(180);
    const std::string cells = "SCHWARZLDBEFGIJKMNOPQTUVXY0123456789";
    const std::string symbols = periodkeys::substitute(text, cells, Method::Adfgvx).symbols;
    const std::string cipher = periodkeys::readOut(symbols, transposition::readingOrder("NACHTIGALLEN"));
    OpenAnalysis open(QString::fromStdString(groupedForm(cipher, 5)));
    AnalysisWindow *window = open.window;
    named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"))->setPlainText(QString::fromStdString(text.substr(0, 40)));
    pressAndWait(window, QStringLiteral("Alles automatisch"));
    QCOMPARE(valueOf(window, QStringLiteral("Klartext")), QString::fromStdString(text));
    QCOMPARE(valueOf(window, QStringLiteral("Spaltenfolge")).split(QLatin1Char(' ')).size(), 12);
    // The board shows 25 of them, and says so.
    QCOMPARE(window->findChild<QGroupBox *>(QStringLiteral("BoardGroup"))->title(),
             QStringLiteral("Transpositions-Matrix der ersten Nachricht: ihre ersten 25 von 30 Zeilen"));
    // The decoder's board grows with the message: it takes all 30 rows and deciphers them.
    const auto refused = answeringMessageBoxes(
        [&] { QTest::mouseClick(named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben")), Qt::LeftButton); });
    QVERIFY2(!refused, refused ? qPrintable(refused->text) : "");
    DecipherWindow *decoder = open.shown.form.decipherWindow();
    QVERIFY(decoder && decoder->isVisible());
    QVERIFY(press(decoder, QStringLiteral("Alles entschlüsseln")));
    QCOMPARE(valueOf(decoder, QStringLiteral("Klartext")), QString::fromStdString(text));
    QCOMPARE(decoder->boards().gridRows(), 30);
}

void tst_AnalysisWindow::refusalKeepsTheInput()
{
    const QString typed = QStringLiteral("ADFGX\n\nADFGV XAB");
    OpenAnalysis open(typed);
    AnalysisWindow *window = open.window;
    const auto message = answeringMessageBoxes([&] {
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Symbole zählen")), Qt::LeftButton);
    });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("Nachricht 2, Stelle 9")), qPrintable(message->text));
    QCOMPARE(valueOf(window, QStringLiteral("Geheimtexte")), typed);
}

void tst_AnalysisWindow::cancelStopsTheSearch()
{
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Schlüssellängen prüfen")), Qt::LeftButton);
    QVERIFY(window->busy());
    QVERIFY(named<QPushButton>(window, QStringLiteral("Abbrechen"))->isEnabled());
    QVERIFY(!named<QPushButton>(window, QStringLiteral("Spaltenfolge suchen"))->isEnabled());
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Abbrechen")), Qt::LeftButton);
    window->waitForStep();
    QTRY_VERIFY(!window->busy());
    QCOMPARE(named<QLabel>(window, QStringLiteral("Erläuterung"))->text(), QStringLiteral("Abgebrochen."));
    QVERIFY(named<QPushButton>(window, QStringLiteral("Spaltenfolge suchen"))->isEnabled());
}

void tst_AnalysisWindow::pairLettersByHand()
{
    OpenAnalysis open(threeMessages(), 9);
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Spaltenfolge suchen"));
    pressAndWait(window, QStringLiteral("Paare zählen"));
    auto *table = named<QTableWidget>(window, QStringLiteral("Paare"));
    // The most frequent pair is set to Q by hand: the plaintext changes at once, and Q stays there.
    int most = 0;
    for (int r = 1; r < table->rowCount(); ++r)
        if (table->item(r, 1)->text().toInt() > table->item(most, 1)->text().toInt())
            most = r;
    const QString before = valueOf(window, QStringLiteral("Klartext"));
    table->item(most, 3)->setText(QStringLiteral("q"));
    QCOMPARE(table->item(most, 3)->text(), QStringLiteral("Q"));
    QVERIFY(valueOf(window, QStringLiteral("Klartext")) != before);
    QVERIFY(valueOf(window, QStringLiteral("Klartext")).count(QLatin1Char('Q')) >= table->item(most, 1)->text().toInt());
    pressAndWait(window, QStringLiteral("Quadrat suchen"));
    QCOMPARE(valueOf(window, QStringLiteral("Substitutions-Quadrat")).at(cellOf(table->item(most, 0)->text())), QLatin1Char('Q'));
}

void tst_AnalysisWindow::columnsMovedByHand()
{
    OpenAnalysis open(threeMessages(), 9);
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Spaltenfolge suchen"));
    pressAndWait(window, QStringLiteral("Quadrat suchen"));
    const QString keyword = valueOf(window, QStringLiteral("Transpositions-Keyword"));
    const QString plaintext = valueOf(window, QStringLiteral("Klartext"));
    const QString score = valueOf(window, QStringLiteral("Bewertung"));

    // By keyboard: the first column one place to the right, and back.
    auto *board = named<BoardCanvas>(window, QStringLiteral("Transpositions-Matrix"));
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(board, Qt::Key_Right, Qt::ControlModifier);
    QString moved = keyword;
    std::swap(moved[0], moved[1]);
    QCOMPARE(valueOf(window, QStringLiteral("Transpositions-Keyword")), moved);
    QCOMPARE(board->currentCell().x(), 1);
    QVERIFY(valueOf(window, QStringLiteral("Klartext")) != plaintext);
    QVERIFY(valueOf(window, QStringLiteral("Bewertung")) != score);
    QVERIFY(named<QLabel>(window, QStringLiteral("Erläuterung"))->text().contains(QStringLiteral("Paarbewertung vorher")));
    QTest::keyClick(board, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(valueOf(window, QStringLiteral("Transpositions-Keyword")), keyword);
    QCOMPARE(valueOf(window, QStringLiteral("Klartext")), plaintext);
    QCOMPARE(valueOf(window, QStringLiteral("Bewertung")), score);
    // At the edge nothing moves.
    QTest::keyClick(board, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(valueOf(window, QStringLiteral("Transpositions-Keyword")), keyword);

    // By mouse: the third column dragged to the front.
    const QPoint third = board->cellRect(4, 2).center(), first = board->cellRect(9, 0).center();
    QTest::mousePress(board, Qt::LeftButton, {}, third);
    QTest::mouseMove(board, first);
    QTest::mouseRelease(board, Qt::LeftButton, {}, first);
    QCOMPARE(valueOf(window, QStringLiteral("Transpositions-Keyword")), keyword.mid(2, 1) + keyword.left(2) + keyword.mid(3));
}

void tst_AnalysisWindow::evenWidthAllAtOnce()
{
    // Ten columns: the blocks of two columns have to be put in order as well.
    const std::vector<std::string> texts = plaintexts(3, 100);
    QStringList groups;
    for (const std::string &m : enciphered(texts, "MORGENROT", "KAVALLERIE", Method::Adfgvx))
        groups << QString::fromStdString(groupedForm(m, 5));
    OpenAnalysis open(groups.join(QStringLiteral("\n\n")));
    AnalysisWindow *window = open.window;
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 120000 * TEST_TIME_FACTOR);
    QCOMPARE(valueOf(window, QStringLiteral("Klartext")), QString::fromStdString(texts[0] + '\n' + texts[1] + '\n' + texts[2]));
    QCOMPARE(valueOf(window, QStringLiteral("Spaltenfolge")).split(QLatin1Char(' ')).size(), 10);
    QVERIFY(named<QLabel>(window, QStringLiteral("Erläuterung"))->text().startsWith(QStringLiteral("Gelöst")));
    // The length found is the result's, not a given: the next run over other messages tries every length.
    QCOMPARE(named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->value(), 0);
}

void tst_AnalysisWindow::resultsBelongToTheInput_data()
{
    QTest::addColumn<QString>("then");
    for (const char *then : {"another input", "a refused input", "an edited crib", "a wrong crib", "a stopped run"})
        QTest::newRow(then) << QString::fromLatin1(then);
}

void tst_AnalysisWindow::resultsBelongToTheInput()
{
    QFETCH(QString, then);
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    solveWithCrib(window);
    auto *ciphertexts = named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"));
    auto *crib = named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"));
    if (then == "another input") {
        ciphertexts->setPlainText(QString::fromStdString(groupedForm(enciphered(plaintexts(1, 60), "A", "ZEBRAS", Method::Adfgx).front(), 5)));
    } else if (then == "a refused input") {
        ciphertexts->setPlainText(QStringLiteral("ADFGB"));
        QVERIFY(answeringMessageBoxes([&] { QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Symbole zählen")), Qt::LeftButton); }));
    } else if (then == "an edited crib") {
        crib->moveCursor(QTextCursor::End);
        QTest::keyClicks(crib, QStringLiteral("X"));
    } else if (then == "a wrong crib") {
        crib->setPlainText(QStringLiteral("DIESERTEXTSTEHTNICHTINDERNACHRICHTUNDPASSTDAHERZUKEINERFOLGE"));
        pressAndWait(window, QStringLiteral("Alles automatisch"));
        QVERIFY2(explained(window).startsWith(QStringLiteral("Nicht gefunden")), qPrintable(explained(window)));
    } else {
        crib->clear();
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
        QVERIFY(window->busy());
        QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Abbrechen")), Qt::LeftButton);
        window->waitForStep();
        QVERIFY2(explained(window).startsWith(QStringLiteral("Abgebrochen")), qPrintable(explained(window)));
        QVERIFY(named<QProgressBar>(window, QStringLiteral("Fortschritt"))->value() < 100);
        QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
        QVERIFY(valueOf(window, QStringLiteral("Klartext")).isEmpty());
        return;
    }
    verifyNoResult(window);
}

void tst_AnalysisWindow::everyStepStops_data()
{
    QTest::addColumn<QString>("step");
    for (const char *step : {"Schlüssellängen prüfen", "Spaltenfolge suchen", "Quadrat suchen", "Alles automatisch"})
        QTest::newRow(step) << QString::fromUtf8(step);
}

void tst_AnalysisWindow::everyStepStops()
{
    QFETCH(QString, step);
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    if (step == QStringLiteral("Spaltenfolge suchen") || step == QStringLiteral("Quadrat suchen"))
        named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->setValue(9);
    if (step == QStringLiteral("Quadrat suchen"))
        pressAndWait(window, QStringLiteral("Spaltenfolge suchen"));
    const QString order = valueOf(window, QStringLiteral("Spaltenfolge"));
    QTest::mouseClick(named<QPushButton>(window, step), Qt::LeftButton);
    QVERIFY(window->busy());
    // Nothing can be typed while it runs, and the fields look it.
    QVERIFY(!named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->isEnabled());
    QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Abbrechen")), Qt::LeftButton);
    window->waitForStep();
    QVERIFY(!window->busy());
    QVERIFY2(explained(window).startsWith(QStringLiteral("Abgebrochen")), qPrintable(explained(window)));
    QVERIFY(named<QProgressBar>(window, QStringLiteral("Fortschritt"))->value() < 100);
    QVERIFY(named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->isEnabled());
    QVERIFY(named<QPushButton>(window, step)->isEnabled());
    // What the last finished step showed stays; nothing half-searched is shown.
    QCOMPARE(valueOf(window, QStringLiteral("Spaltenfolge")), order);
    QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
}

void tst_AnalysisWindow::closingStopsTheSearch_data()
{
    QTest::addColumn<bool>("byWindowSystem");
    QTest::newRow("the menu's close") << false;
    // As the window manager's close reaches it: a spontaneous close through the window.
    QTest::newRow("the window manager") << true;
}

void tst_AnalysisWindow::closingStopsTheSearch()
{
    QFETCH(bool, byWindowSystem);
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QVERIFY(window->busy());
    if (byWindowSystem)
        window->windowHandle()->close();
    else
        window->close();
    QVERIFY(!window->isVisible());
    window->waitForStep();
    QVERIFY(!window->busy());
    QVERIFY2(explained(window).startsWith(QStringLiteral("Abgebrochen")), qPrintable(explained(window)));
}

void tst_AnalysisWindow::deletingARunningWindow()
{
    auto *window = new AnalysisWindow([](const DecipherHandOver &) {});
    window->show();
    named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->setPlainText(threeMessages());
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QVERIFY(window->busy()); // its first step is on a thread of the pool now
    delete window;
    // No search is left running behind it.
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
}

void tst_AnalysisWindow::endsNotFound()
{
    // Twelve letters of symbols thrown together, one column: every try is made, none reads as German.
    OpenAnalysis open(QStringLiteral("XVXV AAGD FXGA DDVF FAXG AVVX"));
    AnalysisWindow *window = open.window;
    named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->setValue(1);
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000 * TEST_TIME_FACTOR);
    QVERIFY2(explained(window).startsWith(QStringLiteral("Nicht gefunden")), qPrintable(explained(window)));
    QVERIFY(explained(window).contains(QStringLiteral("zu kurz")));
    QVERIFY(explained(window).contains(QStringLiteral("beste Versuch")));
    QCOMPARE(named<QProgressBar>(window, QStringLiteral("Fortschritt"))->value(), 100);
    QVERIFY(!valueOf(window, QStringLiteral("Klartext")).isEmpty());
    QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
}

void tst_AnalysisWindow::onlyTheLanguageAskedForIsTried()
{
    OpenAnalysis open(fixture("english-three-messages-13-columns.txt"));
    AnalysisWindow *window = open.window;
    named<QComboBox>(window, QStringLiteral("Sprache des Klartextes"))->setCurrentIndex(1); // Deutsch
    named<QSpinBox>(window, QStringLiteral("Rechenzeit"))->setValue(5);
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000 * TEST_TIME_FACTOR);
    // English messages asked for as German: never solved as English.
    QVERIFY2(!explained(window).startsWith(QStringLiteral("Gelöst")), qPrintable(explained(window)));
    QVERIFY2(!explained(window).contains(QStringLiteral("Englisch")), qPrintable(explained(window)));
    QVERIFY2(explained(window).contains(QStringLiteral("Deutsch")), qPrintable(explained(window)));
}

void tst_AnalysisWindow::endsWhenTimeIsUp()
{
    std::mt19937 random(3);
    QString noise;
    for (int i = 0; i < 400; ++i)
        noise += QLatin1Char("ADFGVX"[random() % 6]);
    OpenAnalysis open(noise);
    AnalysisWindow *window = open.window;
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QVERIFY(window->busy());
    // The run's time is up at once, however fast the machine would have gone through its rounds.
    const auto now = analysis::Stopping::Clock::now();
    window->model().run()->stopping->setDeadline(now - std::chrono::hours(1), now);
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000 * TEST_TIME_FACTOR);
    QVERIFY2(explained(window).startsWith(QStringLiteral("Die Zeit ist abgelaufen")), qPrintable(explained(window)));
    QVERIFY(named<QProgressBar>(window, QStringLiteral("Fortschritt"))->value() < 100);
    QVERIFY(!named<QPushButton>(window, QStringLiteral("An den Decodierer übergeben"))->isEnabled());
}

void tst_AnalysisWindow::shortCribRefused()
{
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    named<QPlainTextEdit>(window, QStringLiteral("Bekannter Klartext"))->setPlainText(QStringLiteral("MUNITIONDRINGEND"));
    const auto message = answeringMessageBoxes([&] {
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("16 Buchstaben")) && message->text.contains(QStringLiteral("mindestens 25")),
             qPrintable(message->text));
    QVERIFY(!window->busy());
    QVERIFY(valueOf(window, QStringLiteral("Klartext")).isEmpty());
}

void tst_AnalysisWindow::pastedInvisiblesAreBlanks()
{
    QString pasted = threeMessages();
    pasted.insert(3, QChar(0x200B)).insert(9, QChar(0x00A0)).insert(0, QChar(0xFEFF)).insert(20, QChar(0x202F));
    OpenAnalysis open(pasted);
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Symbole zählen"));
    QVERIFY2(explained(window).startsWith(QStringLiteral("3 Nachricht")), qPrintable(explained(window)));
    // A character that is no symbol is named as typed.
    named<QPlainTextEdit>(window, QStringLiteral("Geheimtexte"))->setPlainText(QStringLiteral("ADFG\n\nAD☃X"));
    const auto message = answeringMessageBoxes([&] {
        QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Symbole zählen")), Qt::LeftButton);
    });
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("Nachricht 2, Stelle 3: „☃“")), qPrintable(message->text));
}

void tst_AnalysisWindow::pairLetterMoves()
{
    OpenAnalysis open(threeMessages(), 9);
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Spaltenfolge suchen"));
    pressAndWait(window, QStringLiteral("Paare zählen"));
    auto *table = named<QTableWidget>(window, QStringLiteral("Paare"));
    // Q set for one pair, then for another, then taken back there: no pair keeps it fixed.
    table->item(0, 3)->setText(QStringLiteral("Q"));
    table->item(1, 3)->setText(QStringLiteral("Q"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("Q"));
    QVERIFY(table->item(0, 3)->text() != QStringLiteral("Q"));
    table->item(1, 3)->setText(QString());
    pressAndWait(window, QStringLiteral("Quadrat suchen"));
    const std::vector<std::string> texts = plaintexts(3, 100);
    QCOMPARE(valueOf(window, QStringLiteral("Klartext")), QString::fromStdString(texts[0] + '\n' + texts[1] + '\n' + texts[2]));
    // The table shows the square found, each letter beside its pair.
    const QString square = valueOf(window, QStringLiteral("Substitutions-Quadrat"));
    for (int r = 0; r < table->rowCount(); ++r)
        QCOMPARE(table->item(r, 3)->text(), square.mid(cellOf(table->item(r, 0)->text()), 1));
}

// "Datei": the messages of a text file become the input; the finished result is written as the
// command line prints it, and refused before there is one.
void tst_AnalysisWindow::ciphertextsFromAFileResultToOne()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("funksprueche.txt"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(threeMessages().toUtf8());
    file.close();
    OpenAnalysis open(QString{});
    AnalysisWindow *window = open.window;
    QVERIFY(window->openCiphertexts(input));
    QCOMPARE(valueOf(window, QStringLiteral("Geheimtexte")), threeMessages());
    const QString result = dir.filePath(QStringLiteral("ergebnis.txt"));
    const auto refused = answeringMessageBoxes([&] { QVERIFY(!window->saveResult(result)); });
    QVERIFY(refused && !QFile::exists(result));
    solveWithCrib(window);
    QVERIFY(window->saveResult(result));
    QFile saved(result);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // What the window shows, in the command line's words.
    QVERIFY2(text.startsWith(QStringLiteral("Schlüssellänge: 9\nSpaltenfolge: ") + valueOf(window, QStringLiteral("Spaltenfolge"))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Transpositions-Keyword: ") + valueOf(window, QStringLiteral("Transpositions-Keyword"))));
    QVERIFY(text.contains(QStringLiteral("Quadrat: ") + valueOf(window, QStringLiteral("Substitutions-Quadrat"))));
    // A line for each message's plaintext.
    const QStringList lines = valueOf(window, QStringLiteral("Klartext")).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    for (int m = 0; m < lines.size(); ++m)
        QVERIFY(text.contains(QStringLiteral("Klartext der Nachricht %1: %2\n").arg(m + 1).arg(lines[m])));
    QVERIFY(text.contains(QStringLiteral("Bewertung: \u2212")));
}

// The lengths rated say which one comes next; the box "Schlüssellänge" stays what the user set.
void tst_AnalysisWindow::ratingLeavesTheLengthToTheUser()
{
    OpenAnalysis open;
    AnalysisWindow *window = open.window;
    pressAndWait(window, QStringLiteral("Schlüssellängen prüfen"));
    QVERIFY2(explained(window).contains(QStringLiteral("Weiter mit k = 9")), qPrintable(explained(window)));
    QCOMPARE(named<QSpinBox>(window, QStringLiteral("Schlüssellänge"))->value(), 0);
    // Every length rated (1 to 25) has its k under its bar, left to right, none over the next.
    const QChart *chart = window->findChild<QChartView *>()->chart();
    QList<QGraphicsSimpleTextItem *> labels;
    for (QGraphicsItem *item : chart->childItems())
        if (auto *label = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            labels << label;
    QCOMPARE(labels.size(), 25);
    QTRY_VERIFY(labels.back()->pos().x() > labels.front()->pos().x());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->text(), QString::number(1 + i));
        QVERIFY(chart->plotArea().contains(QPointF(labels[i]->pos().x() + labels[i]->boundingRect().width() / 2, chart->plotArea().bottom() - 1)));
        if (i > 0)
            QVERIFY(labels[i - 1]->pos().x() + labels[i - 1]->boundingRect().width() + 1 < labels[i]->pos().x());
    }
    pressAndWait(window, QStringLiteral("Spaltenfolge suchen")); // takes the likeliest length rated
    QCOMPARE(valueOf(window, QStringLiteral("Spaltenfolge")).split(QLatin1Char(' ')).size(), 9);
}

// Other ciphertexts arriving while a search runs (a file opened by its shortcut) stop the search,
// and nothing it found over the old ones is shown afterwards.
void tst_AnalysisWindow::newCiphertextsWhileRunningDropTheRun()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("andere.txt"));
    const QString other = QString::fromStdString(groupedForm(enciphered(plaintexts(1, 60), "A", "ZEBRAS", Method::Adfgx).front(), 5));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other.toUtf8());
    file.close();
    OpenAnalysis open(threeMessages(), 9);
    AnalysisWindow *window = open.window;
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("Alles automatisch")), Qt::LeftButton);
    QVERIFY(window->busy());
    QVERIFY(!menuItem(*window, QStringLiteral("Geheimtexte öffnen …"))->isEnabled());
    QVERIFY(!menuItem(*window, QStringLiteral("Ergebnis speichern …"))->isEnabled());
    // The moment the board first shows an order of the old messages, however fast the machine:
    // the run is still going then, for it shows the order on its way.
    bool busyWhenOpened = false, opened = false;
    auto *shownOrder = named<QLineEdit>(window, QStringLiteral("Spaltenfolge"));
    QMetaObject::Connection once;
    once = connect(shownOrder, &QLineEdit::textChanged, window, [&](const QString &order) {
        if (order.isEmpty())
            return;
        disconnect(once);
        busyWhenOpened = window->busy();
        opened = window->openCiphertexts(path);
    });
    QTRY_VERIFY_WITH_TIMEOUT(opened, 60000 * TEST_TIME_FACTOR);
    QVERIFY(busyWhenOpened);
    window->waitForStep();
    QVERIFY(!window->busy());
    QCOMPARE(valueOf(window, QStringLiteral("Geheimtexte")), other);
    verifyNoResult(window);
    QVERIFY(menuItem(*window, QStringLiteral("Geheimtexte öffnen …"))->isEnabled());
}

QTEST_MAIN(tst_AnalysisWindow)
#include "tst_analysis_window.moc"
