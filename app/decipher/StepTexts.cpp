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
        return StepText::tr("das unsichtbare Zeichen ") + messages::characterName(QString(c));
    return {};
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
    return StepText::tr("Schritt 1: Der Geheimtext hat %1 Symbole, also %2 Zeichen Klartext.")
        .arg(symbols)
        .arg(symbols / 2);
}

QString square(const QString &keywordPart, const QString &restPart)
{
    return StepText::tr("Schritt 2: Das Quadrat beginnt mit den Keyword-Zeichen %1 (gelb auf blau), dann folgt das "
                          "übrige Alphabet %2 (weiß auf grün), wie beim Verschlüsseln.")
        .arg(quoted(keywordPart), quoted(restPart));
}

QString columns(const QString &keyword, const decipher::ColumnPlan &plan, std::size_t symbols)
{
    const auto &heights = plan.heights;
    const int tall = *std::max_element(heights.begin(), heights.end());
    const auto tallCount = std::count(heights.begin(), heights.end(), tall);
    const auto symbolCount = [](int n) { return n == 1 ? StepText::tr("1 Symbol") : StepText::tr("%1 Symbole").arg(n); };
    const auto columnsGet = [&](qsizetype n, int height) {
        return n == 1 ? StepText::tr("1 Spalte erhält %1").arg(symbolCount(height))
                      : StepText::tr("%1 Spalten erhalten %2").arg(n).arg(symbolCount(height));
    };
    QString split;
    if (heights.size() == 1)
        split = StepText::tr("die eine Spalte erhält alle");
    else if (std::size_t(tallCount) == heights.size())
        split = StepText::tr("alle ") + columnsGet(tallCount, tall);
    else
        split = StepText::tr("die ersten %1, die übrigen %2")
                    .arg(columnsGet(tallCount, tall), columnsGet(qsizetype(heights.size()) - tallCount, tall - 1));
    QString text = StepText::tr("Schritt 3: %1 Symbole unter %2: %3. Die Zahlen über den Spalten geben die Lesefolge "
                                  "an (nach den Keyword-Zeichen geordnet).")
                       .arg(symbols)
                       .arg(heights.size() == 1 ? StepText::tr("1 Spalte") : StepText::tr("%1 Spalten").arg(heights.size()))
                       .arg(split);
    QStringList unseenHeads;
    for (qsizetype i = 0; i < keyword.size(); ++i)
        if (const QString name = unseen(keyword[i]); !name.isEmpty())
            unseenHeads << StepText::tr("Spalte %1: %2").arg(i + 1).arg(name);
    if (!unseenHeads.isEmpty())
        text += StepText::tr(" Das Keyword enthält Zeichen, die man nicht sieht; jedes steht über einer eigenen "
                               "Spalte (%1).")
                    .arg(unseenHeads.join(QStringLiteral("; ")));
    return text;
}

QString column(int column, const QString &keyCharacter, std::size_t place, const QString &symbols)
{
    const QString which = place == 0 ? StepText::tr("die ersten %1 Symbole").arg(symbols.size())
                                     : StepText::tr("die nächsten %1 Symbole").arg(symbols.size());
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

QString allColumns(std::size_t columns)
{
    return StepText::tr("Schritt 4: Alle %1 Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem "
                          "Teil des Geheimtextes von oben nach unten.")
        .arg(columns);
}

QString rows(std::size_t pairs)
{
    return StepText::tr("Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den "
                          "Symboltext: %1 Paare aus Zeilen- und Spaltenbuchstabe.")
        .arg(pairs);
}

QString pairs(std::size_t characters, Method method)
{
    return StepText::tr("Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Zeichen "
                          "Klartext, in der bereinigten Form des Quadrats (Umlaute ausgeschrieben%2).")
        .arg(characters)
        .arg(method == Method::Adfgx ? StepText::tr(", Ziffern als Zahlwörter, I auch für J") : QString());
}

} // namespace steptexts
