#include "app/support/KeyMessages.h"

#include "app/support/Messages.h"
#include "cipher/SquareLayout.h"

#include <QCoreApplication>

namespace {

struct KeyText {
    Q_DECLARE_TR_FUNCTIONS(KeyMessages)
};

QString named(char c)
{
    return messages::characterName(QString::fromLatin1(&c, 1));
}

} // namespace

namespace messages {

QString ranksRefusal(const periodkeys::Ranks &read, int mostColumns)
{
    using R = periodkeys::RanksRefusal;
    const int width = int(read.ranks.size());
    switch (read.refusal) {
    case R::None:
        return {};
    case R::Empty:
        return KeyText::tr("Die Spaltenfolge ist leer. Bitte die Rangzahlen der Spalten angeben, zum Beispiel „3 1 4 2“.");
    case R::BadCharacter:
        return KeyText::tr("Das Zeichen %1 gehört nicht in eine Spaltenfolge. Bitte nur Zahlen, getrennt durch Leerzeichen oder Kommas.")
            .arg(named(read.character));
    case R::TooWide:
        return KeyText::tr("Die Spaltenfolge hat %n Spalten; höchstens %1 sind möglich.", nullptr, width).arg(mostColumns);
    case R::OutOfRange:
        return KeyText::tr("Die Rangzahl %1 passt nicht zu %n Spalten: jede Zahl von 1 bis %n muss genau einmal vorkommen.", nullptr, width)
            .arg(read.number);
    case R::Repeated:
        return KeyText::tr("Die Rangzahl %1 kommt zweimal vor: jede Zahl von 1 bis %n muss genau einmal vorkommen.", nullptr, width)
            .arg(read.number);
    }
    return {};
}

QString tableRefusal(const periodkeys::SquareTable &read, Method method)
{
    using R = periodkeys::TableRefusal;
    const int cells = square::symbolCount(method);
    switch (read.refusal) {
    case R::None:
        return {};
    case R::WrongCount:
        return KeyText::tr("Das Quadrat hat %n Felder, es braucht %1 (Zeile für Zeile, „?“ für ein unbekanntes Feld).", nullptr,
                           int(read.count))
            .arg(cells);
    case R::BadCharacter:
        return KeyText::tr("Das Zeichen %1 kann in diesem Quadrat nicht stehen.").arg(named(read.character));
    case R::Repeated:
        return KeyText::tr("Das Zeichen %1 steht zweimal im Quadrat.").arg(named(read.character));
    }
    return {};
}

QString transcriptionRefusal(const transcription::Reading &read, std::size_t message)
{
    using R = transcription::Refusal;
    QString why;
    switch (read.refusal) {
    case R::None:
        return {};
    case R::Empty:
        why = KeyText::tr("Der Geheimtext enthält keine Symbole.");
        break;
    case R::BadCharacter:
        why = KeyText::tr("An Stelle %1 steht %2, kein Symbol dieses Verfahrens und kein Zeichen für ein unlesbares Symbol.")
                  .arg(read.position)
                  .arg(named(read.character));
        break;
    case R::Unclosed:
        why = unclosedGroup(read.position);
        break;
    }
    return message == 0 ? why : KeyText::tr("Nachricht %1: %2").arg(message).arg(why);
}

QString unclosedGroup(std::size_t position)
{
    return KeyText::tr("Die Klammer an Stelle %1 um eine wiederholte Gruppe wird nicht geschlossen.").arg(position);
}

QString transcriptionNotes(const transcription::Reading &read)
{
    QStringList notes;
    if (read.unknown > 0)
        notes << KeyText::tr("%n Symbole sind unlesbar und werden als „?“ gelesen.", nullptr, int(read.unknown));
    if (!read.repeated.empty())
        notes << KeyText::tr("%n als wiederholt markierte Gruppen bleiben weg.", nullptr, int(read.repeated.size()));
    return notes.join(QLatin1Char(' '));
}

QString oddSymbolCount(std::size_t count)
{
    return KeyText::tr("Der Geheimtext hat %n Symbole, eine ungerade Zahl: ein Symbol fehlt oder ist zu viel.", nullptr, int(count));
}

} // namespace messages
