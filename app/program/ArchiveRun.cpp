#include "app/program/ArchiveRun.h"

#include "app/program/AnalysisRun.h"
#include "app/program/CommandLine.h"
#include "app/program/CommandTable.h"
#include "app/program/KeyedRun.h"
#include "app/support/ArchiveFinder.h"
#include "app/support/ArchiveHandOver.h"
#include "app/support/ArchiveTexts.h"
#include "app/support/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString lineOf(const archive::Archive &a, const archive::Entry &e)
{
    return QStringList{e.name, QString::number(e.page), archive::dateText(e.date),
                       archive::symbolsText(e, archive::receivedSymbols(e)), archive::keyText(a.keyOf(e)),
                       archive::stateName(e.state()), archive::sourceName(e)}
        .join(QLatin1Char('\t'));
}

int list(const archive::Archive &a, const archive::Filter &filter)
{
    const std::vector<std::size_t> found = archive::find(a, filter);
    QTextStream out(stdout);
    for (std::size_t i : found)
        out << lineOf(a, a.entries[i]) << '\n';
    if (!found.empty())
        return 0;
    QTextStream(stderr) << CommandText::tr("Kein Funkspruch des Archivs passt zu dieser Suche.") << Qt::endl;
    return 1;
}

int show(const archive::Archive &a, const archive::Entry &e)
{
    QTextStream out(stdout);
    for (const auto &[label, text] : archive::detailsOf(a, e))
        out << label << ' ' << text << '\n';
    out << CommandText::tr("Geheimtext:") << '\n'
        << (e.ciphertext.isEmpty() ? CommandText::tr("(keine Symbole im Protokoll)") : e.ciphertext) << '\n'
        << CommandText::tr("Lesart:") << '\n'
        << (e.reading.isEmpty() ? CommandText::tr("(noch von niemandem gelesen)") : e.reading) << '\n';
    return 0;
}

QString keyNames(const archive::Archive &a)
{
    QStringList keys;
    for (const archive::Key &k : a.keys)
        keys << k.name;
    return keys.join(QStringLiteral(", "));
}

// Under its key, as the decoder takes it; a message without a usable key is nothing to read.
int underItsKey(const archive::Archive &a, const archive::Entry &e, KeyedRequest::Job job)
{
    const auto handed = archive::handOverOf(a, e);
    if (!handed) {
        const archive::Key *key = a.keyOf(e);
        QTextStream(stderr) << (e.ciphertext.isEmpty() ? CommandText::tr("%1 hat im Protokoll keine Symbole.").arg(e.name)
                                : !key             ? CommandText::tr("Für %1 ist kein Schlüssel bekannt.").arg(e.name)
                                                   : CommandText::tr("Vom Schlüssel %1 ist nur die Transposition bekannt.").arg(key->name))
                            << Qt::endl;
        return 1;
    }
    KeyedRequest request;
    request.job = job;
    request.text = handed->ciphertext;
    request.square = handed->substitutionKeyword;
    request.columns = handed->transpositionKeyword;
    if (e.announced > 0)
        request.announced = std::size_t(e.announced);
    // Deciphering judges a reading in either language; the repair reads German, as the traffic was.
    return runKeyed(request);
}

} // namespace

int runArchive(const QStringList &arguments)
{
    const QList<command::JobEntry> all = command::jobs();
    const command::JobEntry &job = *command::jobNamed(all, QStringLiteral("archiv"));
    QCommandLineParser parser;
    QList<QCommandLineOption> options;
    for (const command::OptionEntry &entry : job.options)
        options << command::qtOption(entry);
    parser.addOptions(options);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    parser.addOption(help);
    if (!parser.parse(arguments))
        return refuseOnCommandLine(parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << command::helpText(job);
        return 0;
    }
    const auto option = [&](const char *german) { return command::optionNamed({job}, german); };
    const QCommandLineOption decipher = option("entschluesseln"), repair = option("reparieren"), key = option("schluessel"),
                             state = option("stand"), callSign = option("rufzeichen"), search = option("suche"),
                             list2017 = option("liste-2017"), order = option("sortieren"), breaking = option("brechen"),
                             seconds = option("zeit"), quiet = option("leise"), json = option("json");

    const archive::Loaded loaded = archive::load();
    if (!loaded.archive)
        return refuseOnCommandLine(messages::fileNotOpened(archive::builtInPath(), loaded.fault));
    const archive::Archive &a = *loaded.archive;
    const QStringList names = parser.positionalArguments();
    if (names.size() > 1)
        return refuseOnCommandLine(CommandText::tr("Unerwartetes Argument „%1“.").arg(names[1]));
    // The options of a search belong to breaking a period.
    if (!parser.isSet(breaking))
        for (const QCommandLineOption *searching : {&seconds, &quiet, &json})
            if (parser.isSet(*searching))
                return refuseOnCommandLine(CommandText::tr("Die Option --%1 gilt nur mit --%2.").arg(shownName(*searching), shownName(breaking)));
    if (parser.isSet(breaking)) {
        if (!names.isEmpty() || !parser.isSet(key))
            return refuseOnCommandLine(CommandText::tr("Die Option --%1 braucht einen Schlüssel, etwa --%2 Nov10-12, und keinen NAME.")
                                           .arg(shownName(breaking), shownName(key)));
        // A period is all of a key's traffic: the list's other filters would break part of it.
        for (const QCommandLineOption *filter : {&state, &callSign, &search, &list2017, &order, &decipher, &repair})
            if (parser.isSet(*filter))
                return refuseOnCommandLine(CommandText::tr("Die Option --%1 gilt nicht mit --%2.").arg(shownName(*filter), shownName(breaking)));
        if (!a.keyNamed(parser.value(key)))
            return refuseOnCommandLine(badValue(shownName(key), parser.value(key), keyNames(a)));
        AnalysisRequest request;
        request.seconds = parser.value(seconds);
        request.quiet = parser.isSet(quiet);
        request.json = parser.isSet(json);
        return runAnalysisOf(archive::trafficText(a, parser.value(key)), request);
    }
    if (!names.isEmpty()) {
        for (const QCommandLineOption *filter : {&key, &state, &callSign, &search, &list2017, &order})
            if (parser.isSet(*filter))
                return refuseOnCommandLine(CommandText::tr("Die Option --%1 gilt nur für die Liste, ohne NAME.").arg(shownName(*filter)));
        const archive::Entry *e = a.entryNamed(names.front());
        if (!e)
            return refuseOnCommandLine(CommandText::tr("Im Archiv gibt es keinen Funkspruch „%1“.").arg(names.front()));
        if (parser.isSet(decipher) && parser.isSet(repair))
            return refuseOnCommandLine(CommandText::tr("Bitte nur eines von --%1 und --%2 angeben.").arg(shownName(decipher), shownName(repair)));
        if (parser.isSet(decipher) || parser.isSet(repair))
            return underItsKey(a, *e, parser.isSet(repair) ? KeyedRequest::Job::Repair : KeyedRequest::Job::Decipher);
        return show(a, *e);
    }
    for (const QCommandLineOption *named : {&decipher, &repair})
        if (parser.isSet(*named))
            return refuseOnCommandLine(CommandText::tr("Die Option --%1 braucht den Namen eines Funkspruchs, etwa p176b.").arg(shownName(*named)));

    archive::Filter filter;
    if (parser.isSet(key)) {
        if (!a.keyNamed(parser.value(key)))
            return refuseOnCommandLine(badValue(shownName(key), parser.value(key), keyNames(a)));
        filter.keyName = parser.value(key);
    }
    if (parser.isSet(state)) {
        using S = archive::State;
        const auto s = chosen(parser.value(state), {{"wie-abgeschrieben", int(S::AsTranscribed)}, {"nach-reparatur", int(S::AfterRepair)},
                                                    {"teilweise", int(S::Partly)}, {"nicht-gelesen", int(S::NotRead)},
                                                    {"kein-schluessel", int(S::NoKey)}, {"as-transcribed", int(S::AsTranscribed)},
                                                    {"after-repair", int(S::AfterRepair)}, {"partly", int(S::Partly)},
                                                    {"not-read", int(S::NotRead)}, {"no-key", int(S::NoKey)}});
        if (!s)
            return refuseOnCommandLine(badValue(shownName(state), parser.value(state),
                                                CommandText::tr("wie-abgeschrieben, nach-reparatur, teilweise, nicht-gelesen, kein-schluessel")));
        filter.state = S(*s);
    }
    const auto o = chosen(parser.value(order), {{"seite", int(archive::Order::Page)}, {"datum", int(archive::Order::Date)},
                                                {"laenge", int(archive::Order::Length)}, {"page", int(archive::Order::Page)},
                                                {"date", int(archive::Order::Date)}, {"length", int(archive::Order::Length)}});
    if (!o)
        return refuseOnCommandLine(badValue(shownName(order), parser.value(order), CommandText::tr("seite, datum, laenge")));
    filter.order = archive::Order(*o);
    filter.callSign = parser.value(callSign);
    filter.inReading = parser.value(search);
    filter.list2017Only = parser.isSet(list2017);
    return list(a, filter);
}
