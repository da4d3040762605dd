#include "app/program/BatchRun.h"

#include "app/exercises/ExerciseMessages.h"
#include "app/exercises/ExerciseSheets.h"
#include "app/program/AnalysisRun.h"
#include "app/program/CommandLine.h"
#include "app/widgets/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Options Qt takes for a window of its own; every other "--" option is for the program.
const char *const windowOptions[] = {"--platform", "--platformpluginpath", "--platformtheme", "--plugin",
                                     "--qwindowgeometry", "--qwindowicon", "--qwindowtitle", "--reverse",
                                     "--session", "--style", "--stylesheet", "--widgetcount", "--display"};

struct Choice {
    const char *word;
    int value;
};

// The value of an option among its allowed words, or none.
std::optional<int> chosen(const QString &given, std::initializer_list<Choice> choices)
{
    for (const Choice &c : choices)
        if (given.compare(QLatin1String(c.word), Qt::CaseInsensitive) == 0)
            return c.value;
    return std::nullopt;
}

std::optional<int> number(const QString &given, int least, int most)
{
    bool ok = false;
    const int n = given.toInt(&ok);
    if (!ok || n < least || n > most)
        return std::nullopt;
    return n;
}

QString badValue(const QString &option, const QString &given, const QString &allowed)
{
    return QStringLiteral("Unzulässiger Wert „%1“ für --%2. Erlaubt: %3.").arg(given, option, allowed);
}

} // namespace

bool isBatchRun(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "-v" || arg == "-?")
            return true;
        if (!arg.starts_with("--"))
            continue;
        const std::string_view name = arg.substr(0, arg.find('='));
        if (std::none_of(std::begin(windowOptions), std::end(windowOptions), [name](const char *o) { return name == o; }))
            return true;
    }
    return false;
}

int runBatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "ADFGX/ADFGVX-Werkbank. Ohne Fenster: Übungsblätter mit Lösungen als PDF für eine ganze Klasse, "
        "oder die Kryptoanalyse von Geheimtexten ohne ihre Schlüssel."));
    const QCommandLineOption file(QStringLiteral("uebungsblaetter"),
                                  QStringLiteral("Schreibt Übungsblätter (erst alle Aufgaben, dann alle Lösungen) in die PDF-Datei <datei>."),
                                  QStringLiteral("datei"));
    const QCommandLineOption count(QStringLiteral("anzahl"), QStringLiteral("Anzahl der Blätter, 1 bis 40 (Vorgabe: 10)."),
                                   QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption kind(QStringLiteral("art"),
                                  QStringLiteral("verschluesseln, entschluesseln oder gemischt (Vorgabe: verschluesseln)."),
                                  QStringLiteral("art"), QStringLiteral("verschluesseln"));
    const QCommandLineOption method(QStringLiteral("verfahren"), QStringLiteral("ADFGVX oder ADFGX (Vorgabe: ADFGVX)."),
                                    QStringLiteral("verfahren"), QStringLiteral("ADFGVX"));
    const QCommandLineOption direction(QStringLiteral("richtung"),
                                       QStringLiteral("Füllrichtung des Quadrats: az oder za (Vorgabe: az)."),
                                       QStringLiteral("richtung"), QStringLiteral("az"));
    const QCommandLineOption length(QStringLiteral("laenge"),
                                    QStringLiteral("Länge des Klartextes: kurz (20–40 Zeichen), mittel (60–100) oder lang (150–300) (Vorgabe: kurz). "
                                                   "Mit --analyse: die Schlüssellänge, 1 bis 25, wenn sie bekannt ist."),
                                    QStringLiteral("laenge"), QStringLiteral("kurz"));
    const QCommandLineOption keyLength(QStringLiteral("keylaenge"),
                                       QStringLiteral("Länge des Transpositions-Keywords, 3 bis 25 (Vorgabe: 6 oder die kleinste erlaubte; für mittel mindestens 7, für lang mindestens 14)."),
                                       QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Startwert, 0 bis 999999999 wie im Dialog; derselbe Startwert ergibt dieselben Blätter (Vorgabe: zufällig)."),
                                  QStringLiteral("s"));
    const QCommandLineOption noSolutions(QStringLiteral("ohne-loesungen"), QStringLiteral("Nur die Aufgaben, ohne Lösungsseiten."));
    const QCommandLineOption analyse(QStringLiteral("analyse"),
                                     QStringLiteral("Bricht die Geheimtexte der Datei <datei> (durch Leerzeilen getrennt) ohne Schlüssel: "
                                                    "gibt Schlüssellänge, Spaltenfolge, Transpositions-Keyword, Quadrat und Klartext aus. "
                                                    "Exit 0 gefunden, 1 nicht gefunden, 2 fehlerhafte Eingabe."),
                                     QStringLiteral("datei"));
    const QCommandLineOption crib(QStringLiteral("klartext"),
                                  QStringLiteral("Mit --analyse: der bekannte Klartext (oder sein Anfang) der ersten Nachricht, aus der Datei <datei>."),
                                  QStringLiteral("datei"));
    const QCommandLineOption seconds(QStringLiteral("zeit"),
                                     QStringLiteral("Mit --analyse: höchstens so viele Sekunden suchen (Vorgabe: 120)."),
                                     QStringLiteral("sekunden"), QStringLiteral("120"));
    parser.addOptions({file, count, kind, method, direction, length, keyLength, seed, noSolutions, analyse, crib, seconds});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments))
        return refuseOnCommandLine(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return refuseOnCommandLine(QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(analyse)) {
        if (parser.isSet(file))
            return refuseOnCommandLine(QStringLiteral("--analyse und --uebungsblaetter gehen nicht zusammen."));
        return runAnalysis({parser.value(analyse), parser.isSet(length) ? parser.value(length) : QString(),
                            parser.value(crib), parser.value(seed), parser.value(seconds)});
    }
    if (!parser.isSet(file) || parser.value(file).isEmpty())
        return refuseOnCommandLine(QStringLiteral("Bitte mit --uebungsblaetter DATEI.pdf angeben, wohin die Blätter geschrieben werden."));

    exercise::Settings settings;
    const auto k = chosen(parser.value(kind), {{"verschluesseln", 0}, {"entschluesseln", 1}, {"gemischt", 2}});
    if (!k)
        return refuseOnCommandLine(badValue(kind.names().constFirst(), parser.value(kind), QStringLiteral("verschluesseln, entschluesseln, gemischt")));
    settings.kind = static_cast<exercise::Kind>(*k);
    const auto m = chosen(parser.value(method), {{"ADFGVX", 0}, {"ADFGX", 1}});
    if (!m)
        return refuseOnCommandLine(badValue(method.names().constFirst(), parser.value(method), QStringLiteral("ADFGVX, ADFGX")));
    settings.method = *m == 0 ? Method::Adfgvx : Method::Adfgx;
    const auto d = chosen(parser.value(direction), {{"az", 0}, {"za", 1}});
    if (!d)
        return refuseOnCommandLine(badValue(direction.names().constFirst(), parser.value(direction), QStringLiteral("az, za")));
    settings.direction = *d == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
    const auto l = chosen(parser.value(length), {{"kurz", 0}, {"mittel", 1}, {"lang", 2}});
    if (!l)
        return refuseOnCommandLine(badValue(length.names().constFirst(), parser.value(length), QStringLiteral("kurz, mittel, lang")));
    settings.length = static_cast<exercise::TextLength>(*l);
    const auto n = number(parser.value(count), 1, exercise::MaxCount);
    if (!n)
        return refuseOnCommandLine(badValue(count.names().constFirst(), parser.value(count), QStringLiteral("eine Zahl von 1 bis 40")));
    settings.count = *n;
    settings.keyLength = std::max(6, exercise::shortestKeyFor(settings.length));
    if (parser.isSet(keyLength)) {
        const auto key = number(parser.value(keyLength), exercise::MinKeyLength, exercise::MaxKeyLength);
        if (!key)
            return refuseOnCommandLine(badValue(keyLength.names().constFirst(), parser.value(keyLength), QStringLiteral("eine Zahl von 3 bis 25")));
        settings.keyLength = *key;
    }
    settings.seed = QRandomGenerator::global()->bounded(1000000u);
    if (parser.isSet(seed)) {
        const auto s = number(parser.value(seed), 0, exercise::MaxSeed);
        if (!s)
            return refuseOnCommandLine(badValue(seed.names().constFirst(), parser.value(seed), QStringLiteral("eine Zahl von 0 bis %1").arg(exercise::MaxSeed)));
        settings.seed = std::uint32_t(*s);
    }
    if (const exercise::Refusal why = exercise::refusal(settings); why != exercise::Refusal::None)
        return refuseOnCommandLine(messages::exerciseRefusal(why, settings));

    const QString path = parser.value(file);
    const PaperSheet sheet = exerciseSheet(settings, exercise::makeTasks(settings), !parser.isSet(noSolutions));
    if (const QString why = writePdf(sheet, path, exerciseDocumentTitle()); !why.isEmpty())
        return refuseOnCommandLine(messages::fileNotWritten(path, why));
    QTextStream(stdout) << (settings.count == 1 ? QStringLiteral("%1 Übungsblatt geschrieben: %2 (Startwert %3)\n")
                                                : QStringLiteral("%1 Übungsblätter geschrieben: %2 (Startwert %3)\n"))
                               .arg(settings.count)
                               .arg(QFileInfo(path).absoluteFilePath())
                               .arg(settings.seed);
    return 0;
}
