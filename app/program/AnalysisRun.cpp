#include "app/program/AnalysisRun.h"

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "analysis/AnalysisModel.h"
#include "analysis/Attack.h"
#include "analysis/Scoring.h"
#include "analysis/Solver.h"
#include "app/analysis/words/AnalysisMessages.h"
#include "app/analysis/words/AnalysisTexts.h"
#include "app/program/CommandLine.h"
#include "app/program/JsonResult.h"
#include "app/support/FileReading.h"
#include "app/support/Messages.h"
#include "app/support/TextCodec.h"
#include "cipher/Transposition.h"

#include "app/support/Language.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>

#include <unistd.h>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The text of a file named on the command line, read as the window reads it; the refusal, or empty.
QString readText(const QString &path, QString &text)
{
    QString why;
    text = textOfFile(readWholeFile(path, MostTextBytes, why), why);
    return why.isEmpty() ? QString() : messages::fileNotOpened(path, why);
}

// Progress on standard error. On a terminal one line, written over as the run goes on: the step,
// its percent and the best score so far; elsewhere (a log, a pipe) a line for every step and every
// 5 % of the whole run. Quiet, nothing.
class ProgressLines {
public:
    ProgressLines(analysis::Stopping &stopping, bool quiet)
        : m_stopping(stopping)
        , m_quiet(quiet)
        , m_inPlace(isatty(STDERR_FILENO) != 0)
    {
    }
    ~ProgressLines() { clear(); }

    void step(const QString &what, std::optional<double> best)
    {
        m_step = what;
        m_best = best;
        if (m_quiet)
            return;
        if (m_inPlace)
            show();
        else
            m_err << CommandText::tr("Schritt: %1").arg(what) << Qt::endl;
    }

    analysis::Progress progress()
    {
        return [this](double share) {
            const int percent = std::min(99, int(std::max(share, m_stopping.timeShare()) * 100));
            if (!m_quiet && percent != m_percent && (m_inPlace || percent / 5 > m_percent / 5)) {
                m_percent = percent;
                if (m_inPlace)
                    show();
                else
                    m_err << CommandText::tr("Fortschritt: %1 %").arg(percent) << Qt::endl;
            }
            return !m_stopping.due();
        };
    }

    // The line written over is taken away before the result is said.
    void clear()
    {
        if (m_shownWidth > 0)
            m_err << '\r' << QString(m_shownWidth, QLatin1Char(' ')) << '\r' << Qt::flush;
        m_shownWidth = 0;
    }

private:
    void show()
    {
        QString line = CommandText::tr("%1: %2 %").arg(m_step).arg(std::max(m_percent, 0));
        if (m_best)
            line += CommandText::tr(", beste Bewertung bisher %1").arg(language::locale().toString(*m_best, 'f', 2));
        const int width = int(line.size());
        m_err << '\r' << line << QString(std::max(0, m_shownWidth - width), QLatin1Char(' ')) << Qt::flush;
        m_shownWidth = std::max(m_shownWidth, width);
    }

    analysis::Stopping &m_stopping;
    bool m_quiet;
    bool m_inPlace;
    QTextStream m_err{stderr};
    QString m_step;
    std::optional<double> m_best;
    int m_percent = -1;
    int m_shownWidth = 0;
};

QString stepName(const analysis::Attack &attack)
{
    using Phase = analysis::Attack::Phase;
    const analysis::Solver *solver = attack.solver();
    switch (attack.phase()) {
    case Phase::FromCrib:
        return CommandText::tr("Schlüssel aus dem bekannten Klartext ableiten");
    case Phase::RateWidths:
        return CommandText::tr("Schlüssellängen prüfen");
    case Phase::SearchOrders:
        return CommandText::tr("Spaltenfolge suchen, k = %1, Runde %2").arg(solver->widthDue()).arg(solver->round() + 1);
    case Phase::SearchSquare:
        return CommandText::tr("Quadrat suchen, Spaltenfolge %1 von %2 für k = %3")
            .arg(solver->candidate() + 1)
            .arg(solver->searched().candidates.size())
            .arg(solver->width());
    case Phase::Finished:
        break;
    }
    return {};
}

analysis::Outcome stoppedOutcome(const analysis::Stopping &stopping)
{
    return stopping.reason() == analysis::Stopping::Reason::Time ? analysis::Outcome::TimeUp : analysis::Outcome::Stopped;
}

void printSolution(const analysis::Solution &solution, const analysis::Ciphertexts &read, bool json)
{
    if (json)
        jsonresult::print(jsonresult::analysed(solution, read));
    else
        QTextStream(stdout) << analysisTexts::solutionText(solution, read);
}

} // namespace

int runAnalysis(const AnalysisRequest &request)
{
    QString input;
    if (const QString refusal = readText(request.file, input); !refusal.isEmpty())
        return refuseOnCommandLine(refusal);
    return runAnalysisOf(input, request);
}

int runAnalysisOf(const QString &input, const AnalysisRequest &request)
{
    const QString typed = blankedInvisibles(input);
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(typed));
    // The window asks for a text to be pasted; a script is told which file held none.
    if (read.refusal == analysis::InputRefusal::NoMessage)
        return refuseOnCommandLine(CommandText::tr("Die Datei „%1“ enthält keinen Geheimtext.").arg(request.file));
    if (read.refusal != analysis::InputRefusal::None)
        return refuseOnCommandLine(messages::ciphertextsRefusal(read, typed));
    if (const QString leftOut = messages::leftOutMessages(read); !leftOut.isEmpty() && !request.quiet)
        QTextStream(stderr) << leftOut << Qt::endl;
    // The run's settings, checked by the model as the window's are.
    analysis::AnalysisModel model;
    model.take(read);
    analysis::RunSettings settings;
    bool ok = true;
    const auto badWidth = [&] {
        const std::vector<int> possible = analysis::possibleWidths(read.messages);
        return refuseOnCommandLine(CommandText::tr("Unzulässige Schlüssellänge „%1“: die Nachrichten erlauben 1 bis %2.")
                                       .arg(request.width)
                                       .arg(possible.empty() ? 1 : possible.back()));
    };
    if (!request.width.isEmpty()) {
        settings.width = request.width.toInt(&ok);
        if (!ok || settings.width <= 0)
            return badWidth();
    }
    settings.seed = request.seed.isEmpty() ? 1u : request.seed.toUInt(&ok);
    if (!ok)
        return refuseOnCommandLine(CommandText::tr("Unzulässiger Startwert „%1“.").arg(request.seed));
    settings.seconds = request.seconds.toDouble(&ok);
    if (!ok || settings.seconds <= 0)
        return refuseOnCommandLine(CommandText::tr("Unzulässige Zeit „%1“: Sekunden größer als 0.").arg(request.seconds));
    settings.language = request.language;
    if (!request.crib.isEmpty()) {
        QString cribText;
        if (const QString refusal = readText(request.crib, cribText); !refusal.isEmpty())
            return refuseOnCommandLine(refusal);
        // A file of blanks only is a crib too short, as a typed one is.
        settings.crib = toWindows1252(cribText.trimmed().isEmpty() ? QStringLiteral(".") : cribText);
    }
    model.setSettings(settings);
    if (const analysis::RunCheck check = model.checkSettings(); check.refusal == analysis::RunRefusal::Width)
        return badWidth();
    else if (check.refusal != analysis::RunRefusal::None)
        return refuseOnCommandLine(messages::runRefusal(check, read));
    const double seconds = settings.seconds;

    analysis::Stopping stopping;
    stopping.setTimeLimit(seconds);
    ProgressLines lines(stopping, request.quiet);
    QTextStream err(stderr);
    // The same attack as the window's "Alles automatisch", run to its end or its stop.
    analysis::Attack attack(model);
    std::optional<double> best;
    while (attack.phase() != analysis::Attack::Phase::Finished) {
        lines.step(stepName(attack), best);
        if (!attack.step(lines.progress()))
            break;
        if (const analysis::Solution so = attack.best(); !so.order.empty())
            best = so.score;
    }
    lines.clear();
    const bool finished = attack.phase() == analysis::Attack::Phase::Finished;
    const analysis::Solution solution = finished ? attack.best() : attack.stopped(stoppedOutcome(stopping));
    // The plaintexts are of the messages the attack kept.
    model.setAside(solution.setAside);
    const analysis::Ciphertexts &used = model.read();
    if (const QString aside = messages::setAsideMessages(used); !aside.isEmpty() && !request.quiet)
        err << aside << Qt::endl;
    if (attack.fromCrib() && solution.order.empty()) {
        err << (solution.outcome == analysis::Outcome::NotFound
                    ? CommandText::tr("Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext.")
                    : CommandText::tr("Zeit abgelaufen nach %1 s, bevor eine Spaltenfolge zum bekannten Klartext passte.").arg(language::locale().toString(seconds)))
            << Qt::endl;
        return 1;
    }
    switch (solution.outcome) {
    case analysis::Outcome::Found:
        printSolution(solution, used, request.json);
        return 0;
    case analysis::Outcome::NotFound:
        err << (analysis::lettersGiven(solution.plaintext) < analysis::tuning::leastLettersToJudge
                    ? CommandText::tr("Nicht gefunden: mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.",
                                      nullptr, int(analysis::lettersGiven(solution.plaintext)))
                    : CommandText::tr("Nicht gefunden: kein Schlüssel ergab einen Text, der sich als %1 liest.")
                          .arg(analysisTexts::languagesName(request.language)));
        break;
    case analysis::Outcome::TimeUp:
        err << (analysisTexts::readsUnconfirmed(solution)
                    ? CommandText::tr("Zeit abgelaufen nach %1 s: der beste Versuch liest sich als %2, ist aber noch nicht gegen "
                                      "die übrigen wahrscheinlichen Schlüssellängen geprüft.")
                          .arg(language::locale().toString(seconds), analysisTexts::languageName(solution.language))
                    : CommandText::tr("Zeit abgelaufen nach %1 s: kein Schlüssel ergab bis dahin einen Text, der sich als %2 liest.")
                          .arg(language::locale().toString(seconds), analysisTexts::languagesName(request.language)));
        break;
    case analysis::Outcome::Stopped:
        err << CommandText::tr("Abgebrochen.");
        break;
    }
    if (!solution.order.empty()) {
        err << ' ' << CommandText::tr("Der beste Versuch steht auf der Standardausgabe.") << Qt::endl;
        printSolution(solution, used, request.json);
    } else {
        err << Qt::endl;
    }
    return 1;
}
