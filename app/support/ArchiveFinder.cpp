#include "app/support/ArchiveFinder.h"

#include "app/support/TextCodec.h"
#include "cipher/Transcription.h"

#include <QRegularExpression>

#include <algorithm>

namespace archive {

namespace {

// A reading's letters and digits as the clerks wrote them: upper case, umlauts spelt out.
QString lettersOf(const QString &text)
{
    QString letters;
    for (const QChar c : text.toUpper()) {
        if (c == QChar(0xC4))
            letters += QLatin1String("AE");
        else if (c == QChar(0xD6))
            letters += QLatin1String("OE");
        else if (c == QChar(0xDC))
            letters += QLatin1String("UE");
        else if (c == QChar(0xDF) || c == QChar(0x1E9E))
            letters += QLatin1String("SS");
        else if (c.isLetterOrNumber())
            letters += c;
    }
    return letters;
}

bool hasWord(const QString &heading, const QString &word)
{
    const QRegularExpression whole(QStringLiteral("(^|[^A-Za-z0-9])%1($|[^A-Za-z0-9])").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::CaseInsensitiveOption);
    return whole.match(heading).hasMatch();
}

bool passes(const Entry &e, const Filter &f, const QString &letters)
{
    return (f.keyName.isEmpty() || e.keyName == f.keyName) && (!f.state || e.state() == *f.state)
        && (!f.list2017Only || e.inList2017) && (f.callSign.trimmed().isEmpty() || hasWord(e.heading, f.callSign.trimmed()))
        && (letters.isEmpty() || lettersOf(e.reading).contains(letters));
}

} // namespace

int receivedSymbols(const Entry &entry)
{
    return int(transcription::read(toWindows1252(entry.ciphertext), Method::Adfgvx).symbols.size());
}

std::vector<std::size_t> find(const Archive &archive, const Filter &filter)
{
    const QString letters = lettersOf(filter.inReading);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < archive.entries.size(); ++i)
        if (passes(archive.entries[i], filter, letters))
            found.push_back(i);
    const auto &e = archive.entries;
    switch (filter.order) {
    case Order::Page:
        std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) { return e[a].page < e[b].page; });
        break;
    case Order::Date:
        std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) { return e[a].date < e[b].date; });
        break;
    case Order::Length: {
        std::vector<int> length(e.size());
        for (std::size_t i : found)
            length[i] = receivedSymbols(e[i]);
        std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) { return length[a] > length[b]; });
        break;
    }
    }
    return found;
}

std::vector<std::size_t> trafficOf(const Archive &archive, const QString &keyName)
{
    std::vector<std::size_t> traffic;
    for (std::size_t i = 0; i < archive.entries.size(); ++i) {
        const Entry &e = archive.entries[i];
        // The list of 2017 transcribed again what the log holds; its own copy counts where the
        // log's entry is under no key.
        if (e.keyName != keyName || keyName.isEmpty())
            continue;
        const Entry *other = e.sameAs.isEmpty() ? nullptr : archive.entryNamed(e.sameAs);
        if (e.inList2017 && other && other->keyName == keyName)
            continue;
        traffic.push_back(i);
    }
    return traffic;
}

QString trafficText(const Archive &archive, const QString &keyName)
{
    QStringList ciphertexts;
    for (const std::size_t index : trafficOf(archive, keyName))
        if (!archive.entries[index].ciphertext.isEmpty())
            ciphertexts << archive.entries[index].ciphertext;
    return ciphertexts.join(QStringLiteral("\n\n"));
}

} // namespace archive
