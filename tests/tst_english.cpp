#include "CipherFixture.h"
#include "DecoderFixture.h"
#include "FormFixture.h"

#include "app/analysis/AnalysisWindow.h"
#include "app/exercises/ExerciseDialog.h"
#include "app/help/GuideWindow.h"
#include "app/support/Language.h"
#include "cipher/Grouping.h"
#include "exercise/TaskTexts.h"

#include <QLineEdit>
#include <QLabel>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBrowser>

#include <map>

// The program in English: switched from the menu or taken from the desktop, every window found
// and worked by the English names of its controls, every caption fitting its control.
class tst_English : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void switchesEveryWindowAndBack();
    void workbenchInEnglish();
    void decoderInEnglish();
    void analysisInEnglish();
    void exercisesInEnglish();
    void captionsFitTheirControls();
    void startedInEnglishFitsGerman();
    void acceleratorsStayUnique();
};

namespace {


// A control by the name a screen reader gives it: its accessible name, or its caption.
template<typename T = QWidget>
T *heard(const QWidget *root, const QString &name)
{
    for (T *w : root->findChildren<T *>()) {
        if (!w->isVisibleTo(root->window()))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (w->accessibleName() == name || (face && face->text(QAccessible::Name).remove(QLatin1Char('&')) == name))
            return w;
    }
    qFatal("nothing heard as %s", qPrintable(name));
}

void pressHeard(QWidget *root, const QString &name)
{
    auto *button = heard<QAbstractButton>(root, name);
    QVERIFY2(button->isEnabled(), qPrintable(name));
    const auto message = answeringMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); });
    QVERIFY2(!message, qPrintable(message ? message->text : QString()));
}

QString plainCaption(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The width a control's caption needs, and the room the control gives it.
struct Caption {
    QString text;
    int needed = 0;
    int room = 0;
};

std::optional<Caption> captionOf(QWidget *w)
{
    const QFontMetrics metrics(w->font());
    Caption c;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        c.text = plainCaption(label->text());
        // A label of the workbench's stored form is as wide as its caption: its room is the stored
        // width. Elsewhere the layouts size the labels.
        const QVariant stored = label->property("storedWidth");
        const bool storedForm = qobject_cast<TForm1 *>(label->window()) && stored.isValid();
        c.room = (storedForm ? stored.toInt() : label->width()) - 2 * label->frameWidth();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        c.text = plainCaption(button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int indicator = qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w) ? 20 : 8;
        c.room = button->width() - icon - indicator;
    } else if (auto *box = qobject_cast<QComboBox *>(w); box && !box->isEditable() && box->count() > 0) {
        c.text = box->currentText();
        c.room = box->width() - 28; // the arrow and the frame
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return std::nullopt;
        c.text = plainCaption(group->title());
        c.room = group->width() - 16;
    } else {
        return std::nullopt;
    }
    c.needed = metrics.horizontalAdvance(c.text);
    return c;
}

std::map<QWidget *, Caption> captionsOf(QWidget *window)
{
    std::map<QWidget *, Caption> all;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisibleTo(window))
            if (const std::optional<Caption> c = captionOf(w))
                all[w] = *c;
    return all;
}

// A mnemonic letter of each caption, once per window.
QStringList clashingAccelerators(QWidget *window, const QList<QWidget *> &scope)
{
    QMap<QChar, QString> taken;
    QStringList clashes;
    const auto take = [&](const QString &caption) {
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= caption.size())
            return;
        const QChar letter = caption.at(at + 1).toLower();
        if (taken.contains(letter))
            clashes << taken[letter] + QStringLiteral(" / ") + caption;
        taken[letter] = caption;
    };
    for (QWidget *w : scope) {
        if (w->window() != window || !w->isVisibleTo(window)) // another window's, or hidden
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            take(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            take(l->text());
    }
    if (auto *bar = window->findChild<QMenuBar *>())
        for (QAction *menu : bar->actions())
            take(menu->text());
    return clashes;
}

AnalysisWindow *openAnalysisWindow(TForm1 &form, const QString &item)
{
    menuItem(form, item)->trigger();
    AnalysisWindow *window = form.analysisWindow();
    if (!window)
        qFatal("no analysis window");
    return window;
}

} // namespace

void tst_English::cleanup()
{
    language::apply(Language::German);
}

void tst_English::languageOfTheDesktop_data()
{
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("LANG English") << "" << "" << "" << "en_US.UTF-8" << true;
    QTest::newRow("LANG German") << "" << "" << "" << "de_DE.UTF-8" << false;
    QTest::newRow("LANG French") << "" << "" << "" << "fr_FR.UTF-8" << false;
    QTest::newRow("nothing set") << "" << "" << "" << "" << false;
    QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "en_GB.UTF-8" << "de_DE.UTF-8" << true;
    QTest::newRow("LC_ALL over LC_MESSAGES") << "" << "de_DE.UTF-8" << "en_GB.UTF-8" << "en_GB.UTF-8" << false;
    QTest::newRow("LANGUAGE first") << "en:de" << "de_DE.UTF-8" << "" << "de_DE.UTF-8" << true;
}

void tst_English::languageOfTheDesktop()
{
    QFETCH(QString, languageList);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const QString values[] = {languageList, all, messages, lang};
    QByteArray kept[4];
    for (int i = 0; i < 4; ++i) {
        kept[i] = qgetenv(names[i]);
        qputenv(names[i], values[i].toUtf8());
    }
    const Language found = language::fromEnvironment();
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], kept[i]);
    QCOMPARE(found == Language::English, english);
}

void tst_English::switchesEveryWindowAndBack()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    startPass(form, QStringLiteral("Angriff im Morgengrauen"), QStringLiteral("FUNK"), QStringLiteral("WALD"));
    runSteps(form, passUpTo("Button2"));
    click(form, "BitBtn5"); // the cleaned text in groups
    const QString grouped = text(form, "Memo1");
    runSteps(form, wholePass.mid(3));
    DecipherWindow *decoder = openDecoder(form);
    decoder->decipherAll();
    const QString deciphered = valueOf(decoder, QStringLiteral("Klartext"));
    QVERIFY(!deciphered.isEmpty());
    AnalysisWindow *analysis = openAnalysisWindow(form, QStringLiteral("Kryptoanalyse …"));
    form.showGuide();
    auto *guide = form.findChild<GuideWindow *>();
    QVERIFY(guide);

    chooseFromMenu(decoder, QStringLiteral("English")); // from any window, for every window
    QCOMPARE(language::current(), Language::English);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(control<QPushButton>(form, "Button1")->text(), QStringLiteral("Clean input text"));
    QCOMPARE(control<QPushButton>(form, "BitBtn5")->text(), QStringLiteral("Switch to block text")); // still grouped
    QCOMPARE(text(form, "Memo1"), grouped);
    QCOMPARE(panelText(form, 0), QStringLiteral("Input length:"));
    QVERIFY(heard(decoder, QStringLiteral("Decipher all")));
    QCOMPARE(heard<QPlainTextEdit>(decoder, QStringLiteral("Plaintext"))->toPlainText(), deciphered); // what was found stays
    QCOMPARE(heard<QLineEdit>(decoder, QStringLiteral("Check"))->text(), QStringLiteral("Matches the input text."));
    QVERIFY(heard(analysis, QStringLiteral("Solve all")));
    QVERIFY(guide->findChild<QTextBrowser *>()->toPlainText().startsWith(QStringLiteral("Guide")));
    QCOMPARE(form.findChild<QMenu *>(QStringLiteral("languageMenu"))->title(), QStringLiteral("La&nguage"));

    chooseFromMenu(&form, QStringLiteral("Deutsch"));
    QCOMPARE(control<QPushButton>(form, "Button1")->text(), QStringLiteral("Eingabetext bereinigen"));
    QCOMPARE(control<QPushButton>(form, "BitBtn5")->text(), QStringLiteral("Blocktext schalten"));
    QCOMPARE(text(form, "Memo1"), grouped);
    QVERIFY(heard(decoder, QStringLiteral("Alles entschlüsseln")));
    QVERIFY(heard(analysis, QStringLiteral("Alles automatisch")));
    QVERIFY(guide->findChild<QTextBrowser *>()->toPlainText().startsWith(QStringLiteral("Kurzanleitung")));
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
}

void tst_English::workbenchInEnglish()
{
    ShownForm shown;
    chooseFromMenu(&shown.form, QStringLiteral("English"));
    QWidget *form = &shown.form;
    heard<QPlainTextEdit>(form, QStringLiteral("Input text"))->setPlainText(QStringLiteral("Attack at dawn"));
    heard<QComboBox>(form, QStringLiteral("Substitution keyword"))->setEditText(QStringLiteral("SIGNAL"));
    heard<QComboBox>(form, QStringLiteral("Transposition keyword"))->setEditText(QStringLiteral("CIPHER"));
    for (const char *step : {"Clean input text", "Generate ADFGVX matrix", "Plaintext to ADFGVX code", "Insert transposition keyword",
                             "Insert ADFGVX text", "Cut off rest matrix", "ADFGVX transposition"})
        pressHeard(form, QString::fromUtf8(step));
    const encipherment::Pass pass = encipherment::encipherText("Attack at dawn", {"SIGNAL", "CIPHER"});
    QCOMPARE(heard<QPlainTextEdit>(form, QStringLiteral("Ciphertext"))->toPlainText(), QString::fromStdString(pass.ciphertext));
    // The status bar reads each value with its English caption: 14 characters typed, 12 cleaned.
    QCOMPARE(heard<QLabel>(form, QStringLiteral("Input length: 14"))->text(), QStringLiteral("14"));
    QCOMPARE(heard<QLabel>(form, QStringLiteral("Cleaned count: 12"))->text(), QStringLiteral("12"));
    QCOMPARE(heard<QPlainTextEdit>(form, QStringLiteral("Symbol text (ADFGVX code)"))->toPlainText(),
             QString::fromStdString(pass.symbols));
}

void tst_English::decoderInEnglish()
{
    ShownForm shown;
    chooseFromMenu(&shown.form, QStringLiteral("English"));
    startPass(shown.form, QStringLiteral("Hold the crossroads"), QStringLiteral("WIRE"), QStringLiteral("TRENCH"));
    runSteps(shown.form, wholePass);
    menuItem(shown.form, QStringLiteral("Decipher …"))->trigger();
    DecipherWindow *decoder = shown.form.decipherWindow();
    QVERIFY(decoder && decoder->isVisible());
    QCOMPARE(decoder->windowTitle(), QStringLiteral("ADFGX/ADFGVX Decoder"));
    pressHeard(decoder, QStringLiteral("Decipher all"));
    QCOMPARE(heard<QPlainTextEdit>(decoder, QStringLiteral("Plaintext"))->toPlainText(), QStringLiteral("HOLDTHECROSSROADS"));
    QCOMPARE(heard<QLineEdit>(decoder, QStringLiteral("Check"))->text(), QStringLiteral("Matches the input text."));
    QVERIFY(heard<QLabel>(decoder, QStringLiteral("Explanation"))->text().startsWith(QStringLiteral("Step 6:")));
}

void tst_English::analysisInEnglish()
{
    ShownForm shown;
    chooseFromMenu(&shown.form, QStringLiteral("English"));
    AnalysisWindow *window = openAnalysisWindow(shown.form, QStringLiteral("Cryptanalysis …"));
    const std::vector<std::string> texts = plaintexts(3, 120, Language::English);
    QStringList groups;
    for (const std::string &m : enciphered(texts, "FIELDPOST", "SIGNALLAMP", Method::Adfgvx))
        groups << QString::fromStdString(groupedForm(m, 5));
    heard<QPlainTextEdit>(window, QStringLiteral("Ciphertexts"))->setPlainText(groups.join(QStringLiteral("\n\n")));
    heard<QSpinBox>(window, QStringLiteral("Key length"))->setValue(10);
    QCOMPARE(heard<QComboBox>(window, QStringLiteral("Language of the plaintext"))->currentText(), QStringLiteral("detect"));
    pressHeard(window, QStringLiteral("Solve all"));
    window->waitForStep();
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 60000 * TEST_TIME_FACTOR);
    QCOMPARE(heard<QPlainTextEdit>(window, QStringLiteral("Plaintext"))->toPlainText(),
             QString::fromStdString(texts[0] + '\n' + texts[1] + '\n' + texts[2]));
    const QString explanation = heard<QLabel>(window, QStringLiteral("Explanation"))->text();
    QVERIFY2(explanation.startsWith(QStringLiteral("Solved: the plaintext reads as English.")), qPrintable(explanation));
    QVERIFY(heard<QLineEdit>(window, QStringLiteral("Score"))->text().contains(QStringLiteral("reads like English")));
}

void tst_English::exercisesInEnglish()
{
    ShownForm shown;
    chooseFromMenu(&shown.form, QStringLiteral("English"));
    ExerciseDialog dialog(&shown.form);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create exercise sheets"));
    heard<QComboBox>(&dialog, QStringLiteral("Kind of tasks"))->setCurrentIndex(2);
    heard<QSpinBox>(&dialog, QStringLiteral("Seed"))->setValue(1918);
    const exercise::Settings settings = dialog.settings();
    QCOMPARE(settings.language, Language::English);
    QCOMPARE(settings.kind, exercise::Kind::Mixed);
    // The messages are the English ones, and the same seed gives the same English sheet.
    const std::vector<exercise::Task> tasks = exercise::makeTasks(settings);
    std::string english;
    for (const char *sentence : exercise::sentences(Language::English))
        english += exercise::windows1252FromUtf8(sentence) + ' ';
    for (const exercise::Task &task : tasks)
        QVERIFY2(english.find(task.plaintext.substr(0, 12)) != std::string::npos, task.plaintext.c_str());
    const std::vector<exercise::Task> again = exercise::makeTasks(settings);
    QCOMPARE(again.front().plaintext, tasks.front().plaintext);
    QCOMPARE(again.front().transpositionKeyword, tasks.front().transpositionKeyword);
}

void tst_English::captionsFitTheirControls()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    DecipherWindow *decoder = openDecoder(form);
    AnalysisWindow *analysis = openAnalysisWindow(form, QStringLiteral("Kryptoanalyse …"));
    ExerciseDialog dialog(&form);
    dialog.show();
    const QList<QWidget *> windows{&form, decoder, analysis, &dialog};
    std::map<QWidget *, Caption> german;
    for (QWidget *window : windows)
        german.merge(captionsOf(window));
    chooseFromMenu(&form, QStringLiteral("English"));
    QCoreApplication::processEvents();
    QStringList cut;
    int seen = 0;
    for (QWidget *window : windows)
        for (const auto &[control, english] : captionsOf(window)) {
            ++seen;
            // No wider than its control, unless the German caption already was.
            const int allowed = std::max(english.room, german.count(control) ? german[control].needed : 0);
            if (english.needed > allowed)
                cut << QStringLiteral("%1 „%2“ needs %3, has %4").arg(control->objectName(), english.text).arg(english.needed).arg(allowed);
        }
    QVERIFY(seen > 100); // every window's captions were measured, not none
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // Back in German, each caption has the room it had at the start.
    chooseFromMenu(&form, QStringLiteral("Deutsch"));
    QCoreApplication::processEvents();
    for (QWidget *window : windows)
        for (const auto &[control, now] : captionsOf(window))
            if (german.count(control) && now.needed > now.room && now.needed <= german[control].room)
                cut << QStringLiteral("%1 „%2“ needs %3, has %4 (had %5)").arg(control->objectName(), now.text).arg(now.needed).arg(now.room).arg(german[control].room);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // The windows laid out by their contents still fit a laptop's screen.
    for (QWidget *window : {static_cast<QWidget *>(decoder), static_cast<QWidget *>(analysis)})
        QVERIFY2(window->minimumSizeHint().width() <= 1366, qPrintable(window->objectName()));
}

// Windows laid out for English captions make room for the German ones when the language changes.
void tst_English::startedInEnglishFitsGerman()
{
    FirstRun firstRun;
    language::apply(Language::English);
    QCoreApplication::processEvents();
    ShownForm shown;
    menuItem(shown.form, QStringLiteral("Decipher …"))->trigger();
    DecipherWindow *decoder = shown.form.decipherWindow();
    AnalysisWindow *analysis = openAnalysisWindow(shown.form, QStringLiteral("Cryptanalysis …"));
    ExerciseDialog dialog(&shown.form);
    dialog.show();
    QCoreApplication::processEvents();
    chooseFromMenu(&shown.form, QStringLiteral("Deutsch"));
    settleLayouts();
    QStringList cut;
    for (QWidget *window : {static_cast<QWidget *>(decoder), static_cast<QWidget *>(analysis), static_cast<QWidget *>(&dialog)})
        for (const auto &[control, german] : captionsOf(window))
            if (german.needed > german.room)
                cut << QStringLiteral("%1 „%2“ needs %3, has %4").arg(control->objectName(), german.text).arg(german.needed).arg(german.room);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_English::acceleratorsStayUnique()
{
    ShownForm shown;
    DecipherWindow *decoder = openDecoder(shown.form);
    AnalysisWindow *analysis = openAnalysisWindow(shown.form, QStringLiteral("Kryptoanalyse …"));
    ExerciseDialog dialog(&shown.form);
    dialog.show();
    chooseFromMenu(&shown.form, QStringLiteral("English"));
    for (QWidget *window : {static_cast<QWidget *>(decoder), static_cast<QWidget *>(analysis), static_cast<QWidget *>(&dialog)}) {
        const QStringList clashes = clashingAccelerators(window, window->findChildren<QWidget *>());
        QVERIFY2(clashes.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + clashes.join(QStringLiteral("; "))));
    }
    // The workbench: its buttons and labels and its menu bar together, in both languages; and in
    // each menu each item its own letter.
    for (const char *language : {"Deutsch", "English"}) {
        chooseFromMenu(&shown.form, QString::fromLatin1(language));
        const QStringList clashes = clashingAccelerators(&shown.form, shown.form.findChildren<QWidget *>());
        QVERIFY2(clashes.isEmpty(), qPrintable(QString::fromLatin1(language) + QStringLiteral(": ") + clashes.join(QStringLiteral("; "))));
    }
    for (QAction *menu : shown.form.findChild<QMenuBar *>()->actions()) {
        QMap<QChar, QString> taken;
        for (QAction *item : menu->menu()->actions()) {
            const QString caption = item->text();
            const qsizetype at = caption.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= caption.size())
                continue;
            const QChar letter = caption.at(at + 1).toLower();
            QVERIFY2(!taken.contains(letter), qPrintable(taken.value(letter) + QStringLiteral(" / ") + caption));
            taken[letter] = caption;
        }
    }
}

QTEST_MAIN(tst_English)
#include "tst_english.moc"
