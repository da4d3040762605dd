#include "app/support/FileReading.h"

#include "app/support/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QCoreApplication>

namespace {

struct FilesText {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

QString size(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)) : QStringLiteral("%1 KB").arg(bytes / 1024);
}

} // namespace

QByteArray readWholeFile(const QString &path, qint64 mostBytes, QString &fault)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        fault = FilesText::tr("Die Datei gibt es nicht (mehr).");
    else if (file.size() > mostBytes)
        fault = FilesText::tr("Die Datei ist mit %1 zu groß (höchstens %2).").arg(size(file.size()), size(mostBytes));
    else if (!file.open(QIODevice::ReadOnly))
        fault = file.errorString();
    return fault.isEmpty() ? file.readAll() : QByteArray();
}

QString textOfFile(const QByteArray &bytes, QString &fault)
{
    if (bytes.contains('\0') && !QStringConverter::encodingForData(bytes)) {
        fault = FilesText::tr("Die Datei ist keine Textdatei.");
        return {};
    }
    return decodedFileText(bytes);
}
