#include "app/analysis/AnalysisTexts.h"

#include <QLocale>
#include <QStringList>

namespace analysisTexts {

QString germanNumber(double value, int decimals)
{
    // A true minus sign, as in the sentences around it.
    QLocale german(QLocale::German);
    german.setNumberOptions(QLocale::OmitGroupSeparator); // 1300, not 1.300, which reads like a decimal
    return german.toString(value, 'f', decimals).replace(QLatin1Char('-'), QChar(0x2212));
}

QString start()
{
    return QStringLiteral("Geheimtexte einfügen, die unter denselben Schlüsseln verschlüsselt wurden (mehrere Nachrichten "
                          "durch eine Leerzeile getrennt), dann Schritt für Schritt vorgehen oder „Alles automatisch“ wählen.");
}

QString symbolsCounted(const analysis::Ciphertexts &read)
{
    QStringList lengths;
    for (const std::string &m : read.messages)
        lengths << QString::number(m.size());
    const bool six = read.method == Method::Adfgvx;
    return QStringLiteral("%1 Nachricht(en) mit %2 Symbolen. Es kommen %3 verschiedene Symbole vor (%4): also ein %5-Quadrat, "
                          "jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – "
                          "die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.")
        .arg(read.messages.size())
        .arg(lengths.join(QStringLiteral(", ")))
        .arg(six ? 6 : 5)
        .arg(six ? QStringLiteral("A D F G V X") : QStringLiteral("A D F G X"))
        .arg(six ? QStringLiteral("6 × 6") : QStringLiteral("5 × 5"));
}

QString ratingWidths()
{
    return QStringLiteral("Jede mögliche Schlüssellänge wird kurz ausprobiert …");
}

QString widthsRated(const std::vector<int> &likely, const std::vector<std::string> &messages)
{
    const int k = likely.front();
    QStringList heights;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const std::size_t length = messages[i].size();
        heights << QStringLiteral("Nachricht %1: %2 lange Spalten zu %3, %4 kurze zu %5")
                       .arg(i + 1)
                       .arg(length % std::size_t(k))
                       .arg(length / std::size_t(k) + 1)
                       .arg(std::size_t(k) - length % std::size_t(k))
                       .arg(length / std::size_t(k));
    }
    QStringList shown;
    for (int w : likely)
        shown << QString::number(w);
    return QStringLiteral("Für jede Länge k wurden die Spalten kurz umsortiert und die Paare gezählt; verglichen wird mit "
                          "denselben Symbolen in zufälliger Folge. Am weitesten über dem Zufall: %1 (Vielfache einer "
                          "geraden Länge erscheinen oft auch). Weiter mit k = %2. %3.")
        .arg(shown.join(QStringLiteral(", ")))
        .arg(k)
        .arg(heights.join(QStringLiteral("; ")));
}

QString searchingOrder(int width, int round)
{
    QString text = QStringLiteral("Die Spaltenfolge für k = %1 wird gesucht: Spalten werden getauscht, verschoben und umgedreht, "
                                  "solange die Paare ungleicher verteilt werden …")
                       .arg(width);
    if (round > 0)
        text += QStringLiteral(" (Runde %1: neue Startwerte, längere Suche)").arg(round + 1);
    return text;
}

QString orderFound(int width)
{
    QString text = QStringLiteral("Beste Spaltenfolge für k = %1 gefunden: die Paare sind so ungleich verteilt wie "
                                  "Buchstaben einer Sprache.")
                       .arg(width);
    if (width % 2 == 0)
        text += QStringLiteral(" Bei gerader Länge bilden je zwei Spalten einen Block: Blöcke lassen sich "
                               "vertauschen, ohne dass sich ein Paar ändert, und beide Spalten jedes Blocks "
                               "zugleich zu tauschen gibt mit gespiegeltem Quadrat denselben Text. Die Blöcke "
                               "sind darum nach ihren Nachbarn geordnet: deutsche Buchstaben folgen einander "
                               "so ungleich, wie sie vorkommen, die Paare benachbarter Blöcke also auch. "
                               "Oben in der Liste stehen die wahrscheinlichsten Anordnungen; welche stimmt, "
                               "entscheidet die Quadratsuche mit der Sprache.");
    return text;
}

QString countingPairs()
{
    return QStringLiteral("Die häufigsten Paare stehen wahrscheinlich für E, N, I, S, R … – ein erster Versuch, der den Text "
                          "unten ergibt. Einem Paar kann in der Tabelle ein Buchstabe zugewiesen werden; er bleibt dann "
                          "auch bei der Quadratsuche fest.");
}

QString searchingSquare(std::size_t candidate, std::size_t candidates, int width)
{
    QString text = QStringLiteral("Das Quadrat wird gesucht: Zuordnungen von Paaren zu Buchstaben werden getauscht, solange der "
                                  "Text mehr nach Deutsch klingt (gemessen an Folgen von vier Buchstaben) …");
    if (candidates > 1)
        text += QStringLiteral(" Spaltenfolge %1 von %2 für k = %3.").arg(candidate + 1).arg(candidates).arg(width);
    return text;
}

namespace {

QString tooShort(std::size_t letters)
{
    return QStringLiteral(" Mit %1 Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %2 Buchstaben "
                          "lässt sich fast jeder Text durch irgendein Quadrat deutsch aussehen lassen.")
        .arg(letters)
        .arg(analysis::tuning::leastLettersToJudge);
}

} // namespace

QString squareFound(bool german, std::size_t letters)
{
    if (letters < analysis::tuning::leastLettersToJudge)
        return QStringLiteral("Ob der Text Deutsch ist, lässt sich nicht sagen.") + tooShort(letters);
    return german ? QStringLiteral("Gelöst: der Klartext liest sich als Deutsch. Das Quadrat und die Spaltenfolge können an "
                                   "den Decodierer übergeben werden.")
                  : QStringLiteral("Noch kein deutscher Text. Eine andere Spaltenfolge aus der Liste, eine andere "
                                   "Schlüssellänge oder mehr Nachrichten unter denselben Schlüsseln helfen.");
}

QString derivingFromCrib()
{
    return QStringLiteral("Die Schlüssel werden aus dem bekannten Klartext abgeleitet …");
}

QString cribSolved(int width, bool german)
{
    const QString how = QStringLiteral("Ohne Suche aus dem bekannten Klartext: für jede Länge werden die Spalten in Lesefolge so "
                                       "gelegt, dass derselbe Buchstabe immer dasselbe Paar ergibt und zwei Buchstaben nie "
                                       "dasselbe. ");
    if (german)
        return how + QStringLiteral("Am besten passt eine Folge der Länge %1, und der ganze Text liest sich als Deutsch; das "
                                    "Quadrat ergibt sich aus den Paaren der bekannten Buchstaben.")
                         .arg(width);
    return how + QStringLiteral("Am besten passt eine Folge der Länge %1, aber der Text liest sich nicht als Deutsch: nicht "
                                "gefunden, gezeigt ist der beste Versuch. Stimmt der bekannte Klartext mit dem Anfang der "
                                "ersten Nachricht überein?")
                     .arg(width);
}

QString noOrderFitsCrib()
{
    return QStringLiteral("Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext. Stimmt er mit dem Anfang der "
                          "ersten Nachricht überein?");
}

QString cribTooShort(std::size_t letters, std::size_t needed, int widest)
{
    return QStringLiteral("Der bekannte Klartext hat %1 Buchstaben. Um bei bis zu %2 Spalten eine einzige Spaltenfolge "
                          "festzulegen, braucht er mindestens %3 (zwei volle Zeilen der Matrix).")
        .arg(letters)
        .arg(widest)
        .arg(needed);
}

QString columnMoved(int place, int to, double before, double after)
{
    return QStringLiteral("Die %1. gelesene Spalte steht jetzt an Stelle %2. Paarbewertung vorher %3, jetzt %4: je höher, "
                          "desto ungleicher die Paare, desto eher stehen die Spalten richtig.")
        .arg(place + 1)
        .arg(to + 1)
        .arg(germanNumber(before, 1), germanNumber(after, 1));
}

QString ended(analysis::Outcome outcome, bool hasAttempt, double seconds, std::size_t letters)
{
    const QString attempt = hasAttempt ? QStringLiteral(" Gezeigt ist der beste Versuch bis dahin; er liest sich nicht als Deutsch.")
                                       : QString();
    switch (outcome) {
    case analysis::Outcome::Found:
        return QStringLiteral("Gelöst: der Klartext liest sich als Deutsch. Das Quadrat und die Spaltenfolge können an "
                              "den Decodierer übergeben werden.");
    case analysis::Outcome::NotFound:
        if (letters < analysis::tuning::leastLettersToJudge)
            return QStringLiteral("Nicht gefunden.") + tooShort(letters) + QStringLiteral(" Gezeigt ist der beste Versuch.");
        return QStringLiteral("Nicht gefunden: alle Versuche sind gemacht, kein Schlüssel ergab deutschen Text.") + attempt
            + QStringLiteral(" Mehr Nachrichten unter denselben Schlüsseln, ein bekannter Klartext oder eine Schlüssellänge "
                             "von Hand helfen.");
    case analysis::Outcome::Stopped:
        return QStringLiteral("Abgebrochen.") + attempt;
    case analysis::Outcome::TimeUp:
        return QStringLiteral("Die Zeit ist abgelaufen (%1 s), bevor ein Schlüssel deutschen Text ergab.").arg(germanNumber(seconds, 0))
            + attempt + QStringLiteral(" Mehr Zeit oder mehr Nachrichten helfen.");
    }
    return {};
}

QString germanSentence(double score, bool german)
{
    const QString value = germanNumber(score, 2);
    if (german)
        return QStringLiteral("%1: liest sich wie deutscher Text (Deutsch um −4,2, Buchstabensalat um −7)").arg(value);
    return QStringLiteral("%1: noch kein Deutsch (Deutsch um −4,2, Buchstabensalat um −7)").arg(value);
}

QString pairSentence(double score, double chance)
{
    return QStringLiteral("Paarbewertung %1, Zufall %2: je weiter darüber, desto eher stehen die Spalten richtig")
        .arg(germanNumber(score, 0), germanNumber(chance, 0));
}

QString orderNumbers(const std::vector<int> &order)
{
    QStringList columns;
    for (int c : order)
        columns << QString::number(c + 1);
    return columns.join(QLatin1Char(' '));
}

QString orderListItem(const std::vector<int> &order, double pairs, bool blocks, double follow)
{
    QString item = QStringLiteral("%1   (Paarbewertung %2").arg(orderNumbers(order), germanNumber(pairs, 1));
    if (blocks)
        item += QStringLiteral(", Nachbarn %1").arg(germanNumber(follow, 1));
    return item + QLatin1Char(')');
}

QString solutionText(const analysis::Solution &solution)
{
    QString text;
    if (!solution.found)
        text += QStringLiteral("Bester Versuch (nicht gefunden, liest sich nicht als Deutsch)\n");
    text += QStringLiteral("Schlüssellänge: %1\n").arg(solution.width)
        + QStringLiteral("Spaltenfolge: %1\n").arg(orderNumbers(solution.order))
        + QStringLiteral("Transpositions-Keyword: %1\n").arg(QString::fromLatin1(solution.keyword.c_str()))
        + QStringLiteral("Quadrat: %1\n").arg(QString::fromLatin1(solution.square.c_str()))
        + QStringLiteral("Klartext: %1\n").arg(QString::fromLatin1(solution.plaintext.c_str()))
        + QStringLiteral("Bewertung: %1\n").arg(germanNumber(solution.score, 2));
    return text;
}

} // namespace analysisTexts
