// On-demand measurements, printed as a table: start-up to the first painted frame and peak
// memory against a bare main window, every step on a full board including its repaint, and
// the cleaning of large pasted texts. Run it under a real X server (scripts/bench.sh).
#include "app/archive/ArchiveDialog.h"
#include "app/decipher/DecipherWindow.h"
#include "app/encipher/Unit1.h"
#include "app/paper/ExerciseSheets.h"
#include "app/widgets/Application.h"
#include "cipher/Cleaning.h"
#include "ControlText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char *passSteps[] = {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6", "Button7"};
const Clock::time_point processStart = Clock::now();

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Stats {
    double median, low, high;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

void row(const char *what, const std::vector<double> &samples, const char *unit, const char *goal)
{
    const Stats s = stats(samples);
    std::printf("| %-44s | %10.2f | %10.2f – %-10.2f | %-4s | %-22s |\n", what, s.median, s.low, s.high, unit, goal);
}

// Reports when the window's first frame has been painted, then quits.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The whole frame is painted and flushed within this one update; report after it.
            QTimer::singleShot(0, qApp, [] {
                std::printf("%.3f %ld\n", msSince(processStart), peakRssKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// The workbench's controls as plain widgets, one line each: class, geometry in the window,
// font and text; then its menus, each with its items. The first line is the window's size.
QByteArray plainControls(const TForm1 &form)
{
    QByteArray list = QByteArray::number(form.width()) + ' ' + QByteArray::number(form.height()) + '\n';
    for (QAction *menu : form.menuBar()->actions()) {
        QStringList entries{menu->text()};
        for (QAction *item : menu->menu()->actions())
            entries << item->text();
        list += "menu\t0\t0\t0\t0\t\t0\t0\t0\t" + entries.join(QLatin1Char('|')).toUtf8() + '\n';
    }
    for (QWidget *w : form.findChildren<QWidget *>()) {
        const char *kind = qobject_cast<QGroupBox *>(w) ? "group"
            : qobject_cast<QRadioButton *>(w)           ? "radio"
            : qobject_cast<QPushButton *>(w)            ? "button"
            : qobject_cast<QComboBox *>(w)              ? "combo"
            : qobject_cast<QPlainTextEdit *>(w)         ? "memo"
            : qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()) ? "edit"
            : qobject_cast<QLabel *>(w) && !qobject_cast<QStatusBar *>(w->parentWidget()->parentWidget()) ? "label"
                                                                                                       : nullptr;
        if (!kind)
            continue;
        const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
        QString text = controlText(*w).value_or(QString());
        const QFont f = w->font();
        list += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\n")
                    .arg(QLatin1String(kind)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(f.family()).arg(f.pixelSize()).arg(f.bold()).arg(f.italic())
                    .arg(text.replace(QLatin1Char('\n'), QLatin1Char(' ')))
                    .toUtf8();
    }
    return list;
}

QWidget *plainWindow(const QString &listFile)
{
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no control list");
    const QList<QByteArray> lines = file.readAll().split('\n');
    auto *window = new QMainWindow;
    const QList<QByteArray> size = lines[0].split(' ');
    window->setGeometry(229, 0, size[0].toInt(), size[1].toInt());
    auto *client = new QWidget(window);
    window->setCentralWidget(client);
    window->setStatusBar(new QStatusBar(window));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        if (f.size() < 10)
            continue;
        const QString kind = QString::fromUtf8(f[0]), text = QString::fromUtf8(f[9]);
        if (kind == QLatin1String("menu")) {
            const QStringList entries = text.split(QLatin1Char('|'));
            QMenu *menu = window->menuBar()->addMenu(entries.first());
            for (const QString &item : entries.mid(1))
                item.isEmpty() ? menu->addSeparator() : menu->addAction(item);
            continue;
        }
        QWidget *w = nullptr;
        if (kind == QLatin1String("group")) w = new QGroupBox(text, client);
        else if (kind == QLatin1String("radio")) w = new QRadioButton(text, client);
        else if (kind == QLatin1String("button")) w = new QPushButton(text, client);
        else if (kind == QLatin1String("memo")) w = new QPlainTextEdit(text, client);
        else if (kind == QLatin1String("edit")) w = new QLineEdit(text, client);
        else if (kind == QLatin1String("label")) w = new QLabel(text, client);
        else {
            auto *box = new QComboBox(client);
            box->setEditable(true);
            box->setEditText(text);
            w = box;
        }
        w->setGeometry(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
        QFont font(QString::fromUtf8(f[5]));
        font.setPixelSize(f[6].toInt());
        font.setBold(f[7] == "1" || f[7] == "true");
        font.setItalic(f[8] == "1" || f[8] == "true");
        w->setFont(font);
    }
    return window;
}

// mode: "form", "bare" (an empty main window of the workbench's size), "plain" (the
// workbench's controls as plain widgets, from the list in argv[2]) or "prepared" (the same
// after the program's set-up: Qt's German texts and the boards' screen-reader interface).
int startupChild(int argc, char **argv, const std::string &mode)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (mode == "form") {
        prepareApplication();
        window = std::make_unique<TForm1>();
    } else if (mode == "plain" || mode == "prepared") {
        if (mode == "prepared")
            prepareApplication();
        window.reset(plainWindow(QString::fromLocal8Bit(argv[2])));
    } else {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no control list");
        const QList<QByteArray> size = file.readLine().trimmed().split(' ');
        auto *w = new QMainWindow;
        w->setGeometry(229, 0, size[0].toInt(), size[1].toInt());
        window.reset(w);
    }
    FirstFrame watch(window.get());
    window->show();
    return app.exec();
}

struct Child {
    double ms;
    long rssKb;
};

Child runChild(const QString &mode, const QString &program = QCoreApplication::applicationFilePath(),
               const QStringList &more = {})
{
    QProcess p;
    p.start(program, QStringList{mode} + more);
    p.waitForFinished(60000);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 2)
        qFatal("start-up child %s printed nothing", qPrintable(mode));
    return {parts[0].toDouble(), parts[1].toLong()};
}

// Run by run, so that each ratio compares two runs made side by side.
std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

// Start-up of the workbench against two floors measured in the same run: a bare main window of
// its size and its controls as plain widgets. BENCH_EARLIER names the benchmark binary of an
// earlier build, whose workbench then runs alternately too, for a before and after.
void startupRows(int runs)
{
    QTemporaryFile controls;
    {
        TForm1 form;
        if (!controls.open() || controls.write(plainControls(form)) < 0)
            qFatal("cannot write the control list");
        controls.close();
    }
    const QString earlier = qEnvironmentVariable("BENCH_EARLIER");
    std::vector<double> formMs, bareMs, plainMs, preparedMs, earlierMs, formKb, bareKb;
    for (int i = 0; i < runs; ++i) { // alternate, so that all see the same machine
        const Child f = runChild("--startup-form");
        const Child b = runChild("--startup-bare", QCoreApplication::applicationFilePath(), {controls.fileName()});
        const Child p = runChild("--startup-plain", QCoreApplication::applicationFilePath(), {controls.fileName()});
        const Child s = runChild("--startup-prepared", QCoreApplication::applicationFilePath(), {controls.fileName()});
        formMs.push_back(f.ms);
        preparedMs.push_back(s.ms);
        bareMs.push_back(b.ms);
        plainMs.push_back(p.ms);
        formKb.push_back(f.rssKb / 1024.0);
        bareKb.push_back(b.rssKb / 1024.0);
        if (!earlier.isEmpty())
            earlierMs.push_back(runChild("--startup-form", earlier).ms);
    }
    row("start-up to first frame, workbench", formMs, "ms", "≤ 1.10 × plain");
    row("start-up to first frame, plain controls", plainMs, "ms", "");
    row("start-up to first frame, plain controls after set-up", preparedMs, "ms", "");
    row("start-up to first frame, bare main window", bareMs, "ms", "");
    row("start-up ratio workbench / plain controls", ratios(formMs, plainMs), "×", "≤ 1.10");
    row("start-up ratio plain after set-up / plain", ratios(preparedMs, plainMs), "×", "");
    row("start-up ratio workbench / bare", ratios(formMs, bareMs), "×", "");
    if (!earlierMs.empty()) {
        row("start-up to first frame, earlier workbench", earlierMs, "ms", "");
        row("start-up ratio earlier workbench / plain", ratios(earlierMs, plainMs), "×", "");
    }
    row("peak memory at first frame, workbench", formKb, "MiB", "≤ 1.5 × bare");
    row("peak memory at first frame, bare main window", bareKb, "MiB", "");
    row("peak memory ratio workbench / bare", ratios(formKb, bareKb), "×", "≤ 1.5");
}

// Opens a window of the workbench's for the first time, after a whole pass, and reports until
// its first frame: the decoder, or the archive (read from its file when first opened).
int openChild(int argc, char **argv, const char *action, bool (*ofWindow)(QWidget *))
{
    QApplication app(argc, argv);
    prepareApplication();
    TForm1 form;
    form.show();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents();
    for (const char *name : passSteps)
        form.findChild<QAbstractButton *>(name)->click();
    const auto t0 = Clock::now();
    form.findChild<QAction *>(action)->trigger();
    bool painted = false;
    // The first paint of anything in the window: its frame is drawn by its children.
    struct Watch : QObject {
        bool *painted;
        bool (*ofWindow)(QWidget *);
        bool eventFilter(QObject *o, QEvent *e) override
        {
            auto *w = qobject_cast<QWidget *>(o);
            if (e->type() == QEvent::Paint && w && ofWindow(w->window()))
                *painted = true;
            return false;
        }
    } watch;
    watch.painted = &painted;
    watch.ofWindow = ofWindow;
    qApp->installEventFilter(&watch);
    while (!painted)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::printf("%.3f 0\n", msSince(t0));
    return 0;
}

// A pass kept in a file is no changed work: the reset then asks nothing, and only the reset is timed.
void keepPass(TForm1 &form, const QTemporaryDir &dir)
{
    if (!form.saveToFile(dir.filePath(QStringLiteral("durchgang.adfgvx"))))
        qFatal("the pass was not saved");
}

// Clicks a button and lets the window repaint what the click changed.
double timedClick(QAbstractButton *button)
{
    const auto t0 = Clock::now();
    button->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return msSince(t0);
}

void decipherRows(int runs)
{
    std::vector<double> openMs, archiveMs;
    for (int i = 0; i < runs; ++i) {
        openMs.push_back(runChild("--decipher-open").ms);
        archiveMs.push_back(runChild("--archive-open").ms);
    }
    row("Entschlüsseln …: decoder opened, first frame", openMs, "ms", "< 100");
    row("Funksprüche 1918 …: 710 entries, first frame", archiveMs, "ms", "< 100");
}

void stepRows(int runs)
{
    TForm1 form;
    form.show();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 500)
        QCoreApplication::processEvents();

    // 312 letters clean to themselves and fill the 25-column board to 624 symbols.
    const QString text = QString::fromLatin1("ANGRIFFIMMORGENGRAUENTREFFPUNKTAMNORDTOR").repeated(8).left(312);
    const char *steps[] = {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6", "Button7", "BitBtn6", "BitBtn1"};
    std::map<std::string, std::vector<double>> times;
    QTemporaryDir kept;
    for (int r = 0; r < runs; ++r) {
        form.findChild<QPlainTextEdit *>("Memo1")->setPlainText(text);
        form.findChild<QComboBox *>("ComboBox2")->setEditText("KAVALLERIEZENTRALEBDFHMOP");
        for (const char *name : steps) {
            if (std::string_view(name) == "BitBtn1")
                keepPass(form, kept);
            times[name].push_back(timedClick(form.findChild<QAbstractButton *>(name)));
        }
        if (form.workbench().TransText.size() != 624)
            qFatal("the full board did not give 624 symbols");
    }
    const std::pair<const char *, const char *> labels[] = {
        {"Button1", "Eingabetext bereinigen (312 Zeichen)"}, {"Button3", "Matrix generieren"},
        {"Button2", "Plaintext zu ADFGVX-Code (624 Symbole)"}, {"Button4", "Transpositions-Keyword (25 Spalten)"},
        {"Button5", "ADFGVX-Text einsetzen (624 Zellen)"}, {"Button6", "Restmatrix abschneiden"},
        {"Button7", "ADFGVX-Transposition"}, {"BitBtn6", "Fünfer-Gruppen"}, {"BitBtn1", "Wiederholen (Reset)"}};
    for (const auto &[name, label] : labels)
        row(label, times[name], "ms", "< 16");

    // The way back on the same full board: every decipher step at once, repaint included.
    std::vector<double> all;
    for (int r = 0; r < runs; ++r) {
        form.findChild<QPlainTextEdit *>("Memo1")->setPlainText(text);
        for (const char *name : passSteps)
            form.findChild<QAbstractButton *>(name)->click();
        form.findChild<QAction *>("ActionDecipher")->trigger();
        QCoreApplication::processEvents();
        all.push_back(timedClick(form.decipherWindow()->findChild<QAbstractButton *>("AllStepsButton")));
        if (form.decipherWindow()->findChild<QLineEdit *>("CheckEdit")->text().isEmpty())
            qFatal("the decoder did not check its plaintext");
        keepPass(form, kept);
        form.findChild<QAbstractButton *>("BitBtn1")->click();
    }
    row("Alles entschlüsseln (624 Symbole)", all, "ms", "< 50");

    // Paper of the same full board: the worksheet of the finished pass as a PDF.
    form.findChild<QPlainTextEdit *>("Memo1")->setPlainText(text);
    for (const char *name : passSteps)
        form.findChild<QAbstractButton *>(name)->click();
    QTemporaryDir dir;
    std::vector<double> sheetMs;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        if (!writePdf(form.worksheet(), dir.filePath(QStringLiteral("blatt.pdf")), QStringLiteral("Bench")).isEmpty())
            qFatal("the worksheet was not written");
        sheetMs.push_back(msSince(t0));
    }
    row("Arbeitsblatt als PDF (624 Symbole)", sheetMs, "ms", "< 1000");
    keepPass(form, kept);
    form.findChild<QAbstractButton *>("BitBtn1")->click();
}

// A set for a whole class: forty long tasks with their solutions, drawn, laid out and written.
void exerciseRows(int runs)
{
    QTemporaryDir dir;
    exercise::Settings settings;
    settings.kind = exercise::Kind::Mixed;
    settings.length = exercise::TextLength::Long;
    settings.keyLength = 20;
    settings.count = exercise::MaxCount;
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        settings.seed = std::uint32_t(r);
        const auto t0 = Clock::now();
        const PaperSheet sheet = exerciseSheet(settings, exercise::makeTasks(settings), true);
        if (!writePdf(sheet, dir.filePath(QStringLiteral("klasse.pdf")), QStringLiteral("Bench")).isEmpty())
            qFatal("the exercise sheets were not written");
        ms.push_back(msSince(t0));
    }
    row("Übungsblätter: 40 lange mit Lösungen (PDF)", ms, "ms", "< 5000");
}

std::string pastedText(std::size_t bytes)
{
    const std::string line = "Gr\xF6\xDF" "e 7, Jahr: \xC4pfel & \xFC" "ber 1200 Leute!\r\n";
    std::string s;
    s.reserve(bytes + line.size());
    while (s.size() < bytes)
        s += line;
    s.resize(bytes);
    return s;
}

void cleaningRows(int runs)
{
    const std::string big = pastedText(10'000'000), small = pastedText(1'000'000);
    std::vector<double> bigMs, smallMs, ratio;
    std::size_t sink = 0;
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        sink += cleanInput(small, Method::Adfgx).size();
        smallMs.push_back(msSince(t0));
        t0 = Clock::now();
        sink += cleanInput(big, Method::Adfgx).size();
        bigMs.push_back(msSince(t0));
        ratio.push_back(bigMs.back() / smallMs.back());
    }
    if (sink == 0)
        qFatal("nothing cleaned");
    row("cleaning 1 MB pasted text", smallMs, "ms", "");
    row("cleaning 10 MB pasted text", bigMs, "ms", "< 500");
    row("cleaning 10 MB / 1 MB (linear: about 10)", ratio, "×", "≈ 10");
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.rfind("--startup-", 0) == 0)
        return startupChild(argc, argv, mode.substr(10));
    if (mode == "--decipher-open")
        return openChild(argc, argv, "ActionDecipher", [](QWidget *w) { return qobject_cast<DecipherWindow *>(w) != nullptr; });
    if (mode == "--archive-open")
        return openChild(argc, argv, "ActionArchive", [](QWidget *w) { return qobject_cast<ArchiveDialog *>(w) != nullptr; });

    QStandardPaths::setTestModeEnabled(true); // the files it saves stay out of the user's recent files
    QApplication app(argc, argv);
    prepareApplication();
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 15;
    std::printf("| %-44s | %10s | %-23s | %-4s | %-22s |\n", "measurement", "median", "spread (min – max)", "unit", "goal");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(12, '-').c_str(),
                std::string(25, '-').c_str(), std::string(6, '-').c_str(), std::string(24, '-').c_str());
    startupRows(runs);
    if (qgetenv("BENCH_PART") == "startup") // the start-up alone, for a before and after
        return 0;
    decipherRows(runs);
    stepRows(runs);
    cleaningRows(runs);
    exerciseRows(runs);
    return 0;
}
