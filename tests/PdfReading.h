#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A PDF as Poppler reads it: its text, its page facts, and its ink.

inline QString runPoppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s is missing (poppler-utils)", qPrintable(tool));
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000 * TEST_TIME_FACTOR) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString &path)
{
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// The text with every blank and line break taken out, so that wrapped and grouped texts read as one.
inline QString squeezed(QString text)
{
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('\f')).remove(QLatin1Char('\t'));
    return text;
}

inline QString pdfInfo(const QString &path)
{
    return runPoppler(QStringLiteral("pdfinfo"), {path});
}

inline int pageCount(const QString &path)
{
    const QString info = pdfInfo(path);
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? 0 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// The share of a page's pixels that are not white, rendered at a low resolution.
inline double inkOnPage(const QString &path, int page)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"), QString::number(page),
                                            QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                            QStringLiteral("-png"), path, stem});
    const QImage image(stem + QStringLiteral(".png"));
    if (image.isNull())
        qFatal("page %d of %s was not rendered", page, qPrintable(path));
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
    return double(ink) / (double(image.width()) * image.height());
}
