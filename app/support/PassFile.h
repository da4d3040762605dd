#pragma once

#include "cipher/Method.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A workbench file (".adfgvx"): a pass as the user gave it, UTF-8 JSON a person can read. It
// holds the inputs, not the boards: opening it runs the same steps again.
struct SavedPass {
    Method cleaningMethod = Method::Adfgvx; // the method chosen when the text was cleaned
    Method method = Method::Adfgvx;
    FillDirection direction = FillDirection::AtoZ;
    QString text;                 // the input before cleaning
    QString substitutionKeyword;  // the one the square was made from, or as typed before that
    QString transpositionKeyword; // the one the board was headed with, or as typed before that
    int steps = 0;                // how far the pass had gone: 0 none, 1 cleaned … 7 read out
    bool afterReset = false;      // "Wiederholen" ran before the pass
    QStringList groupedViews;     // the view buttons that showed groups: "input", "symbols", "five", "pairs"
    QString placeholders;         // the board's 25 key letters: placeholders where no keyword replaced them
    // What the fields and boxes showed, where the user changed them after the steps.
    QString shownInput, shownSymbols, shownOutput, shownSubstitutionKeyword, shownTranspositionKeyword;
};

namespace passfile {

inline constexpr const char *Suffix = "adfgvx";
inline constexpr qint64 MaxBytes = 1024 * 1024;
inline constexpr int Version = 1;

// Whether a path names a workbench file, by its suffix; any other file is taken as text.
bool isPassFile(const QString &path);

QByteArray bytesOf(const SavedPass &pass);

struct Read {
    std::optional<SavedPass> pass;
    QString fault; // why the bytes are no pass, in German
};
Read read(const QByteArray &bytes);

} // namespace passfile
