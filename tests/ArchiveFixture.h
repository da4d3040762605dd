#pragma once

#include "app/support/Archive.h"
#include "app/support/TextCodec.h"
#include "cipher/Transcription.h"

#include <QtGlobal>

// The archive of 1918 as the program carries it, and its messages by their names (those of the
// list of 2017 by that list's: "p100").

inline const archive::Archive &theArchive()
{
    static const archive::Loaded loaded = archive::load();
    if (!loaded.archive)
        qFatal("the archive did not load: %s", qPrintable(loaded.fault));
    return *loaded.archive;
}

inline const archive::Entry &messageNamed(const QString &name)
{
    const archive::Entry *found = theArchive().entryNamed(name);
    if (!found)
        qFatal("no message %s", qPrintable(name));
    return *found;
}

inline transcription::Reading transcribed(const archive::Entry &m)
{
    return transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
}
