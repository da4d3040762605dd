#include "app/support/TextCodec.h"

#include "cipher/Ascii.h"

#include <QStringDecoder>

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; the five unassigned bytes map to the C1 code of the same value.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == u)
            return static_cast<char>(0x80 + i);
    return Unshowable;
}

// Calls visit(code point, the characters that spell it) for each character of the composed text.
template<typename Visit>
void forEachCharacter(QStringView text, Visit visit)
{
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t u = composed[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(composed[i], composed[i + 1]);
            length = 2;
        }
        if (!visit(u, QStringView(composed).mid(i, length)))
            return;
        i += length - 1;
    }
}

} // namespace

std::string toWindows1252(QStringView text)
{
    std::string bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](char32_t u, QStringView) {
        bytes += encode(u);
        return true;
    });
    return bytes;
}

QString firstOutsideWindows1252(QStringView text)
{
    QString found;
    forEachCharacter(text, [&](char32_t u, QStringView spelled) {
        if (encode(u) != Unshowable)
            return true;
        found = spelled.toString();
        return false;
    });
    return found;
}

QString fromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes)
        text += QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    return text;
}

QString characterAt(QStringView text, std::size_t index)
{
    QString found;
    std::size_t at = 0;
    forEachCharacter(text, [&](char32_t, QStringView spelled) {
        if (at++ != index)
            return true;
        found = spelled.toString();
        return false;
    });
    return found;
}

QString blankedInvisibles(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
        else if (c != u'\n' && (c.isSpace() || c.category() == QChar::Other_Format))
            c = u' ';
    }
    return text;
}

QString decodedFileText(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decode(*bom);
        return decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
