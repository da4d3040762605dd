#include "app/program/KeyedRun.h"

#include "analysis/Repair.h"
#include "app/analysis/words/AnalysisTexts.h"
#include "app/decipher/words/RepairTexts.h"
#include "app/program/CommandLine.h"
#include "app/program/JsonResult.h"
#include "app/support/FileReading.h"
#include "app/support/KeyMessages.h"
#include "app/support/Messages.h"
#include "app/support/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Grouping.h"
#include "cipher/KeywordSquare.h"
#include "cipher/PeriodKeys.h"
#include "cipher/Transcription.h"
#include "cipher/Transposition.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Columns a transposition may have here: no board limits the command line, a key of 1918 had
// at most 23.
constexpr int mostColumns = 99;

struct Keys {
    Method method = Method::Adfgvx;
    std::string cells;
    std::vector<int> order;
};

// The text of the file, or of standard input for "-"; the refusal, or empty.
QString readInput(const QString &path, QString &text)
{
    QString why;
    QByteArray bytes;
    if (path == QLatin1String("-")) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            bytes = in.read(MostTextBytes + 1);
        if (bytes.size() > MostTextBytes)
            why = CommandText::tr("Die Standardeingabe ist größer als %1.").arg(dataSize(MostTextBytes));
    } else
        bytes = readWholeFile(path, MostTextBytes, why);
    if (why.isEmpty())
        text = textOfFile(bytes, why);
    if (why.isEmpty())
        return {};
    return path == QLatin1String("-") ? messages::asSentence(why) : messages::fileNotOpened(path, why);
}

std::optional<Keys> keysOf(const KeyedRequest &request, QString &why)
{
    Keys keys;
    keys.method = request.method;
    const std::string square = toWindows1252(request.square);
    if (square.empty()) {
        why = CommandText::tr("Bitte das Quadrat mit --quadrat angeben: seine Felder Zeile für Zeile („?“ für ein unbekanntes Feld) oder ein Keyword.");
        return std::nullopt;
    }
    if (periodkeys::looksLikeTable(square, keys.method)) {
        const periodkeys::SquareTable table = periodkeys::readTable(square, keys.method);
        why = messages::tableRefusal(table, keys.method);
        keys.cells = table.cells;
    } else {
        const CleanedKeyword cleaned = cleanKeyword(square, keys.method);
        if (cleaned.text.empty())
            why = CommandText::tr("Das Keyword für das Quadrat enthält kein brauchbares Zeichen.");
        keys.cells = keyedAlphabet(cleaned.text, keys.method, request.direction).alphabet;
    }
    if (!why.isEmpty())
        return std::nullopt;
    if (!request.columns.isEmpty() && !request.keyword.isEmpty()) {
        why = CommandText::tr("Bitte genau eines von --spaltenfolge und --keyword angeben, nicht beide.");
        return std::nullopt;
    }
    if (request.columns.isEmpty() && request.keyword.isEmpty()) {
        why = CommandText::tr("Die Transposition fehlt: --spaltenfolge (Rangzahlen der Spalten) oder --keyword.");
        return std::nullopt;
    }
    if (!request.columns.isEmpty()) {
        const periodkeys::Ranks ranks = periodkeys::readRanks(toWindows1252(request.columns), mostColumns);
        why = messages::ranksRefusal(ranks, mostColumns);
        keys.order = periodkeys::readingOrder(ranks.ranks);
    } else {
        const std::string keyword = toWindows1252(request.keyword);
        if (keyword.size() > std::size_t(mostColumns))
            why = CommandText::tr("Das Transpositions-Keyword hat %n Zeichen; höchstens %1 sind möglich.", nullptr, int(keyword.size())).arg(mostColumns);
        keys.order = transposition::readingOrder(keyword);
    }
    if (!why.isEmpty())
        return std::nullopt;
    return keys;
}

// The messages of a text: separated by an empty line.
QStringList messagesOf(const QString &text)
{
    static const QRegularExpression emptyLine(QStringLiteral("\\n[ \\t\\r]*\\n"));
    QStringList found;
    for (const QString &part : text.split(emptyLine))
        if (!part.trimmed().isEmpty())
            found << part;
    return found;
}

std::optional<std::vector<transcription::Reading>> transcriptions(const QString &text, Method method, const QString &file,
                                                                  QString &why)
{
    const QStringList parts = messagesOf(blankedInvisibles(text));
    std::vector<transcription::Reading> read;
    for (const QString &part : parts) {
        read.push_back(transcription::read(toWindows1252(part), method));
        if (read.back().refusal != transcription::Refusal::None) {
            why = messages::transcriptionRefusal(read.back(), parts.size() > 1 ? read.size() : 0);
            return std::nullopt;
        }
    }
    if (read.empty()) {
        why = file == QLatin1String("-") || file.isEmpty() ? CommandText::tr("Die Standardeingabe enthält keinen Geheimtext.")
                                                          : CommandText::tr("Die Datei „%1“ enthält keinen Geheimtext.").arg(file);
        return std::nullopt;
    }
    return read;
}

// Notes on a message, on standard error: what was not read, an odd count.
void noteOn(const transcription::Reading &message, std::size_t number, std::size_t of, bool quiet)
{
    if (quiet)
        return;
    QStringList notes;
    if (const QString n = messages::transcriptionNotes(message); !n.isEmpty())
        notes << n;
    if (message.symbols.size() % 2 != 0)
        notes << messages::oddSymbolCount(message.symbols.size());
    if (notes.isEmpty())
        return;
    const QString text = notes.join(QLatin1Char(' '));
    QTextStream(stderr) << (of > 1 ? CommandText::tr("Nachricht %1: %2").arg(number).arg(text) : text) << Qt::endl;
}

jsonresult::Keys jsonKeys(const Keys &keys)
{
    return {keys.order, keys.cells, keys.method};
}

int decipher(const std::vector<transcription::Reading> &read, const Keys &keys, std::optional<Language> language, bool quiet,
             bool json)
{
    QStringList plaintexts, unread;
    for (std::size_t i = 0; i < read.size(); ++i) {
        noteOn(read[i], i + 1, read.size(), quiet);
        const std::string &symbols = read[i].symbols;
        plaintexts << fromWindows1252(periodkeys::lookUp(periodkeys::readBack(symbols, keys.order), keys.cells, keys.method));
        // A letter in English is no less a reading for being deciphered on a German desk.
        if (!analysis::readsWithKey(symbols, keys.order, keys.cells, keys.method, language))
            unread << QString::number(i + 1);
    }
    if (json)
        jsonresult::print(jsonresult::deciphered(jsonKeys(keys), read, language));
    else
        QTextStream(stdout) << plaintexts.join(QLatin1Char('\n')) << '\n';
    if (unread.isEmpty())
        return 0;
    if (quiet)
        return 1;
    QTextStream(stderr) << (read.size() == 1
                                ? CommandText::tr("Der Klartext liest sich nicht als %1: vielleicht hat der Funk Symbole verloren oder verdoppelt; --reparieren sucht die Fehlstellen.")
                                      .arg(analysisTexts::languagesName(language))
                                : CommandText::tr("Nachricht %1 liest sich nicht als %2: vielleicht hat der Funk Symbole verloren oder verdoppelt; --reparieren sucht die Fehlstellen.")
                                      .arg(unread.join(QStringLiteral(", ")), analysisTexts::languagesName(language)))
                        << Qt::endl;
    return 1;
}

int encipher(const QString &text, const Keys &keys)
{
    const std::string clean = cleanInput(toWindows1252(text), keys.method);
    if (clean.empty())
        return refuseOnCommandLine(CommandText::tr("Der Klartext enthält keinen Buchstaben."));
    const periodkeys::Substituted pairs = periodkeys::substitute(clean, keys.cells, keys.method);
    if (pairs.missing != std::string::npos)
        return refuseOnCommandLine(CommandText::tr("Das Zeichen „%1“ steht in keinem bekannten Feld des Quadrats.")
                                       .arg(QChar::fromLatin1(clean[pairs.missing])));
    QTextStream(stdout) << fromWindows1252(groupedForm(periodkeys::readOut(pairs.symbols, keys.order), 5)) << '\n';
    return 0;
}

// The readings of one message as a person reads them: the edits and verdict, the ciphertext with
// the edits marked, the plaintext and its close seconds.
void printReadings(const transcription::Reading &message, const analysis::RepairResult &result, Language language)
{
    QTextStream out(stdout);
    int place = 0;
    for (const analysis::Repaired &r : result.best) {
        out << CommandText::tr("%1. %2 (%3)").arg(++place).arg(repairtexts::editsText(r.edits), repairtexts::verdict(r, language)) << '\n'
            << "   " << fromWindows1252(analysis::markedSymbols(message.symbols, r.edits)) << '\n'
            << "   " << fromWindows1252(r.plaintext) << '\n';
        if (const QString seconds = repairtexts::closeSeconds(r); !seconds.isEmpty())
            out << "   " << seconds << '\n';
    }
}

int repair(const std::vector<transcription::Reading> &read, const Keys &keys, Language language,
           std::optional<std::size_t> announced, bool quiet, bool json)
{
    bool anyReads = false;
    std::vector<analysis::RepairResult> results;
    for (std::size_t i = 0; i < read.size(); ++i) {
        noteOn(read[i], i + 1, read.size(), quiet);
        analysis::RepairSettings settings;
        settings.language = language;
        settings.announced = announced;
        results.push_back(analysis::findRepairs(read[i], keys.order, keys.cells, keys.method, settings));
        const analysis::RepairResult &result = results.back();
        if (!json && read.size() > 1)
            QTextStream(stdout) << CommandText::tr("Nachricht %1").arg(i + 1) << '\n';
        if (!json)
            printReadings(read[i], result, language);
        const bool reads = !result.best.empty() && result.best.front().reads;
        if (!reads && !quiet)
            QTextStream(stderr) << repairtexts::noReadingFound(result, language) << Qt::endl;
        anyReads = anyReads || reads;
    }
    if (json)
        jsonresult::print(jsonresult::repaired(jsonKeys(keys), results));
    return anyReads ? 0 : 1;
}

} // namespace

int runKeyed(const KeyedRequest &request)
{
    QString why;
    const std::optional<Keys> keys = keysOf(request, why);
    if (!keys)
        return refuseOnCommandLine(why);
    QString text = request.text.value_or(QString());
    if (!request.text)
        if (const QString refusal = readInput(request.file, text); !refusal.isEmpty())
            return refuseOnCommandLine(refusal);
    if (request.job == KeyedRequest::Job::Encipher)
        return encipher(text, *keys);
    const auto read = transcriptions(text, keys->method, request.text ? QString() : request.file, why);
    if (!read)
        return refuseOnCommandLine(why);
    if (request.job == KeyedRequest::Job::Repair)
        return repair(*read, *keys, request.language.value_or(Language::German), request.announced, request.quiet, request.json);
    return decipher(*read, *keys, request.language, request.quiet, request.json);
}
