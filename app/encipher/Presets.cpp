#include "app/encipher/Presets.h"

#include "cipher/PresetKeywords.h"

#include <QComboBox>
#include <QStringList>

namespace {

QStringList listOf(std::span<const char *const> entries)
{
    QStringList list;
    list.reserve(qsizetype(entries.size()));
    for (const char *entry : entries)
        list << QString::fromLatin1(entry);
    return list;
}

} // namespace

void fillPresets(QComboBox *substitutionBox, QComboBox *transpositionBox)
{
    substitutionBox->addItems(listOf(substitutionPresets()));
    substitutionBox->setCurrentIndex(0);
    transpositionBox->addItems(listOf(transpositionPresets()));
    // The transposition box shows its first preset with no entry selected.
    transpositionBox->setCurrentIndex(-1);
    transpositionBox->setEditText(transpositionBox->itemText(0));
}
