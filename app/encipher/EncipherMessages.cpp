#include "app/encipher/EncipherMessages.h"

#include "app/support/Messages.h"
#include "app/support/TextCodec.h"
#include <QCoreApplication>

#include <type_traits>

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

// Why a step did not run, in the words of its message; empty when it ran.
QString passRefusal(const PassModel::Refusal &refusal, const QString &transpositionKeyword, Method m)
{
    return std::visit(
        [&](const auto &why) -> QString {
            using T = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<T, PassModel::EmptyInput>)
                return emptyInput();
            else if constexpr (std::is_same_v<T, PassModel::EmptySubstitutionKeyword>)
                return emptySubstitutionKeyword(m);
            else if constexpr (std::is_same_v<T, PassModel::NotInSquare>)
                return notInSquare(fromWindows1252({reinterpret_cast<const char *>(&why.character), 1}));
            else if constexpr (std::is_same_v<T, PassModel::NothingCleaned>)
                return nothingCleaned();
            else if constexpr (std::is_same_v<T, PassModel::NoSymbolTextYet>)
                return noSymbolTextYet(m);
            else if constexpr (std::is_same_v<T, PassModel::UnshowableKeyword>)
                return transpositionKeywordRefusal(transpositionKeyword, 0, m);
            else if constexpr (std::is_same_v<T, PassModel::Loading>)
                return loadingRefusal(why.refusal, why.width, why.length, m);
            else
                return {};
        },
        refusal);
}

} // namespace messages
