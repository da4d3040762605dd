#include "app/decipher/DecipherMessages.h"

#include "app/widgets/Messages.h"
#include "app/widgets/ModeSwitch.h"
#include "app/widgets/TextCodec.h"
#include "cipher/SquareLayout.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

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
        ? QStringLiteral("Im ADFGVX-Quadrat stehen nur die Buchstaben A bis Z und die Ziffern 0 bis 9 (kleine "
                         "Buchstaben zählen als große).")
        : QStringLiteral("Im ADFGX-Quadrat stehen nur die Großbuchstaben A bis Z ohne J.");
    return QStringLiteral("Kein Zeichen des Substitutions-Keywords kann im Quadrat stehen. %1 Bitte das "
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
        return QStringLiteral("Der Geheimtext ist leer! Bitte den Geheimtext eingeben oder einfügen.");
    case CiphertextRefusal::BadCharacter: {
        const QString bad = characterAt(raw, checked.position - 1);
        const std::string_view letters = square::symbolLetters(method);
        QString small;
        for (char c : letters)
            small += QChar::fromLatin1(char(c + ('a' - 'A')));
        return QStringLiteral("Das Zeichen %1 an Stelle %2 ist kein Symbolbuchstabe des Verfahrens %3. Erlaubt sind "
                              "die Buchstaben %4 (groß oder klein: %5), dazu Leerzeichen zwischen Gruppen und "
                              "Zeilenumbrüche.")
            .arg(characterName(bad))
            .arg(checked.position)
            .arg(methodName(method), spaced(letters), spaced(small.toStdString()));
    }
    case CiphertextRefusal::OddCount:
        return QStringLiteral("Der Geheimtext hat %1 Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt "
                              "zwei Symbole; bitte den Geheimtext prüfen.")
            .arg(checked.symbols.size());
    case CiphertextRefusal::TooLong:
        return QStringLiteral("Der Geheimtext hat %1 Symbole, die Matrix fasst aber höchstens %2.")
            .arg(checked.symbols.size())
            .arg(transposition::Capacity);
    }
    return {};
}

bool askReplaceDecoderInputs(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Eingaben ersetzen?"),
                    QStringLiteral("Die Eingaben des Decodierers wurden seit der letzten Übergabe geändert. Sollen "
                                   "sie durch Geheimtext, Keywords, Verfahren und Richtung der Werkbank ersetzt "
                                   "werden?"),
                    QMessageBox::NoButton, parent);
    QPushButton *replace = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(QStringLiteral("&Behalten"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

} // namespace messages
