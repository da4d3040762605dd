#include "app/support/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace RecentFiles {

namespace {

const QString Key = QStringLiteral("recentFiles");

void store(const QStringList &files)
{
    QSettings().setValue(Key, files);
}

} // namespace

QStringList list()
{
    // A damaged or foreign entry gives no list rather than a wrong one.
    const QVariant value = QSettings().value(Key);
    QStringList files;
    if (value.canConvert<QStringList>())
        for (const QString &path : value.toStringList())
            if (!path.isEmpty() && !files.contains(path) && files.size() < Most)
                files << path;
    return files;
}

void add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files.mid(0, Most));
}

void forget(const QString &path)
{
    QStringList files = list();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    store(files);
}

} // namespace RecentFiles
