#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// The one place where window text and the workbench's Windows-1252 bytes meet. Text is first
// composed (NFC), so that an umlaut pasted as a letter and a combining mark is one umlaut. A
// character the code page lacks becomes the substitute byte 0x1A: one character, never accepted.
std::string toWindows1252(QStringView text);

// The first character (composed) that Windows-1252 lacks, or an empty string when there is none.
QString firstOutsideWindows1252(QStringView text);
QString fromWindows1252(std::string_view bytes);

// The composed character at this place (from 0) of the text as toWindows1252 counts it: what the
// user typed there, for a message that names it.
QString characterAt(QStringView text, std::size_t index);

// Ciphertext as pasted from elsewhere: blanks of every kind and invisible characters (U+200B,
// a byte-order mark, U+00A0, U+202F …) become plain blanks, line and paragraph separators line
// breaks, so that every window reads groups and messages alike.
QString blankedInvisibles(QString text);

// The text of a file: UTF-16 or UTF-8 with a byte-order mark, else UTF-8, else Windows-1252.
QString decodedFileText(const QByteArray &bytes);
