#include "app/support/Messages.h"

#include "app/support/MethodName.h"
#include "app/support/TextCodec.h"
#include "board/Boards.h"

#include <QDir>
#include <QCoreApplication>

namespace {

struct MessagesText {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

namespace messages {

using transposition::Refusal;

namespace {

QString quoted(const QString &text)
{
    return MessagesText::tr("„%1“").arg(text);
}

} // namespace

QString asSentence(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || QStringLiteral(".!?…").contains(trimmed.back()))
        return trimmed;
    return trimmed + QLatin1Char('.');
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
    return MessagesText::tr("%1-Text").arg(methodName(method));
}

namespace {

// A character of the transposition keyword that the board cannot show; empty when there is none.
QString unshowable(const QString &keyword)
{
    const QString odd = firstOutsideWindows1252(keyword);
    if (odd.isEmpty())
        return {};
    return MessagesText::tr("Das Zeichen %1 im Transpositions-Keyword kann die Matrix nicht zeigen. Bitte nur "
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
    const QString text = deciphering ? MessagesText::tr("Geheimtext") : symbolTextName(method);
    const QString count = deciphering ? MessagesText::tr("%n Symbole", nullptr, int(length))
                                      : MessagesText::tr("%n Zeichen", nullptr, int(length));
    switch (refusal) {
    case Refusal::None:
    case Refusal::NoText:
        return {};
    case Refusal::EmptyKeyword:
        return MessagesText::tr("Das Transpositions-Keyword ist leer! Bitte ein Keyword eingeben.");
    case Refusal::KeywordTooLong:
        return MessagesText::tr("Das Transpositions-Keyword hat %1 Zeichen, die Matrix hat aber nur %2 Spalten. Bitte "
                              "das Keyword auf höchstens %2 Zeichen kürzen.")
            .arg(width)
            .arg(transposition::MaxColumns);
    case Refusal::TextTooLongForKeyword:
        return MessagesText::tr("Der %1 hat %2, die Matrix fasst unter diesem Keyword (%3 Spalten) aber nur %4. %5")
            .arg(text, count)
            .arg(width)
            .arg(width * Boards::GridSide)
            .arg(deciphering ? MessagesText::tr("Geheimtext und Transpositions-Keyword passen nicht zusammen; bitte "
                                              "beide prüfen.")
                             : MessagesText::tr("Bitte ein längeres Keyword wählen."));
    case Refusal::TextTooLongForBoard:
        return MessagesText::tr("Der %1 hat %2, die Matrix fasst bei jeder Keyword-Länge höchstens %3. %4")
            .arg(text, count)
            .arg(transposition::Capacity)
            .arg(deciphering ? MessagesText::tr("Bitte den Geheimtext prüfen.")
                             : MessagesText::tr("Bitte einen kürzeren Eingabetext verwenden."));
    }
    return {};
}

QString fileNotWritten(const QString &path, const QString &why)
{
    return MessagesText::tr("Die Datei „%1“ konnte nicht geschrieben werden: %2 Bitte einen anderen Ort oder Namen wählen.")
        .arg(QDir::toNativeSeparators(path), asSentence(why));
}

QString fileNotOpened(const QString &path, const QString &why)
{
    return MessagesText::tr("Die Datei „%1“ kann nicht geöffnet werden: %2").arg(QDir::toNativeSeparators(path), asSentence(why));
}

QString languageName(Language language)
{
    return language == Language::English ? MessagesText::tr("Englisch") : MessagesText::tr("Deutsch");
}

QString languagesName(std::optional<Language> language)
{
    return language ? languageName(*language) : MessagesText::tr("Deutsch oder Englisch");
}

} // namespace messages
