#include "app/decipher/DecipherMessages.h"

#include "app/support/Messages.h"
#include "app/widgets/ModeSwitch.h"
#include "app/support/TextCodec.h"
#include "cipher/SquareLayout.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QCoreApplication>

namespace {

struct DecipherText {
    Q_DECLARE_TR_FUNCTIONS(DecipherMessages)
};

} // namespace

namespace messages {

namespace {

QString spaced(std::string_view letters)
{
    QStringList each;
    for (char c : letters)
        each << QString(QChar::fromLatin1(c));
    return each.join(QLatin1Char(' '));
}

} // namespace

QString unusableSubstitutionKeyword(Method method)
{
    const QString square = method == Method::Adfgvx
        ? DecipherText::tr("Im ADFGVX-Quadrat stehen nur die Buchstaben A bis Z und die Ziffern 0 bis 9 (kleine "
                         "Buchstaben zählen als große).")
        : DecipherText::tr("Im ADFGX-Quadrat stehen nur die Großbuchstaben A bis Z ohne J.");
    return DecipherText::tr("Kein Zeichen des Substitutions-Keywords kann im Quadrat stehen. %1 Bitte das "
                          "Substitutions-Keyword eingeben, mit dem verschlüsselt wurde.")
        .arg(square);
}

QString ciphertextRefusal(const QString &raw, const decipher::CheckedCiphertext &checked, Method method)
{
    using decipher::CiphertextRefusal;
    switch (checked.refusal) {
    case CiphertextRefusal::None:
        return {};
    case CiphertextRefusal::Empty:
        return DecipherText::tr("Der Geheimtext ist leer! Bitte den Geheimtext eingeben oder einfügen.");
    case CiphertextRefusal::BadCharacter: {
        const QString bad = characterAt(raw, checked.position - 1);
        const std::string_view letters = square::symbolLetters(method);
        QString small;
        for (char c : letters)
            small += QChar::fromLatin1(char(c + ('a' - 'A')));
        return DecipherText::tr("Das Zeichen %1 an Stelle %2 ist kein Symbolbuchstabe des Verfahrens %3. Erlaubt sind "
                              "die Buchstaben %4 (groß oder klein: %5), dazu Leerzeichen zwischen Gruppen, "
                              "Zeilenumbrüche, „-“ oder „?“ für ein unlesbares Symbol und Klammern um eine "
                              "wiederholte Gruppe.")
            .arg(characterName(bad))
            .arg(checked.position)
            .arg(methodName(method), spaced(letters), spaced(small.toStdString()));
    }
    case CiphertextRefusal::OddCount:
        return DecipherText::tr("Der Geheimtext hat %n Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt "
                                "zwei Symbole; bitte den Geheimtext prüfen.",
                                nullptr, int(checked.symbols.size()));
    case CiphertextRefusal::TooLong:
        return DecipherText::tr("Der Geheimtext hat %n Symbole; der Decodierer nimmt höchstens %1.", nullptr,
                                int(checked.symbols.size()))
            .arg(decipher::MostSymbols);
    }
    return {};
}

bool askReplaceDecoderInputs(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, DecipherText::tr("Eingaben ersetzen?"),
                    DecipherText::tr("Die Eingaben des Decodierers wurden seit der letzten Übergabe geändert. Sollen "
                                   "sie durch Geheimtext, Keywords, Verfahren und Richtung der Werkbank ersetzt "
                                   "werden?"),
                    QMessageBox::NoButton, parent);
    QPushButton *replace = box.addButton(DecipherText::tr("&Ersetzen"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(DecipherText::tr("&Behalten"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

} // namespace messages
