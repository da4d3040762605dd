#pragma once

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
