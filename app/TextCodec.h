#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where window text and the workbench's Windows-1252 bytes meet. A character
// the code page lacks becomes the substitute byte 0x1A: one character, never accepted.
std::string toWindows1252(QStringView text);
QString fromWindows1252(std::string_view bytes);
