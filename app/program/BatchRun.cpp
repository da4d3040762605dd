#include "app/program/BatchRun.h"

#include "app/exercises/words/ExerciseMessages.h"
#include "app/paper/ExerciseSheets.h"
#include "app/program/AnalysisRun.h"
#include "app/program/AnswerRun.h"
#include "app/program/ArchiveRun.h"
#include "app/program/CommandLine.h"
#include "app/program/CommandTable.h"
#include "app/program/KeyedRun.h"
#include "app/support/Language.h"
#include "app/support/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Options Qt takes for a window of its own; every other "--" option is for the program.
const char *const windowOptions[] = {"--platform", "--platformpluginpath", "--platformtheme", "--plugin",
                                     "--qwindowgeometry", "--qwindowicon", "--qwindowtitle", "--reverse",
                                     "--session", "--style", "--stylesheet", "--widgetcount", "--display"};

// Why the parser refused the arguments, in the program's words.
QString parseRefusal(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return CommandText::tr("Unbekannte Option „%1“.").arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    // Qt's own reasons quote with straight marks; the messages quote as their language does.
    static const QRegularExpression straight(QStringLiteral("'([^']*)'"));
    return QString(parser.errorText()).replace(straight, CommandText::tr("„%1“").arg(QStringLiteral("\\1")));
}

int runSubcommand(const command::JobEntry &job, const QStringList &arguments);

} // namespace

bool isBatchRun(int argc, char *argv[])
{
    if (argc > 1 && command::jobNamed(command::jobs(), QString::fromLocal8Bit(argv[1])))
        return true;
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
    const QList<command::JobEntry> jobTable = command::jobs();
    if (arguments.size() > 1)
        if (const command::JobEntry *job = command::jobNamed(jobTable, arguments[1]))
            return runSubcommand(*job, arguments);
    QCommandLineParser parser;
    // Each option answers to its German and its English name, the values too in either language;
    // names, values and fallbacks come from the jobs' table, as the subcommands take them.
    const auto option = [&](const char *german) { return command::optionNamed(jobTable, german); };
    // The option that names a job in the form without a subcommand, taking the job's argument.
    const auto jobOption = [&](const char *german) {
        for (const command::JobEntry &job : jobTable)
            if (job.flatOption == QLatin1String(german))
                return QCommandLineOption({job.flatOption, job.english}, job.summary, job.argument);
        qFatal("no job %s", german);
    };
    const QCommandLineOption file = jobOption("uebungsblaetter"), analyse = jobOption("analyse"), check = jobOption("pruefen"),
                             decipherFile = jobOption("entschluesseln"), encipherFile = jobOption("verschluesseln"),
                             repairFile = jobOption("reparieren");
    const QCommandLineOption count = option("anzahl"), kind = option("art"), method = option("verfahren"),
                             direction = option("richtung"), length = option("laenge"), seed = option("seed"),
                             noSolutions = option("ohne-loesungen"), language = option("sprache"), crib = option("klartext"),
                             seconds = option("zeit"), task = option("aufgabe"), answer = option("antwort"),
                             squareKey = option("quadrat"), columnRanks = option("spaltenfolge"),
                             transpositionKeyword = option("keyword"), quiet = option("leise"), json = option("json");
    // The key length answers to its name of earlier versions too.
    const QCommandLineOption keyLength({QStringLiteral("schluessellaenge"), QStringLiteral("keylaenge"), QStringLiteral("key-length")},
                                       {}, QStringLiteral("n"));
    parser.addOptions({file, count, kind, method, direction, length, keyLength, seed, noSolutions, language, analyse, crib,
                       seconds, check, task, answer, decipherFile, encipherFile, repairFile, squareKey, columnRanks,
                       transpositionKeyword, quiet, json});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments))
        return refuseOnCommandLine(parseRefusal(parser));
    if (parser.isSet(help)) {
        QTextStream(stdout) << command::programHelp(jobTable);
        return 0;
    }
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return refuseOnCommandLine(CommandText::tr("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().constFirst()));
    std::optional<Language> textLanguage;
    if (parser.isSet(language)) {
        const auto chosenLanguage = chosen(parser.value(language), {{"de", 0}, {"en", 1}, {"deutsch", 0}, {"english", 1}});
        if (!chosenLanguage)
            return refuseOnCommandLine(badValue(shownName(language), parser.value(language), QStringLiteral("de, en")));
        textLanguage = *chosenLanguage == 0 ? Language::German : Language::English;
    }
    // Each job and the options it takes; an option of another job would be ignored without a
    // word, so it is refused, naming both.
    struct Job {
        const QCommandLineOption *named;
        QList<const QCommandLineOption *> options;
    };
    const QList<Job> jobs{{&file, {&file, &count, &kind, &method, &direction, &length, &keyLength, &seed, &noSolutions, &language}},
                          {&analyse, {&analyse, &length, &keyLength, &crib, &seed, &seconds, &language, &quiet, &json}},
                          {&check, {&check, &task, &answer, &json}},
                          {&decipherFile, {&decipherFile, &squareKey, &columnRanks, &transpositionKeyword, &method, &direction, &language, &quiet, &json}},
                          {&encipherFile, {&encipherFile, &squareKey, &columnRanks, &transpositionKeyword, &method, &direction}},
                          {&repairFile, {&repairFile, &squareKey, &columnRanks, &transpositionKeyword, &method, &direction, &language, &quiet, &json}}};
    QList<const Job *> chosenJobs;
    for (const Job &j : jobs)
        if (parser.isSet(*j.named))
            chosenJobs << &j;
    if (chosenJobs.size() > 1)
        return refuseOnCommandLine(CommandText::tr("--%1 und --%2 gehen nicht zusammen.")
                                       .arg(shownName(*chosenJobs[0]->named), shownName(*chosenJobs[1]->named)));
    for (const Job &other : jobs)
        for (const QCommandLineOption *option : other.options) {
            if (!parser.isSet(*option))
                continue;
            if (!chosenJobs.isEmpty() && !chosenJobs.front()->options.contains(option))
                return refuseOnCommandLine(CommandText::tr("Die Option --%1 gehört nicht zu --%2.")
                                               .arg(shownName(*option), shownName(*chosenJobs.front()->named)));
            // Alone, an option of the sheets asks for their file below; one of another job names its job.
            if (chosenJobs.isEmpty() && !jobs.front().options.contains(option))
                return refuseOnCommandLine(CommandText::tr("Die Option --%1 gilt nur mit --%2.")
                                               .arg(shownName(*option), shownName(*other.named)));
        }
    const bool analysing = parser.isSet(analyse);
    if (parser.isSet(check))
        return runAnswerCheck(parser.value(check), parser.value(task), parser.value(answer), parser.isSet(json));
    for (const auto &[option, job] : {std::pair{&decipherFile, KeyedRequest::Job::Decipher},
                                      std::pair{&encipherFile, KeyedRequest::Job::Encipher},
                                      std::pair{&repairFile, KeyedRequest::Job::Repair}}) {
        if (!parser.isSet(*option))
            continue;
        const auto m = chosen(parser.value(method), {{"ADFGVX", 0}, {"ADFGX", 1}});
        if (!m)
            return refuseOnCommandLine(badValue(shownName(method), parser.value(method), QStringLiteral("ADFGVX, ADFGX")));
        const auto d = chosen(parser.value(direction), {{"az", 0}, {"za", 1}});
        if (!d)
            return refuseOnCommandLine(badValue(shownName(direction), parser.value(direction), QStringLiteral("az, za")));
        KeyedRequest request;
        request.job = job;
        request.file = parser.value(*option);
        request.square = parser.value(squareKey);
        request.columns = parser.value(columnRanks);
        request.keyword = parser.value(transpositionKeyword);
        request.method = *m == 0 ? Method::Adfgvx : Method::Adfgx;
        request.direction = *d == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
        request.language = textLanguage;
        request.quiet = parser.isSet(quiet);
        request.json = parser.isSet(json);
        return runKeyed(request);
    }
    if (analysing) {
        if (parser.isSet(length) && parser.isSet(keyLength))
            return refuseOnCommandLine(CommandText::tr("Bitte die Schlüssellänge nur einmal angeben, mit --schluessellaenge."));
        const QString width = parser.isSet(keyLength) ? parser.value(keyLength)
            : parser.isSet(length)                    ? parser.value(length)
                                                      : QString();
        return runAnalysis({parser.value(analyse), width, parser.value(crib), parser.value(seed), parser.value(seconds),
                            textLanguage, parser.isSet(quiet), parser.isSet(json)});
    }
    if (!parser.isSet(file) || parser.value(file).isEmpty())
        return refuseOnCommandLine(CommandText::tr("Bitte mit --uebungsblaetter DATEI.pdf angeben, wohin die Blätter geschrieben werden."));

    exercise::Settings settings;
    const auto k = chosen(parser.value(kind), {{"verschluesseln", 0}, {"entschluesseln", 1}, {"gemischt", 2},
                                               {"encipher", 0}, {"decipher", 1}, {"mixed", 2}});
    if (!k)
        return refuseOnCommandLine(badValue(shownName(kind), parser.value(kind), CommandText::tr("verschluesseln, entschluesseln, gemischt")));
    settings.kind = static_cast<exercise::Kind>(*k);
    const auto m = chosen(parser.value(method), {{"ADFGVX", 0}, {"ADFGX", 1}});
    if (!m)
        return refuseOnCommandLine(badValue(shownName(method), parser.value(method), QStringLiteral("ADFGVX, ADFGX")));
    settings.method = *m == 0 ? Method::Adfgvx : Method::Adfgx;
    const auto d = chosen(parser.value(direction), {{"az", 0}, {"za", 1}});
    if (!d)
        return refuseOnCommandLine(badValue(shownName(direction), parser.value(direction), QStringLiteral("az, za")));
    settings.direction = *d == 0 ? FillDirection::AtoZ : FillDirection::ZtoA;
    const auto l = chosen(parser.value(length), {{"kurz", 0}, {"mittel", 1}, {"lang", 2},
                                                 {"short", 0}, {"medium", 1}, {"long", 2}});
    if (!l)
        return refuseOnCommandLine(badValue(shownName(length), parser.value(length), CommandText::tr("kurz, mittel, lang")));
    settings.length = static_cast<exercise::TextLength>(*l);
    const auto n = number(parser.value(count), 1, exercise::MaxCount);
    if (!n)
        return refuseOnCommandLine(badValue(shownName(count), parser.value(count), CommandText::tr("eine Zahl von 1 bis 40")));
    settings.count = *n;
    settings.keyLength = std::max(6, exercise::shortestKeyFor(settings.length));
    if (parser.isSet(keyLength)) {
        const auto key = number(parser.value(keyLength), exercise::MinKeyLength, exercise::MaxKeyLength);
        if (!key)
            return refuseOnCommandLine(badValue(shownName(keyLength), parser.value(keyLength), CommandText::tr("eine Zahl von 3 bis 25")));
        settings.keyLength = *key;
    }
    settings.seed = QRandomGenerator::global()->bounded(1000000u);
    if (parser.isSet(seed)) {
        const auto s = number(parser.value(seed), 0, exercise::MaxSeed);
        if (!s)
            return refuseOnCommandLine(badValue(shownName(seed), parser.value(seed), CommandText::tr("eine Zahl von 0 bis %1").arg(exercise::MaxSeed)));
        settings.seed = std::uint32_t(*s);
    }
    if (const exercise::Refusal why = exercise::refusal(settings); why != exercise::Refusal::None)
        return refuseOnCommandLine(messages::exerciseRefusal(why, settings));
    // The sheets speak the language asked for, captions and messages alike.
    if (textLanguage && *textLanguage != language::current())
        language::apply(*textLanguage);
    settings.language = language::current();

    const QString path = parser.value(file);
    const PaperSheet sheet = exerciseSheet(settings, exercise::makeTasks(settings), !parser.isSet(noSolutions));
    if (const QString why = writePdf(sheet, path, exerciseDocumentTitle()); !why.isEmpty())
        return refuseOnCommandLine(messages::fileNotWritten(path, why));
    QTextStream(stdout) << CommandText::tr("%n Übungsblätter geschrieben: %1 (Startwert %2)", nullptr, settings.count)
                               .arg(QFileInfo(path).absoluteFilePath())
                               .arg(settings.seed)
                        << '\n';
    return 0;
}

namespace {

// A job given as its subcommand: its own options checked and its own help; then the work as the
// same job given by its option would do it, so that both forms behave alike.
int runSubcommand(const command::JobEntry &job, const QStringList &arguments)
{
    if (job.flatOption.isEmpty())
        return runArchive(arguments.mid(1));
    QCommandLineParser parser;
    for (const command::OptionEntry &option : job.options)
        parser.addOption(command::qtOption(option));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    parser.addOption(help);
    if (!parser.parse(arguments.mid(1)))
        return refuseOnCommandLine(parseRefusal(parser));
    if (parser.isSet(help)) {
        QTextStream(stdout) << command::helpText(job);
        return 0;
    }
    const QStringList given = parser.positionalArguments();
    if (given.isEmpty())
        return refuseOnCommandLine(CommandText::tr("%1 fehlt: adfgvx-workbench %2 %1.").arg(job.argument, command::shownName(job)));
    if (given.size() > 1)
        return refuseOnCommandLine(CommandText::tr("Unerwartetes Argument „%1“.").arg(given[1]));
    QStringList flat{arguments.front(), QStringLiteral("--%1=%2").arg(job.flatOption, given.front())};
    for (const command::OptionEntry &option : job.options) {
        if (!parser.isSet(option.german))
            continue;
        if (option.value.isEmpty())
            flat << QStringLiteral("--") + option.german;
        for (const QString &value : parser.values(option.german))
            flat << QStringLiteral("--%1=%2").arg(option.german, value);
    }
    return runBatch(flat);
}

} // namespace
