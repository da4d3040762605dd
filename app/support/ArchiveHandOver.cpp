#include "app/support/ArchiveHandOver.h"

#include "cipher/PeriodKeys.h"

#include <QStringList>

namespace archive {

std::optional<DecipherHandOver> handOverOf(const Archive &archive, const Entry &entry)
{
    const Key *key = archive.keyOf(entry);
    if (!key || key->square.empty() || entry.ciphertext.isEmpty())
        return std::nullopt;
    // The square as its six rows, so that the field shows the table as it was given.
    QStringList rows;
    for (std::size_t r = 0; r < key->square.size(); r += 6)
        rows << QString::fromLatin1(key->square.substr(r, 6));
    DecipherHandOver handed;
    handed.ciphertext = entry.ciphertext;
    handed.substitutionKeyword = rows.join(QLatin1Char(' '));
    handed.transpositionKeyword = QString::fromStdString(periodkeys::ranksText(key->ranks));
    if (entry.announced > 0)
        handed.announced = std::size_t(entry.announced);
    return handed;
}

} // namespace archive
