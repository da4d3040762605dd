// On-demand measurements, printed as a table: start-up to the first painted frame and peak
// memory against a bare main window, every step on a full board including its repaint, and
// the cleaning of large pasted texts. Run it under a real X server (scripts/bench.sh).
#include "app/decipher/DecipherWindow.h"
#include "app/encipher/Unit1.h"
#include "cipher/Cleaning.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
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

int startupChild(int argc, char **argv, bool bare)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        auto *w = new QMainWindow;
        w->setGeometry(229, 0, 1358, 981);
        window.reset(w);
    } else {
        window = std::make_unique<TForm1>();
    }
    FirstFrame watch(window.get());
    window->show();
    return app.exec();
}

struct Child {
    double ms;
    long rssKb;
};

Child runChild(const QString &mode)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode});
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

void startupRows(int runs)
{
    std::vector<double> formMs, bareMs, formKb, bareKb;
    for (int i = 0; i < runs; ++i) { // alternate, so that both see the same machine
        const Child f = runChild("--startup-form");
        const Child b = runChild("--startup-bare");
        formMs.push_back(f.ms);
        bareMs.push_back(b.ms);
        formKb.push_back(f.rssKb / 1024.0);
        bareKb.push_back(b.rssKb / 1024.0);
    }
    row("start-up to first frame, workbench", formMs, "ms", "≤ 1.3 × bare");
    row("start-up to first frame, bare main window", bareMs, "ms", "");
    row("start-up ratio workbench / bare", ratios(formMs, bareMs), "×", "≤ 1.3");
    row("peak memory at first frame, workbench", formKb, "MiB", "≤ 1.5 × bare");
    row("peak memory at first frame, bare main window", bareKb, "MiB", "");
    row("peak memory ratio workbench / bare", ratios(formKb, bareKb), "×", "≤ 1.5");
}

// Opens the decoder for the first time, after a whole pass, and reports until its first frame.
int decipherOpenChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents();
    for (const char *name : {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6", "Button7"})
        form.findChild<QAbstractButton *>(name)->click();
    const auto t0 = Clock::now();
    form.findChild<QAbstractButton *>("DecipherButton")->click();
    bool painted = false;
    struct Watch : QObject {
        bool *painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } watch;
    watch.painted = &painted;
    form.decipherWindow()->installEventFilter(&watch);
    while (!painted)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::printf("%.3f 0\n", msSince(t0));
    return 0;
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
    std::vector<double> openMs;
    for (int i = 0; i < runs; ++i)
        openMs.push_back(runChild("--decipher-open").ms);
    row("Entschlüsseln …: decoder opened, first frame", openMs, "ms", "< 100");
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
    for (int r = 0; r < runs; ++r) {
        form.findChild<QPlainTextEdit *>("Memo1")->setPlainText(text);
        form.findChild<QComboBox *>("ComboBox2")->setEditText("KAVALLERIEZENTRALEBDFHMOP");
        for (const char *name : steps)
            times[name].push_back(timedClick(form.findChild<QAbstractButton *>(name)));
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
        for (const char *name : {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6", "Button7"})
            form.findChild<QAbstractButton *>(name)->click();
        form.findChild<QAbstractButton *>("DecipherButton")->click();
        QCoreApplication::processEvents();
        all.push_back(timedClick(form.decipherWindow()->findChild<QAbstractButton *>("AllStepsButton")));
        if (form.decipherWindow()->findChild<QLineEdit *>("CheckEdit")->text().isEmpty())
            qFatal("the decoder did not check its plaintext");
        form.findChild<QAbstractButton *>("BitBtn1")->click();
    }
    row("Alles entschlüsseln (624 Symbole)", all, "ms", "< 50");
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
    if (mode == "--startup-form" || mode == "--startup-bare")
        return startupChild(argc, argv, mode == "--startup-bare");
    if (mode == "--decipher-open")
        return decipherOpenChild(argc, argv);

    QApplication app(argc, argv);
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 15;
    std::printf("| %-44s | %10s | %-23s | %-4s | %-22s |\n", "measurement", "median", "spread (min – max)", "unit", "goal");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(12, '-').c_str(),
                std::string(25, '-').c_str(), std::string(6, '-').c_str(), std::string(24, '-').c_str());
    startupRows(runs);
    decipherRows(runs);
    stepRows(runs);
    cleaningRows(runs);
    return 0;
}
