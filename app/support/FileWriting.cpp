#include "app/support/FileWriting.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoreApplication>

namespace {

struct FilesText {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

} // namespace

QString openForWriting(QSaveFile &file)
{
    const QFileInfo target(file.fileName());
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return FilesText::tr("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(target.filePath()));
    if (!folder.isDir())
        return FilesText::tr("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.open(QIODevice::WriteOnly))
        return {};
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return FilesText::tr("Keine Berechtigung, in „%1“ zu schreiben.").arg(QDir::toNativeSeparators(folder.filePath()));
    return file.errorString();
}

QString commitWriting(QSaveFile &file)
{
    if (file.commit())
        return {};
    // A full disk shows itself here, when the last bytes do not fit.
    return file.errorString().isEmpty() ? FilesText::tr("Die Datei ließ sich nicht ganz schreiben.") : file.errorString();
}

QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (const QString why = openForWriting(file); !why.isEmpty())
        return why;
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    return commitWriting(file);
}
