#pragma once

#include <QByteArray>
#include <QString>

// Reading what the user opens. Each says why it failed (the file is gone, no regular file, too
// large, unreadable, no text), or leaves fault empty.

// How much text the workbench and the analysis read from one file.
inline constexpr qint64 MostTextBytes = 16 * 1024 * 1024;

// The whole file, if it is a regular file of at most mostBytes. Pipes, devices and directories
// are refused before they are opened, and no more than mostBytes + 1 bytes are ever read, so a
// file that grows while it is read cannot exhaust the memory.
QByteArray readWholeFile(const QString &path, qint64 mostBytes, QString &fault);

// A size as the desktop writes it in the interface language ("1,1 MiB").
QString dataSize(qint64 bytes);

// A text file's text as the program reads every text (UTF-8, UTF-16 or -32 with its mark, else
// Windows-1252); a file with NUL bytes and no mark is no text.
QString textOfFile(const QByteArray &bytes, QString &fault);
