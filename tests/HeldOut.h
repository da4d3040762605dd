#pragma once

#include "analysis/TelegramStats.h"

#include "ArchiveFixture.h"

// The key of an entry, with German from now on learnt without the readings of that key: a test of
// real traffic is never read off its own answers.
inline const archive::Key &keyLearntWithout(const archive::Entry &m)
{
    const archive::Key *key = theArchive().keyOf(m);
    if (!key)
        qFatal("no key for %s", qPrintable(m.name));
    analysis::learnWithout(key->name.toStdString());
    return *key;
}
