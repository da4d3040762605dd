#pragma once

#include "cipher/Method.h"

#include <QString>

#include <optional>
#include <string>

// What the decipher window is handed: by the encipher window, or by the analysis through it.
struct DecipherHandOver {
    QString ciphertext;
    QString substitutionKeyword;
    QString transpositionKeyword;
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
    // The text the finished pass substituted (Windows-1252), when there was a finished pass.
    std::optional<std::string> substitutedText;
    // The symbols a message's heading announces, for one of the archive that gives a count.
    std::optional<std::size_t> announced;
};
