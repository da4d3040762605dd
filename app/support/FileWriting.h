#pragma once

#include <QString>

class QByteArray;
class QSaveFile;

// Files are written beside the old one and put in its place only when whole, so a failure
// (a full disk, a missing folder, no permission) leaves the old file as it was. Every function
// says in German why it failed, or returns an empty text.

// Opens the file for writing, after checking that its folder is there and may be written.
QString openForWriting(QSaveFile &file);

// Puts the written file in place of the old one.
QString commitWriting(QSaveFile &file);

// Writes the bytes as the whole file.
QString writeWhole(const QString &path, const QByteArray &bytes);
