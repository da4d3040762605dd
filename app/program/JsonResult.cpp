#include "app/program/JsonResult.h"

#include "analysis/AnalysisModel.h"
#include "analysis/BlockOrder.h"
#include "analysis/Scoring.h"
#include "analysis/SquareSearch.h"
#include "analysis/Tuning.h"
#include "cipher/PeriodKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace jsonresult {

namespace {

QString latin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QJsonArray numbers(const std::vector<int> &values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

// The square's cells with those not known and, where given, those only guessed, by their place from 1.
QJsonObject square(const std::string &cells, const std::string &guessedAs = {})
{
    QJsonArray unknown, guessed;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == periodkeys::UnknownCell)
            unknown.append(int(i + 1));
        else if (i < guessedAs.size() && guessedAs[i] == periodkeys::UnknownCell)
            guessed.append(int(i + 1));
    }
    return {{QStringLiteral("cells"), latin1(cells)}, {QStringLiteral("unknown"), unknown}, {QStringLiteral("guessed"), guessed}};
}

QJsonObject keysOf(const Keys &keys)
{
    return {{QStringLiteral("keyLength"), int(keys.order.size())},
            {QStringLiteral("columnRanks"), numbers(periodkeys::ranksOf(keys.order))},
            {QStringLiteral("square"), square(keys.cells)}};
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

QString kindName(analysis::RepairEdit::Kind kind)
{
    switch (kind) {
    case analysis::RepairEdit::Kind::Lost:
        return QStringLiteral("lost");
    case analysis::RepairEdit::Kind::Extra:
        return QStringLiteral("extra");
    case analysis::RepairEdit::Kind::Doubled:
        break;
    }
    return QStringLiteral("doubled");
}

QString outcomeName(analysis::Outcome outcome)
{
    switch (outcome) {
    case analysis::Outcome::Found:
        return QStringLiteral("found");
    case analysis::Outcome::NotFound:
        return QStringLiteral("notFound");
    case analysis::Outcome::TimeUp:
        return QStringLiteral("timeUp");
    case analysis::Outcome::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

} // namespace

QJsonObject deciphered(const Keys &keys, const std::vector<transcription::Reading> &messages, std::optional<Language> language)
{
    QJsonObject result = keysOf(keys);
    result.insert(QStringLiteral("job"), QStringLiteral("decipher"));
    QJsonArray each;
    bool allRead = true;
    for (const transcription::Reading &m : messages) {
        // Judged in the language asked for, else in the one it reads better in.
        std::optional<analysis::Repaired> best;
        Language judged = Language::German;
        for (Language l : {Language::German, Language::English}) {
            if (language && *language != l)
                continue;
            analysis::Repaired r = analysis::readWithKey(m.symbols, keys.order, keys.cells, keys.method, l);
            if (!best || r.score > best->score)
                best = std::move(r), judged = l;
        }
        allRead = allRead && best->reads;
        each.append(QJsonObject{
            {QStringLiteral("plaintext"), latin1(periodkeys::lookUp(periodkeys::readBack(m.symbols, keys.order), keys.cells, keys.method))},
            {QStringLiteral("language"), languageCode(judged)},
            {QStringLiteral("score"), best->score},
            {QStringLiteral("line"), analysis::tuning::repairReadsScore},
            {QStringLiteral("reads"), best->reads}});
    }
    result.insert(QStringLiteral("messages"), each);
    result.insert(QStringLiteral("reads"), allRead);
    return result;
}

QJsonObject repaired(const Keys &keys, const std::vector<analysis::RepairResult> &results)
{
    QJsonObject result = keysOf(keys);
    result.insert(QStringLiteral("job"), QStringLiteral("repair"));
    QJsonArray messages;
    bool anyReads = false;
    for (const analysis::RepairResult &found : results) {
        QJsonArray readings;
        for (const analysis::Repaired &r : found.best) {
            QJsonArray edits, seconds, filled;
            for (std::size_t i = 0; i < r.filled.size(); ++i)
                if (r.filled[i])
                    filled.append(int(i + 1));
            for (const analysis::RepairEdit &e : r.edits)
                edits.append(QJsonObject{{QStringLiteral("kind"), kindName(e.kind)},
                                         {QStringLiteral("position"), int(e.position + 1)},
                                         {QStringLiteral("count"), int(e.count)}});
            for (const auto &[place, letter] : r.closeSeconds)
                seconds.append(QJsonObject{{QStringLiteral("letter"), int(place + 1)},
                                           {QStringLiteral("candidate"), QString(QChar::fromLatin1(letter))}});
            readings.append(QJsonObject{{QStringLiteral("edits"), edits},
                                        {QStringLiteral("symbols"), latin1(r.symbols)},
                                        {QStringLiteral("plaintext"), latin1(r.plaintext)},
                                        {QStringLiteral("filled"), filled},
                                        {QStringLiteral("score"), r.score},
                                        {QStringLiteral("reads"), r.reads},
                                        {QStringLiteral("partly"), r.partly},
                                        {QStringLiteral("closeSeconds"), seconds}});
        }
        const bool reads = !found.best.empty() && found.best.front().reads;
        anyReads = anyReads || reads;
        messages.append(QJsonObject{{QStringLiteral("chance"), found.chance},
                                    {QStringLiteral("line"), found.chance + analysis::tuning::repairAboveChance},
                                    {QStringLiteral("readings"), readings},
                                    {QStringLiteral("reads"), reads}});
    }
    result.insert(QStringLiteral("messages"), messages);
    result.insert(QStringLiteral("reads"), anyReads);
    return result;
}

// The messages as typed that no plaintext stands for, and why.
static QJsonArray leftOut(const analysis::Ciphertexts &read)
{
    QJsonArray left;
    for (const analysis::LeftOut &l : read.leftOut) {
        using Why = analysis::LeftOut::Why;
        const QString why = l.why == Why::OddLength ? QStringLiteral("oddLength")
            : l.why == Why::NoSymbolRead            ? QStringLiteral("noSymbolRead")
                                                    : QStringLiteral("notBelonging");
        left.append(QJsonObject{{QStringLiteral("message"), int(l.message)}, {QStringLiteral("why"), why}});
    }
    return left;
}

QJsonObject analysed(const analysis::Solution &solution, const analysis::Ciphertexts &read)
{
    const std::string fixed = solution.order.empty()
        ? std::string()
        : analysis::squareAsFixed(read.messages, read.method, solution.order, solution.square);
    QJsonArray plaintexts;
    for (const std::string &text : analysis::byMessage(solution.plaintext, read.messages))
        plaintexts.append(latin1(text));
    QJsonObject result{{QStringLiteral("job"), QStringLiteral("analyze")},
                  {QStringLiteral("outcome"), outcomeName(solution.outcome)},
                  {QStringLiteral("found"), solution.found},
                  {QStringLiteral("keyLength"), solution.width},
                  {QStringLiteral("columnRanks"), numbers(periodkeys::ranksOf(solution.order))},
                  {QStringLiteral("transpositionKeyword"), latin1(solution.keyword)},
                  // Cells no message uses are unknown; the others the language chose, a known plaintext
                  // aside: "guessed" names the cells a known plaintext did not prove.
                  {QStringLiteral("square"), square(fixed, solution.cribCells.empty() ? std::string() : [&] {
                       std::string proven = fixed;
                       for (std::size_t i = 0; i < proven.size() && i < solution.cribCells.size(); ++i)
                           if (!solution.cribCells[i])
                               proven[i] = periodkeys::UnknownCell;
                       return proven;
                   }())},
                  {QStringLiteral("language"), languageCode(solution.language)},
                  {QStringLiteral("messages"), plaintexts},
                  {QStringLiteral("score"), solution.score},
                  {QStringLiteral("line"), analysis::foundLine(analysis::lettersGiven(solution.plaintext), solution.language,
                                                               solution.languagesTried)},
                  {QStringLiteral("leftOut"), leftOut(read)}};
    // Under an even width the same text has a second key, as good as the first.
    if (!solution.order.empty() && solution.order.size() % 2 == 0)
        result.insert(QStringLiteral("mirrored"),
                      QJsonObject{{QStringLiteral("columnRanks"), numbers(periodkeys::ranksOf(analysis::blocksTurned(solution.order)))},
                                  {QStringLiteral("square"), square(analysis::squareTransposed(fixed, read.method))}});
    return result;
}

QJsonObject checked(const exercise::CodedAnswer &answer, int task)
{
    using Verdict = exercise::AnswerCheck::Verdict;
    const Verdict v = answer.check.verdict;
    return {{QStringLiteral("job"), QStringLiteral("check")},
            {QStringLiteral("task"), task},
            {QStringLiteral("verdict"), v == Verdict::Right        ? QStringLiteral("right")
                                        : v == Verdict::NearlyRight ? QStringLiteral("nearlyRight")
                                                                    : QStringLiteral("wrong")},
            {QStringLiteral("slips"), int(answer.check.slips)},
            {QStringLiteral("firstWrong"), int(answer.check.firstWrong)}};
}

void print(const QJsonObject &object)
{
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace jsonresult
