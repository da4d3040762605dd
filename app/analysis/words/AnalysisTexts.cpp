#include "app/analysis/words/AnalysisTexts.h"

#include "analysis/AnalysisModel.h"
#include "analysis/BlockOrder.h"
#include "analysis/Scoring.h"
#include "analysis/SquareSearch.h"
#include "cipher/PeriodKeys.h"
#include "app/support/Language.h"
#include <QStringList>

#include <algorithm>
#include <QCoreApplication>

namespace {

struct AnalysisText {
    Q_DECLARE_TR_FUNCTIONS(AnalysisTexts)
};

} // namespace

namespace analysisTexts {

namespace {

// Whole sentences, each translated alone, in one paragraph; empty ones left out.
QString sentences(const QStringList &each)
{
    QStringList kept = each;
    kept.removeAll(QString());
    return kept.join(QLatin1Char(' '));
}

QString symbols(int n)
{
    return AnalysisText::tr("%n Symbolen", nullptr, n);
}

} // namespace

QString shownNumber(double value, int decimals)
{
    // A true minus sign, as in the sentences around it.
    return language::locale().toString(value, 'f', decimals).replace(QLatin1Char('-'), QChar(0x2212));
}

QString start()
{
    return AnalysisText::tr("Geheimtexte einfügen, die unter denselben Schlüsseln verschlüsselt wurden (mehrere Nachrichten "
                          "durch eine Leerzeile getrennt), dann Schritt für Schritt vorgehen oder „Alles automatisch“ wählen.");
}

QString symbolsCounted(const analysis::Ciphertexts &read)
{
    QStringList lengths;
    std::size_t unread = 0;
    for (const std::string &m : read.messages) {
        lengths << QString::number(m.size());
        unread += std::size_t(std::count(m.begin(), m.end(), '?'));
    }
    const bool six = read.method == Method::Adfgvx;
    return AnalysisText::tr("%n Nachrichten mit %1 Symbolen. Es kommen %2 verschiedene Symbole vor (%3): also ein %4-Quadrat, "
                            "jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – "
                            "die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.",
                            nullptr, int(read.messages.size()))
        .arg(lengths.join(QStringLiteral(", ")))
        .arg(six ? 6 : 5)
        .arg(six ? QStringLiteral("A D F G V X") : QStringLiteral("A D F G X"))
        .arg(six ? QStringLiteral("6 × 6") : QStringLiteral("5 × 5"))
        + (unread == 0 ? QString()
                       : QLatin1Char(' ')
                   + AnalysisText::tr("%n Symbole sind unlesbar: sie zählen als unbekannt, ihre Buchstaben als Lücken.", nullptr,
                                      int(unread)));
}

QString ratingWidths()
{
    return AnalysisText::tr("Jede mögliche Schlüssellänge wird kurz ausprobiert …");
}

QString widthsRated(const std::vector<int> &likely, const std::vector<std::string> &messages)
{
    const int k = likely.front();
    QStringList heights;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const int length = int(messages[i].size());
        const int longColumns = length % k, shortHeight = length / k;
        heights << (longColumns == 0
                        ? AnalysisText::tr("Nachricht %1: alle %n Spalten zu %2", nullptr, k).arg(i + 1).arg(symbols(shortHeight))
                        : AnalysisText::tr("Nachricht %1: %2 zu %3, %4 zu %5")
                              .arg(i + 1)
                              .arg(AnalysisText::tr("%n lange Spalten", nullptr, longColumns), symbols(shortHeight + 1),
                                   AnalysisText::tr("%n kurze", nullptr, k - longColumns), symbols(shortHeight)));
    }
    QStringList shown;
    for (int w : likely)
        shown << QString::number(w);
    return AnalysisText::tr("Für jede Länge k wurden die Spalten kurz umsortiert und die Paare gezählt; verglichen wird mit "
                          "denselben Symbolen in zufälliger Folge. Am weitesten über dem Zufall: %1 (Vielfache einer "
                          "geraden Länge erscheinen oft auch). Weiter mit k = %2. %3.")
        .arg(shown.join(QStringLiteral(", ")))
        .arg(k)
        .arg(heights.join(QStringLiteral("; ")));
}

QString searchingOrder(int width, int round)
{
    QString text = AnalysisText::tr("Die Spaltenfolge für k = %1 wird gesucht: Spalten werden getauscht, verschoben und umgedreht, "
                                  "solange die Paare ungleicher verteilt werden …")
                       .arg(width);
    if (round > 0)
        text = AnalysisText::tr("Runde %1: neue Startwerte, längere Suche. %2").arg(round + 1).arg(text);
    return text;
}

QString orderFound(int width)
{
    QString text = AnalysisText::tr("Beste Spaltenfolge für k = %1 gefunden: die Paare sind so ungleich verteilt wie "
                                  "Buchstaben einer Sprache.")
                       .arg(width);
    if (width % 2 == 0)
        text += QLatin1Char(' ') + AnalysisText::tr("Bei gerader Länge bilden je zwei Spalten einen Block: Blöcke lassen sich "
                               "vertauschen, ohne dass sich ein Paar ändert, und beide Spalten jedes Blocks "
                               "zugleich zu tauschen gibt mit gespiegeltem Quadrat denselben Text. Die Blöcke "
                               "sind darum nach ihren Nachbarn geordnet: die Buchstaben einer Sprache folgen einander "
                               "so ungleich, wie sie vorkommen, die Paare benachbarter Blöcke also auch. "
                               "Oben in der Liste stehen die wahrscheinlichsten Anordnungen; welche stimmt, "
                               "entscheidet die Quadratsuche mit der Sprache.");
    return text;
}

QString countingPairs(Language language)
{
    return AnalysisText::tr("Die häufigsten Paare stehen wahrscheinlich für %1 … (%2) – ein erster Versuch, der den Text "
                            "unten ergibt. Einem Paar kann in der Tabelle ein Buchstabe zugewiesen werden; er bleibt dann "
                            "auch bei der Quadratsuche fest.")
        .arg(language == Language::English ? QStringLiteral("E, T, A, O, I") : QStringLiteral("E, N, I, S, R"),
             languageName(language));
}

QString searchingSquare(std::size_t candidate, std::size_t candidates, int width, std::optional<Language> language)
{
    QString text = AnalysisText::tr("Das Quadrat wird gesucht: Zuordnungen von Paaren zu Buchstaben werden getauscht, solange der "
                                    "Text mehr nach %1 klingt (gemessen an Folgen von vier Buchstaben) …")
                       .arg(languagesName(language));
    if (candidates > 1)
        text += QLatin1Char(' ') + AnalysisText::tr("Spaltenfolge %1 von %2 für k = %3.").arg(candidate + 1).arg(candidates).arg(width);
    return text;
}

namespace {

QString tooShort(std::size_t letters)
{
    return AnalysisText::tr("Mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %1 Buchstaben "
                            "lässt sich fast jeder Text durch irgendein Quadrat wie eine Sprache aussehen lassen.",
                            nullptr, int(letters))
        .arg(analysis::tuning::leastLettersToJudge);
}

} // namespace

QString squareFound(bool reads, std::size_t letters, Language language)
{
    if (letters < analysis::tuning::leastLettersToJudge)
        return sentences({AnalysisText::tr("Ob der Text %1 ist, lässt sich nicht sagen.").arg(languageName(language)), tooShort(letters)});
    return reads ? AnalysisText::tr("Gelöst: der Klartext liest sich als %1. Das Quadrat und die Spaltenfolge können an "
                                    "den Decodierer übergeben werden.")
                       .arg(languageName(language))
                 : AnalysisText::tr("Noch kein Text, der sich als %1 liest. Eine andere Spaltenfolge aus der Liste, eine andere "
                                    "Schlüssellänge oder mehr Nachrichten unter denselben Schlüsseln helfen.")
                       .arg(languageName(language));
}

QString derivingFromCrib()
{
    return AnalysisText::tr("Die Schlüssel werden aus dem bekannten Klartext abgeleitet …");
}

namespace {

// Whether the known plaintext proves the order, and how many cells; or how many orders it leaves.
QString cribProof(const analysis::Solution &solution)
{
    const auto proven = std::size_t(std::count(solution.cribCells.begin(), solution.cribCells.end(), true));
    const std::size_t guessed = solution.cribCells.size() - proven;
    if (solution.cribOrders == 1)
        return AnalysisText::tr("Genau eine Spaltenfolge passt zum bekannten Klartext, eine der Länge %2: sie ist bewiesen, "
                                "ebenso %n Zellen des Quadrats, die seine Buchstaben erreichen. Die übrigen %1 sind nach der "
                                "Sprache geschätzt; was im Klartext aus ihnen kommt, ist grau unterstrichen.",
                                nullptr, int(proven))
            .arg(guessed)
            .arg(solution.width);
    return AnalysisText::tr("Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die, deren ganzer Text am meisten "
                            "nach %1 klingt. Bewiesen ist damit keine; ein längerer bekannter Klartext entscheidet.",
                            nullptr, int(solution.cribOrders))
        .arg(languageName(solution.language));
}

} // namespace

QString cribCellCounts(const analysis::Solution &solution)
{
    const auto proven = std::size_t(std::count(solution.cribCells.begin(), solution.cribCells.end(), true));
    return AnalysisText::tr("%n Zellen aus dem bekannten Klartext, %1 geschätzt", nullptr, int(proven))
        .arg(solution.cribCells.size() - proven);
}

QString cribSolved(const analysis::Solution &solution)
{
    const QString how = AnalysisText::tr("Ohne Suche aus dem bekannten Klartext: für jede Länge werden die Spalten in Lesefolge so "
                                         "gelegt, dass derselbe Buchstabe immer dasselbe Paar ergibt und zwei Buchstaben nie "
                                         "dasselbe.");
    const int width = solution.width;
    const Language language = solution.language;
    if (solution.cribOrders == 1)
        return how + QLatin1Char(' ') + cribProof(solution);
    if (solution.found)
        return how + QLatin1Char(' ') + AnalysisText::tr("Am besten passt eine Folge der Länge %1, und der ganze Text liest sich als %2; das "
                                      "Quadrat ergibt sich aus den Paaren der bekannten Buchstaben.")
                         .arg(width)
                         .arg(languageName(language))
            + QLatin1Char(' ') + cribProof(solution);
    return how + QLatin1Char(' ') + AnalysisText::tr("Am besten passt eine Folge der Länge %1, aber der Text liest sich nicht als %2: nicht "
                                  "gefunden, gezeigt ist der beste Versuch. Stimmt der bekannte Klartext mit dem Anfang der "
                                  "ersten Nachricht überein?")
                     .arg(width)
                     .arg(languageName(language))
        + QLatin1Char(' ') + cribProof(solution);
}

QString noOrderFitsCrib()
{
    return AnalysisText::tr("Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext. Stimmt er mit dem Anfang der "
                          "ersten Nachricht überein?");
}

QString cribTooShort(std::size_t letters, std::size_t needed, int widest)
{
    return sentences({AnalysisText::tr("Der bekannte Klartext hat %n Buchstaben.", nullptr, int(letters)),
                      AnalysisText::tr("Um bei bis zu %1 Spalten eine einzige Spaltenfolge festzulegen, braucht er mindestens "
                                       "%2 (zwei volle Zeilen der Matrix).")
                          .arg(widest)
                          .arg(needed)});
}

QString columnMoved(int place, int to, double before, double after)
{
    return AnalysisText::tr("Die %1. gelesene Spalte steht jetzt an Stelle %2. Paarbewertung vorher %3, jetzt %4: je höher, "
                          "desto ungleicher die Paare, desto eher stehen die Spalten richtig.")
        .arg(place + 1)
        .arg(to + 1)
        .arg(shownNumber(before, 1), shownNumber(after, 1));
}

QString ended(analysis::Outcome outcome, bool hasAttempt, double seconds, std::size_t letters, Language found,
              std::optional<Language> asked, bool attemptReads)
{
    // A reading near the line waits for the other likely lengths before it is taken; a run cut
    // short before that has a reading, just not a confirmed one.
    const bool unconfirmed = hasAttempt && attemptReads
        && (outcome == analysis::Outcome::TimeUp || outcome == analysis::Outcome::Stopped);
    const QString attempt = !hasAttempt ? QString()
        : unconfirmed
        ? AnalysisText::tr("Gezeigt ist der beste Versuch bis dahin; er liest sich als %1, ist aber noch nicht gegen die "
                           "übrigen wahrscheinlichen Schlüssellängen geprüft.")
              .arg(languageName(found))
        : AnalysisText::tr("Gezeigt ist der beste Versuch bis dahin; er liest sich nicht als %1.").arg(languagesName(asked));
    switch (outcome) {
    case analysis::Outcome::Found:
        return AnalysisText::tr("Gelöst: der Klartext liest sich als %1. Das Quadrat und die Spaltenfolge können an "
                                "den Decodierer übergeben werden.")
            .arg(languageName(found));
    case analysis::Outcome::NotFound:
        if (letters < analysis::tuning::leastLettersToJudge)
            return sentences({AnalysisText::tr("Nicht gefunden."), tooShort(letters), AnalysisText::tr("Gezeigt ist der beste Versuch.")});
        return sentences({AnalysisText::tr("Nicht gefunden: alle Versuche sind gemacht, kein Schlüssel ergab einen Text, der "
                                           "sich als %1 liest.")
                              .arg(languagesName(asked)),
                          attempt,
                          AnalysisText::tr("Mehr Nachrichten unter denselben Schlüsseln, ein bekannter Klartext oder eine "
                                           "Schlüssellänge von Hand helfen.")});
    case analysis::Outcome::Stopped:
        return sentences({AnalysisText::tr("Abgebrochen."), attempt});
    case analysis::Outcome::TimeUp:
        if (unconfirmed)
            return sentences({AnalysisText::tr("Die Zeit ist abgelaufen (%1 s), bevor der beste Versuch bestätigt war.")
                                  .arg(shownNumber(seconds, 0)),
                              attempt, AnalysisText::tr("Mehr Zeit oder mehr Nachrichten helfen.")});
        return sentences({AnalysisText::tr("Die Zeit ist abgelaufen (%1 s), bevor ein Schlüssel einen Text ergab, der sich als "
                                           "%2 liest.")
                              .arg(shownNumber(seconds, 0), languagesName(asked)),
                          attempt, AnalysisText::tr("Mehr Zeit oder mehr Nachrichten helfen.")});
    }
    return {};
}

QString readingSentence(double score, bool reads, Language language, double line, std::size_t letters)
{
    const QString value = shownNumber(score, 2);
    const int n = int(letters);
    if (letters < analysis::tuning::leastLettersToJudge)
        return AnalysisText::tr("%1: mit %n Buchstaben nicht zu beurteilen", nullptr, n).arg(value);
    if (reads)
        return AnalysisText::tr("%1: liest sich wie %2 (ab %3 bei %n Buchstaben)", nullptr, n)
            .arg(value, languageName(language), shownNumber(line, 2));
    return AnalysisText::tr("%1: noch kein %2 (erst ab %3 bei %n Buchstaben)", nullptr, n)
        .arg(value, languageName(language), shownNumber(line, 2));
}

QString pairSentence(double score, double chance)
{
    return AnalysisText::tr("Paarbewertung %1, Zufall %2: je weiter darüber, desto eher stehen die Spalten richtig")
        .arg(shownNumber(score, 0), shownNumber(chance, 0));
}

QString columnRanks(const std::vector<int> &order)
{
    return QString::fromStdString(periodkeys::ranksText(periodkeys::ranksOf(order)));
}

QString orderListItem(const std::vector<int> &order, double pairs, bool blocks, double follow)
{
    if (blocks)
        return AnalysisText::tr("%1   (Paarbewertung %2, Nachbarn %3)")
            .arg(columnRanks(order), shownNumber(pairs, 1), shownNumber(follow, 1));
    return AnalysisText::tr("%1   (Paarbewertung %2)").arg(columnRanks(order), shownNumber(pairs, 1));
}

namespace {

// With a known plaintext: what it proved, the square's cells it reached (a guessed cell as "·")
// and how many were guessed.
QString cribLines(const analysis::Solution &solution)
{
    if (solution.cribCells.empty())
        return {};
    QString reached = QString::fromLatin1(solution.square.c_str());
    for (std::size_t c = 0; c < solution.cribCells.size() && c < std::size_t(reached.size()); ++c)
        if (!solution.cribCells[c])
            reached[qsizetype(c)] = QChar(0x00B7);
    const QString proof = solution.cribOrders == 1
        ? AnalysisText::tr("Bewiesen: die Spaltenfolge (der bekannte Klartext passt zu keiner anderen) und die Zellen aus dem "
                           "bekannten Klartext\n")
        : AnalysisText::tr("Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die beste\n", nullptr,
                           int(solution.cribOrders));
    return AnalysisText::tr("Aus dem bekannten Klartext: %1\n").arg(reached) + cribCellCounts(solution) + QLatin1Char('\n') + proof;
}

QString scoreLine(const analysis::Solution &solution)
{
    const std::size_t letters = analysis::lettersGiven(solution.plaintext);
    const QString score = shownNumber(solution.score, 2);
    if (solution.cribOrders == 1) // found by proof, not by how it reads
        return AnalysisText::tr("Bewertung: %1\n").arg(score);
    if (letters < analysis::tuning::leastLettersToJudge)
        return AnalysisText::tr("Bewertung: %1 (mit %n Buchstaben nicht zu beurteilen)\n", nullptr, int(letters)).arg(score);
    const double line = analysis::foundLine(letters, solution.language, solution.languagesTried);
    return AnalysisText::tr("Bewertung: %1 (gefunden ab %2 bei %n Buchstaben)\n", nullptr, int(letters)).arg(score, shownNumber(line, 2));
}

} // namespace

bool readsUnconfirmed(const analysis::Solution &solution)
{
    return !solution.found && (solution.outcome == analysis::Outcome::TimeUp || solution.outcome == analysis::Outcome::Stopped)
        && analysis::readsAs(solution.score, analysis::lettersGiven(solution.plaintext), solution.language, solution.languagesTried);
}

QString boardTitle(std::size_t rows, std::size_t shown)
{
    if (rows <= shown)
        return AnalysisText::tr("Transpositions-Matrix der ersten Nachricht");
    return AnalysisText::tr("Transpositions-Matrix der ersten Nachricht: ihre ersten %1 von %n Zeilen", nullptr, int(rows)).arg(shown);
}

QString plaintextLines(const std::string &plaintext, const std::vector<std::string> &messages)
{
    QStringList lines;
    for (const std::string &text : analysis::byMessage(plaintext, messages))
        lines << QString::fromLatin1(text.c_str());
    return lines.join(QLatin1Char('\n'));
}

QString guessedCells(std::size_t cells)
{
    if (cells == 0)
        return AnalysisText::tr("Jede Zelle des Quadrats ist durch die Nachrichten festgelegt.");
    return AnalysisText::tr("„?“: %n Zellen benutzt keine Nachricht; ihre Buchstaben wären nur geraten.", nullptr, int(cells));
}

QString secondKey(const std::vector<int> &order, const std::string &square, Method method)
{
    if (order.empty() || order.size() % 2 != 0)
        return {};
    return AnalysisText::tr("Ebenso gut: Spaltenfolge %1 mit Quadrat %2 (bei gerader Länge ergeben die beiden Spalten jedes "
                            "Blocks vertauscht und das Quadrat an seiner Diagonale gespiegelt denselben Klartext).")
        .arg(columnRanks(analysis::blocksTurned(order)), QString::fromLatin1(analysis::squareTransposed(square, method).c_str()));
}

QString solutionText(const analysis::Solution &solution, const analysis::Ciphertexts &read)
{
    const std::vector<std::string> &messages = read.messages;
    const std::string fixed = analysis::squareAsFixed(messages, read.method, solution.order, solution.square);
    const auto guessed = std::size_t(std::count(fixed.begin(), fixed.end(), '?'));
    const std::vector<std::string> texts = analysis::byMessage(solution.plaintext, messages);
    QString plaintext;
    if (texts.size() == 1)
        plaintext = AnalysisText::tr("Klartext: %1\n").arg(QString::fromLatin1(texts.front().c_str()));
    for (std::size_t m = 0; texts.size() > 1 && m < texts.size(); ++m)
        plaintext += AnalysisText::tr("Klartext der Nachricht %1: %2\n") // numbered as typed, the ones left out skipped
                         .arg(m < read.numbers.size() ? read.numbers[m] : m + 1)
                         .arg(QString::fromLatin1(texts[m].c_str()));
    QString second = secondKey(solution.order, fixed, read.method);
    if (!second.isEmpty())
        second += QLatin1Char('\n');
    QString text;
    if (!solution.found && readsUnconfirmed(solution))
        text += AnalysisText::tr("Bester Versuch (liest sich als %1, aber noch nicht gegen die übrigen wahrscheinlichen "
                                 "Schlüssellängen geprüft)\n")
                    .arg(languageName(solution.language));
    else if (!solution.found)
        text += AnalysisText::tr("Bester Versuch (nicht gefunden, liest sich nicht als %1)\n").arg(languageName(solution.language));
    text += AnalysisText::tr("Schlüssellänge: %1\n").arg(solution.width)
        + AnalysisText::tr("Spaltenfolge: %1\n").arg(columnRanks(solution.order))
        + AnalysisText::tr("Transpositions-Keyword: %1\n").arg(QString::fromLatin1(solution.keyword.c_str()))
        + AnalysisText::tr("Quadrat: %1\n").arg(QString::fromLatin1(fixed.c_str()))
        + (guessed > 0 ? guessedCells(guessed) + QLatin1Char('\n') : QString())
        + second
        + cribLines(solution)
        + plaintext
        + AnalysisText::tr("Sprache: %1\n").arg(languageName(solution.language))
        + scoreLine(solution);
    return text;
}

} // namespace analysisTexts
