#pragma once

#include "app/support/Archive.h"
#include "app/support/TextCodec.h"
#include "cipher/Transcription.h"

#include <QtGlobal>

#include <algorithm>

// The archive of 1918 as the program carries it, and its messages by their names.

inline const archive::Archive &theArchive()
{
    static const archive::Loaded loaded = archive::load();
    if (!loaded.archive)
        qFatal("the archive did not load: %s", qPrintable(loaded.fault));
    return *loaded.archive;
}

inline const archive::Message &messageNamed(const QString &id)
{
    const auto &all = theArchive().messages;
    const auto found = std::find_if(all.begin(), all.end(), [&](const archive::Message &m) { return m.id == id; });
    if (found == all.end())
        qFatal("no message %s", qPrintable(id));
    return *found;
}

inline transcription::Reading transcribed(const archive::Message &m)
{
    return transcription::read(toWindows1252(m.ciphertext), Method::Adfgvx);
}
