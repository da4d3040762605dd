#pragma once

#include <QStringList>

// The files opened or saved last, newest first, at most eight, kept in the program's settings.
namespace RecentFiles {

inline constexpr int Most = 8;

QStringList list();
void add(const QString &path);
void forget(const QString &path);

} // namespace RecentFiles
