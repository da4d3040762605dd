#pragma once

#include <QByteArray>
#include <QString>

// Reading what the user opens. Each says in German why it failed (the file is gone, too large,
// unreadable, no text), or leaves fault empty.

// The whole file, if it has at most mostBytes.
QByteArray readWholeFile(const QString &path, qint64 mostBytes, QString &fault);

// A text file's text as the program reads every text (UTF-8, UTF-16 or -32 with its mark, else
// Windows-1252); a file with NUL bytes and no mark is no text.
QString textOfFile(const QByteArray &bytes, QString &fault);
