#include "app/decipher/StepTexts.h"

#include "app/support/Messages.h"

#include <QStringList>

#include <algorithm>
#include <QCoreApplication>

namespace {

struct StepText {
    Q_DECLARE_TR_FUNCTIONS(StepTexts)
};

} // namespace

namespace steptexts {

namespace {

QString quoted(const QString &text)
{
    return StepText::tr("„%1“").arg(text);
}

// How a key character that cannot be seen is called; empty for one that can.
QString unseen(QChar c)
{
    if (c == u' ')
        return StepText::tr("ein Leerzeichen");
    if (c == u'\t')
        return StepText::tr("ein Tabulator");
    if (c == u'\n' || c == u'\r')
        return StepText::tr("ein Zeilenumbruch");
    if (c.isSpace() || !c.isPrint())
        return StepText::tr("das unsichtbare Zeichen %1").arg(messages::characterName(QString(c)));
    return {};
}

QString symbolCount(std::size_t n)
{
    return StepText::tr("%n Symbole", nullptr, int(n));
}

QString characterCount(std::size_t n)
{
    return StepText::tr("%n Zeichen", nullptr, int(n));
}

QString columnCount(int n)
{
    return StepText::tr("%n Spalten", nullptr, n);
}

// "3 Spalten erhalten 12 Symbole"
QString columnsGet(int columns, int height)
{
    return StepText::tr("%n Spalten erhalten %1", nullptr, columns).arg(symbolCount(std::size_t(height)));
}

} // namespace

QString introduction()
{
    return StepText::tr("Der Geheimtext wird in sechs Schritten zurückverwandelt: 1. Geheimtext prüfen, 2. Matrix "
                          "generieren, 3. Spalten bestimmen, 4. die Spalten einsetzen (einzeln oder alle), 5. "
                          "zeilenweise auslesen, 6. Paare übersetzen.");
}

QString checked(std::size_t symbols)
{
    return StepText::tr("Schritt 1: Der Geheimtext hat %1, also %2 Klartext.").arg(symbolCount(symbols), characterCount(symbols / 2));
}

QString square(const QString &keywordPart, const QString &restPart)
{
    return StepText::tr("Schritt 2: Das Quadrat beginnt mit den Keyword-Zeichen %1 (gelb auf blau), dann folgt das "
                          "übrige Alphabet %2 (weiß auf grün), wie beim Verschlüsseln.")
        .arg(quoted(keywordPart), quoted(restPart));
}

QString squareTable(std::size_t unknownCells)
{
    if (unknownCells == 0)
        return StepText::tr("Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918: zufällig gefüllt, "
                            "nicht aus einem Keyword.");
    return StepText::tr("Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918; %n Felder sind "
                        "nicht bekannt, ihre Buchstaben erscheinen als „?“.",
                        nullptr, int(unknownCells));
}

QString columns(const QString &keyword, const decipher::ColumnPlan &plan, std::size_t symbols, bool ranks)
{
    const auto &heights = plan.heights;
    const int tall = *std::max_element(heights.begin(), heights.end());
    const auto tallCount = std::count(heights.begin(), heights.end(), tall);
    const int width = int(heights.size());
    QString split;
    if (width == 1)
        split = StepText::tr("Schritt 3: %1 unter einer Spalte, die alle erhält.").arg(symbolCount(symbols));
    else if (tallCount == width)
        split = StepText::tr("Schritt 3: %1 unter %n Spalten, die alle %2 erhalten.", nullptr, width)
                    .arg(symbolCount(symbols), symbolCount(std::size_t(tall)));
    else
        // Each count in a phrase of its own that agrees with it; "die ersten 1 Spalte" would not.
        split = StepText::tr("Schritt 3: %1 unter %2: %3 (die ersten), %4 (die übrigen).")
                    .arg(symbolCount(symbols), columnCount(width), columnsGet(int(tallCount), tall),
                         columnsGet(width - int(tallCount), tall - 1));
    QString text = split + QLatin1Char(' ')
        + (ranks ? StepText::tr("Über jeder Spalte steht ihr Rang: in dieser Folge werden die Spalten gefüllt.")
                 : StepText::tr("Die Zahlen über den Spalten geben die Lesefolge an (nach den Keyword-Zeichen geordnet)."));
    QStringList unseenHeads;
    for (qsizetype i = 0; i < keyword.size() && !ranks; ++i)
        if (const QString name = unseen(keyword[i]); !name.isEmpty())
            unseenHeads << StepText::tr("Spalte %1: %2").arg(i + 1).arg(name);
    if (!unseenHeads.isEmpty())
        text += QLatin1Char(' ')
            + StepText::tr("Das Keyword enthält Zeichen, die man nicht sieht; jedes steht über einer eigenen Spalte (%1).")
                  .arg(unseenHeads.join(QStringLiteral("; ")));
    return text;
}

QString column(int column, const QString &keyCharacter, std::size_t place, const QString &symbols)
{
    const int count = int(symbols.size());
    const QString which = place == 0 ? StepText::tr("die ersten %n Symbole", nullptr, count)
                                     : StepText::tr("die nächsten %n Symbole", nullptr, count);
    const QString unseenName = keyCharacter.isEmpty() ? QString() : unseen(keyCharacter.front());
    const QString key = unseenName.isEmpty()
        ? quoted(keyCharacter)
        : QStringLiteral("%1 (%2)").arg(messages::characterName(keyCharacter), unseenName);
    return StepText::tr("Schritt 4: Spalte %1 mit dem Keyword-Zeichen %2 ist die %3. in der Lesefolge und erhält %4 "
                          "des Geheimtextes: %5.")
        .arg(column + 1)
        .arg(key)
        .arg(place + 1)
        .arg(which, symbols);
}

QString notReading()
{
    return StepText::tr("Der Klartext liest sich weder als Deutsch noch als Englisch: vielleicht hat der Funk Symbole "
                        "verloren oder verdoppelt. „Fehlstellen suchen“ probiert, wo.");
}

QString allColumns(std::size_t columns)
{
    return StepText::tr("Schritt 4: Alle %n Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem "
                        "Teil des Geheimtextes von oben nach unten.",
                        nullptr, int(columns));
}

QString rows(std::size_t pairs)
{
    return StepText::tr("Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den "
                        "Symboltext: %n Paare aus Zeilen- und Spaltenbuchstabe.",
                        nullptr, int(pairs));
}

QString pairs(std::size_t characters, Method method)
{
    return method == Method::Adfgx
        ? StepText::tr("Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Klartext, in der "
                       "bereinigten Form des Quadrats (Umlaute ausgeschrieben, Ziffern als Zahlwörter, I auch für J).")
              .arg(characterCount(characters))
        : StepText::tr("Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Klartext, in der "
                       "bereinigten Form des Quadrats (Umlaute ausgeschrieben).")
              .arg(characterCount(characters));
}

} // namespace steptexts
