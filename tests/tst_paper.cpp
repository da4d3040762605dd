#include "DecoderFixture.h"
#include "PdfReading.h"

#include "app/exercises/AnswerCheckDialog.h"
#include "app/exercises/ExerciseDialog.h"
#include "exercise/SheetCode.h"
#include "app/help/GuideWindow.h"
#include "app/paper/PaperSheet.h"
#include "app/support/TextCodec.h"
#include "cipher/Grouping.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QTextBrowser>
#include <QAccessible>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>

// The workbench and the decoder on paper, and the menu bar that leads there.
class tst_Paper : public QObject {
    Q_OBJECT

private slots:
    void finishedPassOnPaper_data();
    void finishedPassOnPaper();
    void stepsNotRunAreLeftOut_data();
    void stepsNotRunAreLeftOut();
    void longTextsFlowOntoFurtherPages();
    void decoderOnPaper();
    void unwritableFileIsNoSuccess();
    void menuItems_data();
    void menuItems();
    void menusByKeyboard_data();
    void menusByKeyboard();
    void shortcutsOpenTheirWindows();
    void printPreviewShowsTheWorksheet();
    void pdfThroughTheFileDialog();
    void exerciseSheetsThroughTheDialog();
    void blocksBreakWithoutLoneLines();
    void answersCheckedThroughTheDialog();
};

namespace {

// Runs action; the first modal dialog of type T that opens meanwhile is handed to answer.
template<typename T>
bool whenDialogOpens(const std::function<void(T *)> &answer, const std::function<void()> &action)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && !seen) {
            seen = true;
            answer(dialog);
        }
    });
    poll.start();
    action();
    return seen;
}

QString writtenWorksheet(const PaperSheet &sheet, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    if (!writePdf(sheet, path, QStringLiteral("Test")).isEmpty())
        qFatal("the worksheet was not written");
    return path;
}

QMenu *menuTitled(const QWidget &window, const QString &title)
{
    for (QMenu *menu : window.findChildren<QMenu *>())
        if (menu->title().remove(QLatin1Char('&')) == title)
            return menu;
    qFatal("no menu %s", qPrintable(title));
}

} // namespace

void tst_Paper::finishedPassOnPaper_data()
{
    QTest::addColumn<bool>("adfgx");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("transpositionKeyword");
    QTest::newRow("ADFGVX") << false << QStringLiteral("Angriff bei Tagesanbruch, Höhe 304 räumen!") << "FUNKSPRUCH"
                            << "NACHRICHTENMELDUNG";
    QTest::newRow("ADFGX, two lines") << true << QStringLiteral("Jäger 2 melden:\nBrücke gesprengt.") << "WETTERBERICHT" << "BRIEF";
}

void tst_Paper::finishedPassOnPaper()
{
    QFETCH(bool, adfgx);
    QFETCH(QString, input);
    QFETCH(QString, keyword);
    QFETCH(QString, transpositionKeyword);
    TForm1 form;
    startPass(form, input, keyword, transpositionKeyword, adfgx);
    runSteps(form, wholePass);
    QTemporaryDir dir;
    const QString path = writtenWorksheet(form.worksheet(), dir);

    QVERIFY2(pdfInfo(path).contains(QStringLiteral("(A4)")), qPrintable(pdfInfo(path)));
    const QString onPaper = squeezed(pdfText(path));
    const Workbench &wb = form.workbench();
    QVERIFY(onPaper.contains(squeezed(input)));
    // The input counted as the window counts it.
    QVERIFY(onPaper.contains(QStringLiteral("Eingabetext(%1Zeichen)").arg(panelText(form, 1))));
    QVERIFY(onPaper.contains(fromWindows1252(wb.CleanText)));
    QVERIFY(onPaper.contains(keyword));
    QVERIFY(onPaper.contains(transpositionKeyword));
    QVERIFY(onPaper.contains(fromWindows1252(wb.SubstText)));
    QVERIFY(onPaper.contains(fromWindows1252(wb.TransText)));
    QVERIFY(onPaper.contains(text(form, "Edit11").remove(QLatin1Char(' '))));
    // The square row by row, each row after its letter: all 36 (25) characters in their places.
    const QString letters = adfgx ? QStringLiteral("ADFGX") : QStringLiteral("ADFGVX");
    const QString square = fromWindows1252(wb.SquareAlphabet);
    QCOMPARE(square.size(), letters.size() * letters.size());
    QString rows;
    for (qsizetype r = 0; r < letters.size(); ++r)
        rows += letters[r] + square.mid(r * letters.size(), letters.size());
    QVERIFY2(onPaper.contains(rows), qPrintable(rows));
    QVERIFY(inkOnPage(path, 1) > 0.01);
}

void tst_Paper::stepsNotRunAreLeftOut_data()
{
    QTest::addColumn<QString>("lastStep");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("leftOut");
    const QStringList all = {"Bereinigter Text", "Schlüsselquadrat", "in Paaren", "Transpositions-Matrix", "Geheimtext in Fünfergruppen"};
    QTest::newRow("nothing run") << QString() << QStringList{"Eingabetext"} << all;
    QTest::newRow("cleaned") << "Button1" << all.mid(0, 1) << all.mid(1);
    QTest::newRow("square built") << "Button3" << all.mid(0, 2) << all.mid(2);
    QTest::newRow("substituted") << "Button2" << all.mid(0, 3) << all.mid(3);
    QTest::newRow("board headed") << "Button4" << all.mid(0, 4) << all.mid(4);
    QTest::newRow("read out") << "Button7" << all << QStringList();
}

void tst_Paper::stepsNotRunAreLeftOut()
{
    QFETCH(QString, lastStep);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, leftOut);
    TForm1 form;
    startPass(form, QStringLiteral("Munition dringend erbeten"), QStringLiteral("DAS MEER"), QStringLiteral("BRIEF"));
    if (!lastStep.isEmpty())
        runSteps(form, passUpTo(lastStep));
    QTemporaryDir dir;
    const QString text = pdfText(writtenWorksheet(form.worksheet(), dir));
    for (const QString &heading : shown)
        QVERIFY2(text.contains(heading), qPrintable(heading));
    for (const QString &heading : leftOut)
        QVERIFY2(!text.contains(heading), qPrintable(heading));
}

// Wherever a page ends, a short block goes over whole and a long one leaves no single line behind
// or alone on the next page.
void tst_Paper::blocksBreakWithoutLoneLines()
{
    QTemporaryDir dir;
    QStringList longBlock;
    for (int i = 1; i <= 20; ++i)
        longBlock << QStringLiteral("Lang%1").arg(i);
    for (int filler = 30; filler <= 75; filler += 3) {
        PaperSheet sheet;
        for (int i = 0; i < filler; ++i)
            sheet.text(QStringLiteral("Fuellzeile"));
        sheet.text(QStringLiteral("KurzA\nKurzB\nKurzC\nKurzD"));
        for (int i = 0; i < 40; ++i)
            sheet.text(QStringLiteral("Fuellzeile"));
        sheet.symbols(longBlock.join(QLatin1Char('\n')));
        const QString path = dir.filePath(QStringLiteral("umbruch%1.pdf").arg(filler));
        QVERIFY(writePdf(sheet, path, QStringLiteral("Test")).isEmpty());
        const QStringList pages = pdfText(path).split(QLatin1Char('\f'));
        const auto pageOf = [&pages](const QString &word) {
            for (qsizetype i = 0; i < pages.size(); ++i)
                if (pages[i].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))))
                    return i;
            return qsizetype(-1);
        };
        QCOMPARE(pageOf(QStringLiteral("KurzA")), pageOf(QStringLiteral("KurzD")));
        QMap<qsizetype, int> linesOnPage;
        for (const QString &line : longBlock)
            ++linesOnPage[pageOf(line)];
        for (auto it = linesOnPage.cbegin(); it != linesOnPage.cend(); ++it)
            QVERIFY2(it.value() >= 2, qPrintable(QStringLiteral("filler %1: %2 line(s) on page %3").arg(filler).arg(it.value()).arg(it.key() + 1)));
    }
}

void tst_Paper::longTextsFlowOntoFurtherPages()
{
    TForm1 form;
    QString input;
    while (input.size() < 312)
        input += QStringLiteral("Feind raeumt die Hoehe ");
    input.truncate(312);
    startPass(form, input, QStringLiteral("GENERALSTAB"), QStringLiteral("TRANSPOSITIONSVERBINDUNGX"));
    runSteps(form, wholePass);
    QCOMPARE(form.workbench().TransText.size(), std::size_t(2 * input.count(QRegularExpression(QStringLiteral("\\S")))));
    QTemporaryDir dir;
    const QString path = writtenWorksheet(form.worksheet(), dir);
    const int pages = pageCount(path);
    QVERIFY(pages >= 2);
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Seite 1 von %1").arg(pages)));
    QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
    // Nothing is cut off: the last group of the ciphertext and the whole symbol text are there.
    QVERIFY(squeezed(text).contains(fromWindows1252(form.workbench().TransText)));
    QVERIFY(squeezed(text).contains(fromWindows1252(form.workbench().SubstText)));
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(inkOnPage(path, page) > 0.002, qPrintable(QString::number(page)));
}

void tst_Paper::decoderOnPaper()
{
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Nachschub kommt morgen"), QStringLiteral("BRIEFTAUBE"), QStringLiteral("WESTFRONT"));
    runSteps(shown.form, wholePass);
    DecipherWindow *decoder = openDecoder(shown.form);
    decoder->decipherAll();
    QTemporaryDir dir;
    const QString path = writtenWorksheet(decoder->worksheet(), dir);
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Kontrolle")));
    QVERIFY(text.contains(valueOf(decoder, "Kontrolle")));
    QVERIFY(squeezed(text).contains(QStringLiteral("NACHSCHUBKOMMTMORGEN")));
    QVERIFY(squeezed(text).contains(fromWindows1252(shown.form.workbench().TransText)));
    // Over the board, each key letter's place in the reading order: E first, F second, … W last.
    QVERIFY(squeezed(text).contains(QStringLiteral("WESTFRONT916725438")));

    // The decoder's own small menu, as a screen reader reads it.
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(menuTitled(*decoder, QStringLiteral("Datei")));
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->role() != QAccessible::Separator)
            names << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{QStringLiteral("Geheimtext öffnen …"), QStringLiteral("Funksprüche 1918 …"), QStringLiteral("Drucken …"),
                                 QStringLiteral("Als PDF exportieren …"), QStringLiteral("Schließen")}));
    menuItem(*decoder, QStringLiteral("Schließen"))->trigger();
    QVERIFY(!decoder->isVisible());
}

void tst_Paper::unwritableFileIsNoSuccess()
{
    TForm1 form;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kein/ordner/blatt.pdf"));
    QVERIFY(writePdf(form.worksheet(), path, QStringLiteral("Test")).contains(QStringLiteral("gibt es nicht")));
    QVERIFY(!QFile::exists(path));
    // A file that was there is replaced whole, with no temporary file left beside it.
    const QString kept = dir.filePath(QStringLiteral("blatt.pdf"));
    QFile old(kept);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    QVERIFY(writePdf(form.worksheet(), kept, QStringLiteral("Test")).isEmpty());
    QVERIFY(QFile(kept).size() > 1000);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no temporary file left beside it
}

void tst_Paper::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::newRow("Datei") << "Datei"
                           << QStringList{QStringLiteral("Öffnen …"), QStringLiteral("Zuletzt geöffnet"), QStringLiteral("Speichern"),
                                          QStringLiteral("Speichern unter …"), QStringLiteral("Drucken …"),
                                          QStringLiteral("Als PDF exportieren …"), QStringLiteral("Übungsblätter erstellen …"),
                                          QStringLiteral("Antwort prüfen …"), QStringLiteral("Beenden")}
                           << QStringList{"Ctrl+O", "", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+P", "Ctrl+Shift+E", "", "", "Ctrl+Q"};
    QTest::newRow("Extras") << "Extras" << QStringList{QStringLiteral("Entschlüsseln …"), QStringLiteral("Kryptoanalyse …")}
                            << QStringList{"Ctrl+E", "Ctrl+K"};
    QTest::newRow("Hilfe") << "Hilfe" << QStringList{"Kurzanleitung", QStringLiteral("Funksprüche 1918 …"), QStringLiteral("Über …")}
                           << QStringList{"F1", "", ""};
}

// Each item as a screen reader announces it, with its shortcut.
void tst_Paper::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QFETCH(QStringList, shortcuts);
    TForm1 form;
    QMenu *m = menuTitled(form, menu);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(m);
    QStringList names;
    for (int i = 0; i < a->childCount(); ++i)
        if (a->child(i)->role() != QAccessible::Separator)
            names << a->child(i)->text(QAccessible::Name);
    QCOMPARE(names, items);
    QStringList keys;
    QSet<QChar> letters; // one letter picks one item in an open menu
    for (QAction *action : m->actions()) {
        if (action->isSeparator())
            continue;
        keys << action->shortcut().toString();
        const QChar letter = action->text().at(action->text().indexOf(QLatin1Char('&')) + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
        letters.insert(letter);
    }
    QCOMPARE(keys, shortcuts);
}

void tst_Paper::menusByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << "Datei";
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << "Extras";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "Hilfe";
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "Datei";
}

void tst_Paper::menusByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    ShownForm shown;
    QTest::keyClick(shown.form.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(QApplication::activePopupWidget(), menuTitled(shown.form, menu));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void tst_Paper::shortcutsOpenTheirWindows()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QTest::keyClick(form.focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(form.decipherWindow() && form.decipherWindow()->isVisible());
    form.decipherWindow()->close();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.focusWidget(), Qt::Key_F1);
    auto *guide = form.findChild<GuideWindow *>();
    QVERIFY(guide && guide->isVisible());
    QVERIFY(named<QTextBrowser>(guide, QStringLiteral("Kurzanleitung"))->toPlainText().contains(QStringLiteral("Restmatrix abschneiden")));
    guide->close();
    const auto about = answeringMessageBoxes([&] { menuItem(form, QStringLiteral("Über …"))->trigger(); });
    QVERIFY(about && about->text.contains(QStringLiteral("Lizenz")));
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

void tst_Paper::printPreviewShowsTheWorksheet()
{
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Angriff bei Tagesanbruch"), QStringLiteral("NACHTWACHE"), QStringLiteral("MORGENROT"));
    runSteps(shown.form, wholePass);
    int pages = 0;
    const bool opened = whenDialogOpens<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
        auto *view = preview->findChild<QPrintPreviewWidget *>();
        view->updatePreview();
        pages = view->pageCount();
        preview->reject();
    }, [&] { QTest::keyClick(shown.form.focusWidget(), Qt::Key_P, Qt::ControlModifier); });
    QVERIFY(opened);
    QCOMPARE(pages, shown.form.worksheet().pageCount());
    QVERIFY(pages >= 1);
}

void tst_Paper::pdfThroughTheFileDialog()
{
    ShownForm shown;
    startPass(shown.form, QStringLiteral("Wetter klar"), QStringLiteral("STILLE WASSER"), QStringLiteral("FELD"));
    runSteps(shown.form, wholePass);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arbeitsblatt"));
    QString suggested;
    const bool asked = whenDialogOpens<QFileDialog>([&](QFileDialog *dialog) {
        suggested = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    }, [&] { QTest::keyClick(shown.form.focusWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier); });
    QVERIFY(asked);
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("ADFGVX-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    // The dialog adds the suffix the user left out.
    QVERIFY(QFile::exists(path + QStringLiteral(".pdf")));
    QVERIFY(squeezed(pdfText(path + QStringLiteral(".pdf"))).contains(fromWindows1252(shown.form.workbench().TransText)));
}

void tst_Paper::answersCheckedThroughTheDialog()
{
    ShownForm shown;
    exercise::Settings settings;
    settings.count = 3;
    settings.seed = 1918;
    const exercise::Task task = exercise::makeTasks(settings).at(1);
    menuItem(shown.form, QStringLiteral("Antwort prüfen …"))->trigger();
    auto *dialog = shown.form.findChild<AnswerCheckDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    auto *verdict = named<QLabel>(dialog, QStringLiteral("Ergebnis der Prüfung"));
    auto *answer = named<QPlainTextEdit>(dialog, QStringLiteral("Antwort"));
    named<QLineEdit>(dialog, QStringLiteral("Code der Übungsblätter"))->setText(QString::fromStdString(exercise::sheetCode(settings)).toLower());
    named<QSpinBox>(dialog, QStringLiteral("Nummer der Aufgabe"))->setValue(2);
    answer->setPlainText(QString::fromLatin1(task.ciphertext.c_str()));
    QTest::mouseClick(named<QPushButton>(dialog, QStringLiteral("Prüfen")), Qt::LeftButton);
    QCOMPARE(verdict->text(), QStringLiteral("Richtig!"));
    // Changing the answer takes the verdict away; Enter checks again.
    answer->moveCursor(QTextCursor::Start);
    QTest::keyClicks(answer, QStringLiteral("ZZ"));
    QVERIFY(verdict->text().isEmpty());
    QTest::keyClick(dialog, Qt::Key_Return);
    QCOMPARE(verdict->text(), QStringLiteral("Fast richtig: 2 kleine Fehler, der erste an Stelle 1 (Leerzeichen nicht mitgezählt)."));
    QVERIFY(!verdict->text().contains(QString::fromLatin1(task.ciphertext.substr(0, 6).c_str())));
    named<QSpinBox>(dialog, QStringLiteral("Nummer der Aufgabe"))->setValue(4);
    QTest::keyClick(dialog, Qt::Key_Return);
    QCOMPARE(verdict->text(), QStringLiteral("Eine Aufgabe 4 haben diese Blätter nicht; sie haben 3 Aufgaben."));
}

void tst_Paper::exerciseSheetsThroughTheDialog()
{
    ShownForm shown;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uebungen.pdf"));
    int shortestLongKey = 0;
    const std::optional<QString> told = answeringQuestions(QStringLiteral("Schließen"), [&] {
    whenDialogOpens<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    }, [&] {
        whenDialogOpens<ExerciseDialog>([&](ExerciseDialog *dialog) {
            auto *length = named<QComboBox>(dialog, QStringLiteral("Länge des Klartextes"));
            auto *key = named<QSpinBox>(dialog, QStringLiteral("Länge des Transpositions-Keywords"));
            length->setCurrentIndex(2);
            shortestLongKey = key->minimum();
            QVERIFY(key->value() >= key->minimum());
            length->setCurrentIndex(0);
            key->setValue(5);
            named<QSpinBox>(dialog, QStringLiteral("Anzahl der Blätter"))->setValue(3);
            named<QSpinBox>(dialog, QStringLiteral("Startwert"))->setValue(1918);
            QVERIFY(named<QCheckBox>(dialog, QStringLiteral("mit Lösungen"))->isChecked());
            QList<QChar> letters; // every Alt letter of the dialog leads to one control
            const auto letterOf = [](const QString &caption) { return caption.at(caption.indexOf(QLatin1Char('&')) + 1).toLower(); };
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                if (b->text().contains(QLatin1Char('&')))
                    letters << letterOf(b->text());
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->buddy())
                    letters << letterOf(label->text());
            QVERIFY(letters.size() >= 10);
            QCOMPARE(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size());
            dialog->accept();
        }, [&] { menuItem(shown.form, QStringLiteral("Übungsblätter erstellen …"))->trigger(); });
    });
    });
    // The dialog says where the sheets went, and offers to open them.
    QVERIFY(told && told->contains(QStringLiteral("3 Übungsblätter stehen in „%1“").arg(path)));
    QCOMPARE(shortestLongKey, exercise::shortestKeyFor(exercise::TextLength::Long));
    QVERIFY(QFile::exists(path));
    const QString text = pdfText(path);
    const qsizetype lastTask = text.indexOf(QStringLiteral("Aufgabe 3"));
    const qsizetype firstSolution = text.indexOf(QStringLiteral("Lösung zu Aufgabe 1"));
    QVERIFY(lastTask >= 0 && firstSolution > lastTask);
    QVERIFY(text.contains(QStringLiteral("Lösung zu Aufgabe 3")));
    QVERIFY(text.contains(QStringLiteral("Startwert 1918")));
    QVERIFY(pageCount(path) >= 6);
}

QTEST_MAIN(tst_Paper)
#include "tst_paper.moc"
