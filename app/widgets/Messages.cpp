#include "app/widgets/Messages.h"

#include "app/widgets/ModeSwitch.h"
#include "app/widgets/TextCodec.h"
#include "board/Boards.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace messages {

using transposition::Refusal;

namespace {

QString quoted(const QString &text)
{
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

QString spaced(std::string_view letters)
{
    QStringList each;
    for (char c : letters)
        each << QString(QChar::fromLatin1(c));
    return each.join(QLatin1Char(' '));
}

} // namespace

void show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), text, QMessageBox::Ok, parent);
    box.exec();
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

QString characterName(const QString &character)
{
    const QList<uint> codes = character.toUcs4();
    if (codes.size() == 1 && (!QChar::isPrint(char32_t(codes[0])) || QChar::isSpace(char32_t(codes[0]))))
        return QStringLiteral("U+") + QString::number(codes[0], 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return quoted(character);
}

QString symbolTextName(Method method)
{
    return methodName(method) + QStringLiteral("-Text");
}

QString emptyInput()
{
    return QStringLiteral("Die Eingabeseite darf nicht leer sein!");
}

QString emptySubstitutionKeyword(Method method)
{
    return method == Method::Adfgvx
        ? QStringLiteral("Das Keyword ist leer! Bitte ein Keyword mit Buchstaben oder Ziffern eingeben.")
        : QStringLiteral("Das Keyword ist leer! Bitte ein Keyword mit Buchstaben (außer J) eingeben.");
}

QString notInSquare(const QString &character)
{
    return QStringLiteral("Das Zeichen %1 steht nicht im Quadrat und kann nicht ersetzt werden. Bitte den Text neu "
                          "bereinigen.")
        .arg(characterName(character));
}

QString nothingCleaned()
{
    return QStringLiteral("Der bereinigte Eingabetext ist leer: Die Eingabe enthält keinen Buchstaben und keine "
                          "Ziffer, also gibt es nichts zu ersetzen. Bitte mit \u201EWiederholen\u201C neu beginnen "
                          "und einen Text mit Buchstaben oder Ziffern eingeben.");
}

QString noSymbolTextYet(Method method)
{
    return QStringLiteral("Es gibt noch keinen %1! Bitte zuerst den Eingabetext bereinigen, die Matrix generieren "
                          "und den Plaintext umwandeln.")
        .arg(symbolTextName(method));
}

namespace {

// A character of the transposition keyword that the board cannot show; empty when there is none.
QString unshowable(const QString &keyword)
{
    const QString odd = firstOutsideWindows1252(keyword);
    if (odd.isEmpty())
        return {};
    return QStringLiteral("Das Zeichen %1 im Transpositions-Keyword kann die Matrix nicht zeigen. Bitte nur "
                          "Buchstaben, Ziffern und Zeichen des westeuropäischen Zeichensatzes verwenden.")
        .arg(characterName(odd));
}

} // namespace

QString transpositionKeywordRefusal(const QString &keyword, std::size_t length, Method method, Side side)
{
    if (const QString why = unshowable(keyword); !why.isEmpty())
        return why;
    const std::string bytes = toWindows1252(keyword);
    return loadingRefusal(transposition::checkKeyword(bytes, length), bytes.size(), length, method, side);
}

QString loadingRefusal(Refusal refusal, std::size_t width, std::size_t length, Method method, Side side)
{
    // The workbench counts its symbol text in characters and may ask for another keyword; the
    // decoder's ciphertext and keyword are given, so it counts symbols and asks to check them.
    const bool deciphering = side == Side::Decipher;
    const QString text = deciphering ? QStringLiteral("Geheimtext") : symbolTextName(method);
    const QString count = deciphering ? QStringLiteral("%1 Symbole").arg(length) : QStringLiteral("%1 Zeichen").arg(length);
    switch (refusal) {
    case Refusal::None:
    case Refusal::NoText:
        return {};
    case Refusal::EmptyKeyword:
        return QStringLiteral("Das Transpositions-Keyword ist leer! Bitte ein Keyword eingeben.");
    case Refusal::KeywordTooLong:
        return QStringLiteral("Das Transpositions-Keyword hat %1 Zeichen, die Matrix hat aber nur %2 Spalten. Bitte "
                              "das Keyword auf höchstens %2 Zeichen kürzen.")
            .arg(width)
            .arg(transposition::MaxColumns);
    case Refusal::TextTooLongForKeyword:
        return QStringLiteral("Der %1 hat %2, die Matrix fasst unter diesem Keyword (%3 Spalten) aber nur %4. %5")
            .arg(text, count)
            .arg(width)
            .arg(width * Boards::GridSide)
            .arg(deciphering ? QStringLiteral("Geheimtext und Transpositions-Keyword passen nicht zusammen; bitte "
                                              "beide prüfen.")
                             : QStringLiteral("Bitte ein längeres Keyword wählen."));
    case Refusal::TextTooLongForBoard:
        return QStringLiteral("Der %1 hat %2, die Matrix fasst bei jeder Keyword-Länge höchstens %3. %4")
            .arg(text, count)
            .arg(transposition::Capacity)
            .arg(deciphering ? QStringLiteral("Bitte den Geheimtext prüfen.")
                             : QStringLiteral("Bitte einen kürzeren Eingabetext verwenden."));
    }
    return {};
}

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

QString ciphertextsRefusal(const analysis::Ciphertexts &read, const QString &typed)
{
    using analysis::InputRefusal;
    switch (read.refusal) {
    case InputRefusal::None:
        break;
    case InputRefusal::NoMessage:
        return QStringLiteral("Es ist kein Geheimtext da. Bitte eine oder mehrere Nachrichten einfügen, getrennt durch eine Leerzeile.");
    case InputRefusal::BadCharacter:
        return QStringLiteral("Nachricht %1, Stelle %2: %3 ist kein Buchstabe aus A, D, F, G, V und X.")
            .arg(read.message)
            .arg(read.position)
            .arg(characterName(characterAt(typed, read.offset)));
    case InputRefusal::OddLength:
        return QStringLiteral("Nachricht %1 hat %2 Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?")
            .arg(read.message)
            .arg(read.length);
    case InputRefusal::TooLong:
        return QStringLiteral("Nachricht %1 hat %2 Symbole; die Matrix fasst höchstens 625.").arg(read.message).arg(read.length);
    }
    return {};
}

QString cribTooLong(std::size_t symbols)
{
    return QStringLiteral("Der bekannte Klartext ist länger als die erste Nachricht: sie hat %1 Symbole, also höchstens %2 "
                          "Zeichen.")
        .arg(symbols)
        .arg(symbols / 2);
}

QString analysisNeedsWidth(int least)
{
    return QStringLiteral("Bitte zuerst die Schlüssellängen prüfen oder eine Schlüssellänge von %1 bis 25 einstellen.").arg(least);
}

QString analysisNeedsOrder()
{
    return QStringLiteral("Bitte zuerst eine Spaltenfolge suchen.");
}

QString fileNotWritten(const QString &path, const QString &why)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2 Bitte einen anderen Ort oder Namen wählen.")
        .arg(QDir::toNativeSeparators(path), why);
}

QString exerciseRefusal(exercise::Refusal refusal, const exercise::Settings &settings)
{
    switch (refusal) {
    case exercise::Refusal::None:
        break;
    case exercise::Refusal::Count:
        return QStringLiteral("Die Anzahl der Blätter muss zwischen 1 und %1 liegen.").arg(exercise::MaxCount);
    case exercise::Refusal::KeyLength:
        return QStringLiteral("Das Transpositions-Keyword muss %1 bis %2 Zeichen lang sein.")
            .arg(exercise::MinKeyLength)
            .arg(exercise::MaxKeyLength);
    case exercise::Refusal::KeyTooShortForText:
        return QStringLiteral("Für diese Textlänge muss das Transpositions-Keyword mindestens %1 Zeichen lang sein, "
                              "sonst reichen die 25 Zeilen der Matrix nicht.")
            .arg(exercise::shortestKeyFor(settings.length));
    }
    return {};
}

} // namespace messages
