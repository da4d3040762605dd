#include "app/encipher/EncipherMessages.h"

#include "app/widgets/Messages.h"
#include <QCoreApplication>

namespace {

struct EncipherText {
    Q_DECLARE_TR_FUNCTIONS(EncipherMessages)
};

} // namespace


namespace messages {

QString emptyInput()
{
    return EncipherText::tr("Die Eingabeseite darf nicht leer sein!");
}

QString emptySubstitutionKeyword(Method method)
{
    return method == Method::Adfgvx
        ? EncipherText::tr("Das Keyword ist leer! Bitte ein Keyword mit Buchstaben oder Ziffern eingeben.")
        : EncipherText::tr("Das Keyword ist leer! Bitte ein Keyword mit Buchstaben (außer J) eingeben.");
}

QString notInSquare(const QString &character)
{
    return EncipherText::tr("Das Zeichen %1 steht nicht im Quadrat und kann nicht ersetzt werden. Bitte den Text neu "
                          "bereinigen.")
        .arg(characterName(character));
}

QString nothingCleaned()
{
    return EncipherText::tr("Der bereinigte Eingabetext ist leer: Die Eingabe enthält keinen Buchstaben und keine "
                          "Ziffer, also gibt es nichts zu ersetzen. Bitte mit \u201EWiederholen\u201C neu beginnen "
                          "und einen Text mit Buchstaben oder Ziffern eingeben.");
}

QString noSymbolTextYet(Method method)
{
    return EncipherText::tr("Es gibt noch keinen %1! Bitte zuerst den Eingabetext bereinigen, die Matrix generieren "
                          "und den Plaintext umwandeln.")
        .arg(symbolTextName(method));
}

} // namespace messages
