#include "app/support/FileReading.h"

#include "app/support/Language.h"
#include "app/support/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QCoreApplication>

namespace {

struct FilesText {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

QString tooLarge(qint64 bytes, qint64 mostBytes)
{
    // Just over the limit, the rounded sizes would read alike: then they are said in bytes.
    if (dataSize(bytes) == dataSize(mostBytes))
        return FilesText::tr("Die Datei ist mit %1 Bytes zu groß (höchstens %2 Bytes).")
            .arg(language::locale().toString(bytes), language::locale().toString(mostBytes));
    return FilesText::tr("Die Datei ist mit %1 zu groß (höchstens %2).").arg(dataSize(bytes), dataSize(mostBytes));
}

} // namespace

QString dataSize(qint64 bytes)
{
    return language::locale().formattedDataSize(bytes, 1);
}

QByteArray readWholeFile(const QString &path, qint64 mostBytes, QString &fault)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        fault = FilesText::tr("Die Datei gibt es nicht (mehr).");
        return {};
    }
    // Opening a pipe waits for a writer, and a device has no end: only regular files are read.
    if (!info.isFile()) {
        fault = info.isDir() ? FilesText::tr("Das ist ein Ordner, keine Datei.")
                             : FilesText::tr("Das ist keine gewöhnliche Datei (sondern etwa ein Gerät oder eine Pipe).");
        return {};
    }
    if (info.size() > mostBytes) {
        fault = tooLarge(info.size(), mostBytes);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.errorString();
        return {};
    }
    // The size read is what counts: the file may have grown since it was measured.
    QByteArray bytes = file.read(mostBytes + 1);
    if (bytes.size() > mostBytes) {
        fault = FilesText::tr("Die Datei ist größer als erlaubt (höchstens %1).").arg(dataSize(mostBytes));
        return {};
    }
    return bytes;
}

QString textOfFile(const QByteArray &bytes, QString &fault)
{
    if (bytes.contains('\0') && !QStringConverter::encodingForData(bytes)) {
        fault = FilesText::tr("Die Datei ist keine Textdatei.");
        return {};
    }
    return decodedFileText(bytes);
}
