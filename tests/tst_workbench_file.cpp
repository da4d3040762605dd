#include "DecoderFixture.h"

#include "app/exercises/ExerciseDialog.h"
#include "app/help/GuideWindow.h"
#include "app/support/PassFile.h"
#include "app/widgets/BoardCanvas.h"
#include "app/support/RecentFiles.h"

#include <QComboBox>
#include <QDir>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

// A pass kept in a workbench file: saved after any step and opened again, every board, field
// and panel as it was; a file the workbench cannot take is refused with its name and fault.
class tst_WorkbenchFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSettings().clear(); } // what an earlier run of these tests remembered
    void roundTrip_data();
    void roundTrip();
    void aPassAsTheWindowShowsItAtStart();
    void cleanedUnderOneMethodSavedUnderTheOther();
    void refusedFiles_data();
    void refusedFiles();
    void savingNeverLeavesHalfAFile();
    void titleAndCloseQuestion();
    void textFileBecomesTheInput_data();
    void textFileBecomesTheInput();
    void recentFiles();
    void decoderOpensFiles();
    void windowsComeBackWhereLeft();
    void exerciseChoicesRemembered();
    void passOpensInAFreshWindow();
    void reopeningAfterTheResetKeepsTheFile();
    void replacingChangedWorkAsks_data();
    void replacingChangedWorkAsks();
    void droppedFileIsOpened();
    void damagedSettingsFileIsIgnored();
};

namespace {

// Everything the window shows: each named control's text, enabled and visible state, the
// status panels, and every cell of the boards.
QStringList shownState(const TForm1 &form)
{
    QStringList lines;
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(w->objectName(), controlText(*w).value_or(QStringLiteral("-")))
                     .arg(w->isEnabled())
                     .arg(w->isVisibleTo(&form));
    }
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("panel %1 %2").arg(i).arg(panelText(form, i));
    const Boards &b = form.boards();
    for (const Board *board : {&b.SquareCells, &b.SquareColumnHeads, &b.SquareRowHeads, &b.GridCells,
                               &b.KeyLetterLabels, &b.ColumnNumberLabels, &b.RowNumberLabels})
        for (const BoardCell &c : board->cells())
            lines << QStringLiteral("cell %1 %2 %3 %4 %5 %6")
                         .arg(QString::fromLatin1(c.Caption.c_str()))
                         .arg(c.Visible)
                         .arg(c.Enabled)
                         .arg(c.Color)
                         .arg(c.Font.Color)
                         .arg(c.Font.Size);
    lines.sort();
    return lines;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray validPass(const QByteArray &steps, const QByteArray &text, const QByteArray &keyword,
                     const QByteArray &transposition, const QByteArray &version = "1")
{
    return R"({
    "format": "ADFGVX-Werkbank", "version": )" + version + R"(,
    "method": "ADFGVX", "cleaningMethod": "ADFGVX", "direction": "A-Z",
    "text": ")" + text + R"(", "substitutionKeyword": ")" + keyword + R"(", "transpositionKeyword": ")" + transposition + R"(",
    "steps": )" + steps + R"(, "afterReset": false, "views": [], "placeholders": "",
    "shown": {"input": "", "symbols": "", "output": "", "substitutionKeyword": "", "transpositionKeyword": ""}
})";
}

} // namespace

void tst_WorkbenchFile::roundTrip_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<bool>("zToA");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("transposition");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("views");
    const QString text = QStringLiteral("Angriff bei Tagesanbruch, Höhe 304 räumen!");
    for (int steps = 0; steps <= 7; ++steps)
        QTest::newRow(qPrintable(QStringLiteral("ADFGVX after %1 steps").arg(steps)))
            << steps << false << false << text << QStringLiteral("PANZER") << false << QStringList();
    for (int steps : {1, 4, 7})
        QTest::newRow(qPrintable(QStringLiteral("ADFGX from Z after %1 steps").arg(steps)))
            << steps << true << true << text << QStringLiteral("FUNKEN") << false << QStringList();
    // Ties in the keyword and columns of uneven height.
    QTest::newRow("ties, uneven columns") << 7 << false << false << QStringLiteral("Nachschub um acht") << QStringLiteral("AABBA")
                                          << false << QStringList();
    QTest::newRow("umlaut and digit in the keyword") << 7 << false << false << QStringLiteral("Nachschub um acht")
                                                    << QStringLiteral("FÄHRE7") << false << QStringList();
    QTest::newRow("after Wiederholen") << 5 << false << true << text << QStringLiteral("WESTFRONT") << true << QStringList();
    QTest::newRow("grouped views") << 7 << false << false << text << QStringLiteral("PANZER") << false
                                   << QStringList{"BitBtn5", "BitBtn7", "BitBtn6"};
}

void tst_WorkbenchFile::roundTrip()
{
    QFETCH(int, steps);
    QFETCH(bool, adfgx);
    QFETCH(bool, zToA);
    QFETCH(QString, input);
    QFETCH(QString, transposition);
    QFETCH(bool, reset);
    QFETCH(QStringList, views);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.adfgvx"));
    QStringList before;
    {
        ShownForm shown;
        if (reset)
            resetPass(shown.form);
        startPass(shown.form, input, QStringLiteral("GEHEIMSCHRIFT"), transposition, adfgx, zToA);
        runSteps(shown.form, wholePass.mid(0, steps));
        for (const QString &view : views)
            click(shown.form, view);
        QVERIFY(shown.form.saveToFile(path));
        before = shownState(shown.form);
    }
    ShownForm opened;
    QVERIFY(opened.form.openFile(path));
    QCOMPARE(shownState(opened.form), before);
    QCOMPARE(opened.form.windowTitle(), QStringLiteral("brief.adfgvx[*] – ADFGX/ADFGVX-Encoder"));
    QVERIFY(!opened.form.isWindowModified());
    // Saved again as it was opened, it is the same file: every text it keeps comes from the pass,
    // also those the window already showed when the file was opened.
    const QString again = dir.filePath(QStringLiteral("wieder.adfgvx"));
    QVERIFY(opened.form.saveToFile(again));
    QFile first(path), second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());
    // The file is text a person can read, the format named first.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("{"));
    QCOMPARE(file.readLine().trimmed(), QByteArray("\"format\": \"ADFGVX-Werkbank\","));
}

void tst_WorkbenchFile::aPassAsTheWindowShowsItAtStart()
{
    // Nothing typed: the file holds the stored layout's texts, and a fresh window, which shows the
    // very same texts, opens it and saves it again as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.adfgvx")), again = dir.filePath(QStringLiteral("wieder.adfgvx"));
    {
        ShownForm shown;
        QVERIFY(shown.form.saveToFile(path));
    }
    ShownForm opened;
    QVERIFY(opened.form.openFile(path));
    QVERIFY(opened.form.saveToFile(again));
    QFile first(path), second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray saved = first.readAll();
    QVERIFY(saved.contains("Es irrt der Mensch"));
    QCOMPARE(second.readAll(), saved);
}

void tst_WorkbenchFile::cleanedUnderOneMethodSavedUnderTheOther()
{
    // Cleaned under ADFGVX (the digits kept), then switched to ADFGX before the square: the
    // file brings back the text as the cleaning made it, and the method switched to.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("umgestellt.adfgvx"));
    QStringList before;
    {
        ShownForm shown;
        startPass(shown.form, QStringLiteral("Angriff um 5 Uhr"), QStringLiteral("GEHEIM"));
        runSteps(shown.form, passUpTo("Button1"));
        click(shown.form, "RadioGroup2Item1");
        QCOMPARE(shown.form.pass().cleaningMethod(), Method::Adfgvx);
        QCOMPARE(shown.form.method(), Method::Adfgx);
        QVERIFY(shown.form.saveToFile(path));
        before = shownState(shown.form);
    }
    ShownForm opened;
    QVERIFY(opened.form.openFile(path));
    QCOMPARE(opened.form.pass().cleaningMethod(), Method::Adfgvx);
    QCOMPARE(opened.form.method(), Method::Adfgx);
    QCOMPARE(opened.form.workbench().CleanText, std::string("ANGRIFFUM5UHR"));
    QCOMPARE(shownState(opened.form), before);
}

void tst_WorkbenchFile::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    QTest::newRow("damaged") << "kaputt.adfgvx" << validPass("3", "ABC", "KEY", "XY").left(90) << "kein lesbares JSON";
    QTest::newRow("another program's") << "fremd.adfgvx" << QByteArray(R"({"format": "Kalender", "version": 1})")
                                       << "anderen Programm";
    QTest::newRow("not JSON at all") << "bild.adfgvx" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "kein lesbares JSON";
    QTest::newRow("too large") << "riesig.adfgvx" << QByteArray(2 * 1024 * 1024, ' ') << "zu groß";
    QTest::newRow("newer version") << "neu.adfgvx" << validPass("3", "ABC", "KEY", "XY", "2") << "neuere Werkbank";
    QTest::newRow("steps out of range") << "acht.adfgvx" << validPass("8", "ABC", "KEY", "XY") << "„steps“";
    QTest::newRow("cleaned empty input") << "leer.adfgvx" << validPass("1", "", "KEY", "XY") << "nicht leer sein";
    QTest::newRow("square without keyword") << "ohne.adfgvx" << validPass("2", "ABC", "-!-", "XY") << "Keyword ist leer";
    QTest::newRow("keyword too short for the text")
        << "kurz.adfgvx" << validPass("4", QByteArray(60, 'A'), "KEY", "X") << "Matrix fasst unter diesem Keyword";
    QTest::newRow("gone") << "weg.adfgvx" << QByteArray() << "gibt es nicht";
}

// The message names the file and the fault, and the window keeps what it showed.
void tst_WorkbenchFile::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = name == QLatin1String("weg.adfgvx") ? dir.filePath(name) : writeFile(dir, name, bytes);
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Meine Arbeit"), QStringLiteral("KEY"));
    runSteps(shown.form, passUpTo("Button3"));
    const QStringList before = shownState(shown.form);
    bool opened = true;
    const auto message = answeringMessageBoxes([&] { opened = shown.form.openFile(path); });
    QVERIFY(!opened);
    QVERIFY(message);
    QVERIFY2(message->text.contains(name) && message->text.contains(fault), qPrintable(message->text));
    QCOMPARE(shownState(shown.form), before);
    QVERIFY(shown.form.filePath().isEmpty());
}

void tst_WorkbenchFile::savingNeverLeavesHalfAFile()
{
    QTemporaryDir dir;
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Morgen"), QStringLiteral("KEY"));
    runSteps(shown.form, passUpTo("Button2"));
    // A folder that is not there: refused, and nothing written.
    const QString nowhere = dir.filePath(QStringLiteral("kein/ordner/brief.adfgvx"));
    bool saved = true;
    const auto message = answeringMessageBoxes([&] { saved = shown.form.saveToFile(nowhere); });
    QVERIFY(!saved);
    QVERIFY(message && message->text.contains(QStringLiteral("gibt es nicht")) && message->text.contains(QStringLiteral("brief.adfgvx")));
    QVERIFY(!QFile::exists(nowhere));
    // An old file is replaced whole, with no temporary file left beside it.
    const QString kept = writeFile(dir, QStringLiteral("alt.adfgvx"), "alt");
    QVERIFY(shown.form.saveToFile(kept));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(passfile::read(file.readAll()).pass);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.adfgvx")});
    // A pass too large for a file that could be opened again is not saved: the old file stays.
    file.close();
    const QByteArray before = contents(kept);
    const QString line = QString(63, QLatin1Char('A')) + QLatin1Char('\n');
    control<QPlainTextEdit>(shown.form, QStringLiteral("Memo1"))->setPlainText(line.repeated(passfile::MaxBytes / line.size() + 100));
    const auto tooLarge = answeringMessageBoxes([&] { saved = shown.form.saveToFile(kept); });
    QVERIFY(!saved);
    QVERIFY2(tooLarge && tooLarge->text.contains(QStringLiteral("zu groß für eine Werkbank-Datei")), qPrintable(tooLarge ? tooLarge->text : QString()));
    QCOMPARE(contents(kept), before);
}

void tst_WorkbenchFile::titleAndCloseQuestion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.adfgvx"));
    ShownForm shown;
    QCOMPARE(shown.form.windowTitle(), QStringLiteral("ADFGX/ADFGVX-Encoder[*]"));
    QVERIFY(!shown.form.isWindowModified());
    startPass(shown.form, QStringLiteral("Morgen"), QStringLiteral("KEY"));
    QVERIFY(shown.form.isWindowModified()); // typed work without a file is marked too
    QVERIFY(shown.form.saveToFile(path));
    QVERIFY(!shown.form.isWindowModified());
    runSteps(shown.form, passUpTo("Button1"));
    QVERIFY(shown.form.isWindowModified());
    // "Abbrechen" keeps the window open; "Verwerfen" closes it and leaves the file as it was.
    QCOMPARE(answeringQuestions(QStringLiteral("Abbrechen"), [&] { shown.form.close(); }).value_or(QString()),
             QStringLiteral("„brief.adfgvx“ wurde geändert. Sollen die Änderungen gespeichert werden?"));
    QVERIFY(shown.form.isVisible());
    QVERIFY(answeringQuestions(QStringLiteral("Verwerfen"), [&] { shown.form.close(); }));
    QVERIFY(!shown.form.isVisible());
    TForm1 again;
    QVERIFY(again.openFile(path));
    QCOMPARE(again.workbench().CleanCount, 0); // saved before the cleaning
    // Without a file, typed work is asked for too; work untouched since start is not.
    TForm1 plain;
    plain.show();
    startPass(plain, QStringLiteral("Morgen"), QStringLiteral("KEY"));
    QCOMPARE(answeringQuestions(QStringLiteral("Abbrechen"), [&] { plain.close(); }).value_or(QString()),
             QStringLiteral("Der Durchgang wurde geändert. Sollen die Änderungen gespeichert werden?"));
    QVERIFY(plain.isVisible());
    TForm1 untouched;
    untouched.show();
    QVERIFY(!answeringQuestions(QStringLiteral("Abbrechen"), [&] { untouched.close(); }));
    QVERIFY(!untouched.isVisible());
}

void tst_WorkbenchFile::textFileBecomesTheInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Grüße aus Compiègne\n") << QStringLiteral("Grüße aus Compiègne\n");
    QTest::newRow("Windows-1252") << QByteArray("Gr\xFC\xDF" "e \x80") << QStringLiteral("Grüße €");
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE" "A\0\xE4\0", 6) << QStringLiteral("Aä");
}

void tst_WorkbenchFile::textFileBecomesTheInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("funkspruch.txt"), bytes);
    ShownForm shown;
    // A pass under way makes room for the new input.
    startPass(shown.form, QStringLiteral("Alt"), QStringLiteral("KEY"));
    runSteps(shown.form, passUpTo("Button3"));
    QVERIFY(answeringQuestions(QStringLiteral("Verwerfen"), [&] { QVERIFY(shown.form.openFile(path)); }));
    QCOMPARE(control<QPlainTextEdit>(shown.form, "Memo1")->toPlainText(), text);
    QVERIFY(control<QPushButton>(shown.form, "Button1")->isEnabled());
    QVERIFY(shown.form.filePath().isEmpty()); // a text is an input, not a pass to save back
    // A file that is not text is refused.
    const QString binary = writeFile(dir, QStringLiteral("bild.txt"), QByteArray("\x89PNG\0\0\x01\x02", 8));
    const auto message = answeringMessageBoxes([&] { shown.form.openFile(binary); });
    QVERIFY(message && message->text.contains(QStringLiteral("keine Textdatei")));
    QCOMPARE(control<QPlainTextEdit>(shown.form, "Memo1")->toPlainText(), text);
}

void tst_WorkbenchFile::recentFiles()
{
    QTemporaryDir dir;
    for (const QString &path : RecentFiles::list())
        RecentFiles::forget(path);
    ShownForm shown;
    QStringList saved;
    for (int i = 0; i < 10; ++i) {
        saved.prepend(dir.filePath(QStringLiteral("durchgang%1.adfgvx").arg(i)));
        QVERIFY(shown.form.saveToFile(saved.constFirst()));
    }
    QCOMPARE(RecentFiles::list(), saved.mid(0, 8));
    // A file that is gone is said to be gone and leaves the list.
    QFile::remove(saved.constFirst());
    const auto message = answeringMessageBoxes([&] { shown.form.openFile(saved.constFirst()); });
    QVERIFY(message && message->text.contains(QStringLiteral("gibt es nicht")));
    QCOMPARE(RecentFiles::list(), saved.mid(1, 7));
}

// The decoder reads a ciphertext from a text file, and takes a workbench file as the workbench
// hands its pass over.
void tst_WorkbenchFile::decoderOpensFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.adfgvx"));
    QString ciphertext;
    {
        ShownForm shown;
        startPass(shown.form, QStringLiteral("Munition erbeten"), QStringLiteral("GEHEIMSCHRIFT"), QStringLiteral("FELDPOST"));
        runSteps(shown.form, wholePass);
        ciphertext = control<QPlainTextEdit>(shown.form, "Memo2")->toPlainText();
        QVERIFY(shown.form.saveToFile(path));
    }
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    const QString text = writeFile(dir, QStringLiteral("funk.txt"), "ADFGX VXDDA\n");
    QVERIFY(decoder->openCiphertextFile(text));
    QCOMPARE(valueOf(decoder, QStringLiteral("Geheimtext")), QStringLiteral("ADFGX VXDDA\n"));
    // The decoder's own input gives way only when the user says so.
    QVERIFY(answeringQuestions(QStringLiteral("Ersetzen"), [&] { QVERIFY(decoder->openCiphertextFile(path)); }));
    QCOMPARE(valueOf(decoder, QStringLiteral("Geheimtext")), ciphertext);
    QCOMPARE(valueOf(decoder, QStringLiteral("Substitutions-Keyword")), QStringLiteral("GEHEIMSCHRIFT"));
    QCOMPARE(valueOf(decoder, QStringLiteral("Transpositions-Keyword")), QStringLiteral("FELDPOST"));
    decoder->decipherAll();
    QCOMPARE(valueOf(decoder, QStringLiteral("Klartext")), QStringLiteral("MUNITIONERBETEN"));
    QCOMPARE(valueOf(decoder, QStringLiteral("Kontrolle")), QStringLiteral("Stimmt mit dem Eingabetext überein."));
    // A damaged workbench file leaves the decoder as it was.
    const QString damaged = writeFile(dir, QStringLiteral("kaputt.adfgvx"), "{\"format\": ");
    const auto message = answeringMessageBoxes([&] { QVERIFY(!decoder->openCiphertextFile(damaged)); });
    QVERIFY(message && message->text.contains(QStringLiteral("kaputt.adfgvx")));
    QCOMPARE(valueOf(decoder, QStringLiteral("Geheimtext")), ciphertext);
}

// A window opens where the user left it, and one left off every screen comes back onto one.
void tst_WorkbenchFile::windowsComeBackWhereLeft()
{
    ShownForm shown;
    GuideWindow *guide = GuideWindow::showFor(&shown.form);
    const QRect screen = guide->screen()->availableGeometry();
    guide->setGeometry(QRect(screen.topLeft() + QPoint(100, 80), QSize(500, 400)));
    const QRect left = guide->geometry();
    guide->close();
    delete guide;
    guide = GuideWindow::showFor(&shown.form);
    QCOMPARE(guide->geometry(), left);
    guide->move(screen.right() + 3000, screen.bottom() + 3000);
    guide->close();
    delete guide;
    guide = GuideWindow::showFor(&shown.form);
    QVERIFY2(screen.contains(guide->frameGeometry().center()), qPrintable(QStringLiteral("%1,%2").arg(guide->x()).arg(guide->y())));
    // Its corner on the screen, most of it beyond the edge: it comes back whole enough to be seen.
    guide->move(screen.right() - 60, screen.bottom() - 60);
    guide->close();
    delete guide;
    guide = GuideWindow::showFor(&shown.form);
    QVERIFY2(screen.contains(guide->frameGeometry().center()), qPrintable(QStringLiteral("%1,%2").arg(guide->x()).arg(guide->y())));
    // A damaged entry is ignored.
    guide->close();
    delete guide;
    QSettings().setValue(QStringLiteral("windows/guide"), QStringLiteral("kaputt"));
    guide = GuideWindow::showFor(&shown.form);
    QVERIFY(guide->isVisible() && screen.intersects(guide->frameGeometry()));
}

void tst_WorkbenchFile::exerciseChoicesRemembered()
{
    {
        ExerciseDialog first;
        named<QComboBox>(&first, QStringLiteral("Verfahren"))->setCurrentIndex(1);
        named<QComboBox>(&first, QStringLiteral("Länge des Klartextes"))->setCurrentIndex(2);
        named<QSpinBox>(&first, QStringLiteral("Anzahl der Blätter"))->setValue(23);
        first.rememberChoices();
    }
    ExerciseDialog again;
    QCOMPARE(again.settings().method, Method::Adfgx);
    QCOMPARE(again.settings().length, exercise::TextLength::Long);
    QCOMPARE(again.settings().count, 23);
    // Values no box has are ignored, each alone.
    QSettings().setValue(QStringLiteral("exercises/method"), 7);
    QSettings().setValue(QStringLiteral("exercises/count"), QStringLiteral("viele"));
    ExerciseDialog damaged;
    QCOMPARE(damaged.settings().method, Method::Adfgvx);
    QCOMPARE(damaged.settings().count, 10);
    QCOMPARE(damaged.settings().length, exercise::TextLength::Long);
}

// A window that holds work gives its place to a fresh one, where the pass is run as at start.
void tst_WorkbenchFile::passOpensInAFreshWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.adfgvx"));
    QStringList saved;
    {
        ShownForm first;
        startPass(first.form, QStringLiteral("Morgen Angriff"), QStringLiteral("KEY"), QStringLiteral("WALD"));
        runSteps(first.form, passUpTo("Button4"));
        QVERIFY(first.form.saveToFile(path));
        saved = shownState(first.form);
    }
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Andere Arbeit"), QStringLiteral("KEY"));
    runSteps(shown.form, passUpTo("Button1"));
    QVERIFY(answeringQuestions(QStringLiteral("Verwerfen"), [&] { QVERIFY(shown.form.openFile(path)); }));
    QVERIFY(!shown.form.isVisible());
    TForm1 *next = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TForm1 *>(w); form && form != &shown.form && form->isVisible())
            next = form;
    QVERIFY(next);
    QCOMPARE(next->filePath(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(next->geometry(), shown.form.geometry());
    QCOMPARE(shownState(*next), saved);
    const QPointer<TForm1> gone(next);
    next->close(); // a window made for a file is deleted when closed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
}

namespace {

// The workbench window shown now, other than the one given (a file opened over work gets its own).
TForm1 *otherVisibleForm(const TForm1 &than)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TForm1 *>(w); form && form != &than && form->isVisible())
            return form;
    return nullptr;
}

// A finished pass saved in a file of its own, in a window that is gone; what that window showed.
QStringList saveFinishedPass(const QString &path)
{
    ShownForm first;
    startPass(first.form, QStringLiteral("Angriff im Morgengrauen"), QStringLiteral("KEY"), QStringLiteral("WALD"));
    runSteps(first.form, wholePass);
    if (!first.form.saveToFile(path))
        qFatal("cannot save %s", qPrintable(path));
    return shownState(first.form);
}

int stepsInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const passfile::Read read = passfile::read(file.readAll());
    return read.pass ? read.pass->steps : -1;
}

} // namespace

// "Wiederholen" begins a new pass: the finished one stays in its file, and opening the file
// again shows it, whatever the user answers.
void tst_WorkbenchFile::reopeningAfterTheResetKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.adfgvx"));
    const QStringList finished = saveFinishedPass(path);
    ShownForm shown;
    QVERIFY(shown.form.openFile(path));
    resetPass(shown.form);
    QVERIFY(shown.form.filePath().isEmpty());
    QVERIFY(!shown.form.windowTitle().contains(QStringLiteral("a.adfgvx")));
    answeringQuestions(QStringLiteral("Speichern"), [&] { QVERIFY(shown.form.openFile(path)); });
    QCOMPARE(stepsInFile(path), 7);
    TForm1 *reopened = otherVisibleForm(shown.form);
    QVERIFY(reopened);
    QCOMPARE(shownState(*reopened), finished);
    QVERIFY(!reopened->isWindowModified());
    reopened->close();
}

void tst_WorkbenchFile::replacingChangedWorkAsks_data()
{
    QTest::addColumn<bool>("fromFile");  // the work came from a workbench file, or was typed
    QTest::addColumn<QString>("opened"); // what replaces it: a text file, a workbench file, or the reset
    QTest::newRow("changed pass, text file") << true << "brief.txt";
    QTest::newRow("changed pass, the reset") << true << "reset";
    QTest::newRow("typed work, workbench file") << false << "b.adfgvx";
    QTest::newRow("typed work, text file") << false << "brief.txt";
    QTest::newRow("typed work, the reset") << false << "reset";
}

// Every way of replacing changed work asks first; "Abbrechen" keeps it as it was, "Verwerfen"
// lets it go, and what replaced it is no longer the old file's.
void tst_WorkbenchFile::replacingChangedWorkAsks()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    const QString passPath = dir.filePath(QStringLiteral("a.adfgvx"));
    const QString other = dir.filePath(QStringLiteral("b.adfgvx"));
    saveFinishedPass(passPath);
    saveFinishedPass(other);
    writeFile(dir, QStringLiteral("brief.txt"), "Ein Brief");
    ShownForm shown;
    if (fromFile) {
        QVERIFY(shown.form.openFile(passPath));
        click(shown.form, "BitBtn6"); // a change: the ciphertext in groups
        QCOMPARE(shown.form.windowTitle(), QStringLiteral("a.adfgvx[*] – ADFGX/ADFGVX-Encoder"));
    } else {
        startPass(shown.form, QStringLiteral("Getippte Arbeit"), QStringLiteral("KEY"));
        runSteps(shown.form, passUpTo("Button1"));
    }
    QVERIFY(shown.form.isWindowModified());
    const QStringList before = shownState(shown.form);
    const auto replace = [&] {
        if (opened == QLatin1String("reset"))
            click(shown.form, "BitBtn1");
        else
            shown.form.openFile(dir.filePath(opened));
    };
    const QString question = answeringQuestions(QStringLiteral("Abbrechen"), replace).value_or(QString());
    QVERIFY2(question.contains(fromFile ? QStringLiteral("„a.adfgvx“ wurde geändert") : QStringLiteral("Der Durchgang wurde geändert")),
             qPrintable(question));
    QCOMPARE(shownState(shown.form), before);
    QCOMPARE(shown.form.filePath(), fromFile ? QFileInfo(passPath).absoluteFilePath() : QString());
    QVERIFY(answeringQuestions(QStringLiteral("Verwerfen"), replace));
    QCOMPARE(stepsInFile(passPath), 7); // let go: the file keeps the pass as saved
    if (opened == QLatin1String("b.adfgvx")) {
        TForm1 *next = otherVisibleForm(shown.form);
        QVERIFY(next);
        QCOMPARE(next->filePath(), QFileInfo(other).absoluteFilePath());
        next->close();
        return;
    }
    QVERIFY(shown.form.filePath().isEmpty());
    QVERIFY(!shown.form.windowTitle().contains(QStringLiteral("a.adfgvx")));
    QCOMPARE(text(shown.form, "Memo1"), opened == QLatin1String("reset") ? QString() : QStringLiteral("Ein Brief"));
}

void tst_WorkbenchFile::droppedFileIsOpened()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("funkspruch.txt"), "Angriff im Morgengrauen");
    ShownForm shown;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&shown.form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&shown.form, &drop);
    QCOMPARE(control<QPlainTextEdit>(shown.form, "Memo1")->toPlainText(), QStringLiteral("Angriff im Morgengrauen"));
}

// A settings file that is no settings file is never a reason not to start.
void tst_WorkbenchFile::damagedSettingsFileIsIgnored()
{
    const QString path = QSettings().fileName();
    QSettings().sync();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\0\0[[[recentFiles=\xFF\xFE\n[windows]\ndecoder=@ByteArray(kaputt)\n");
    file.close();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(RecentFiles::list().size() <= 1);
    GuideWindow *guide = GuideWindow::showFor(&form);
    QVERIFY(guide->isVisible());
}

QTEST_MAIN(tst_WorkbenchFile)
#include "tst_workbench_file.moc"
