#include "app/widgets/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString settingsKey(const QString &purpose)
{
    return QStringLiteral("lastFolder/") + purpose;
}

QString startFolder(const QString &purpose)
{
    const QString remembered = QSettings().value(settingsKey(purpose)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString chosen(QFileDialog &dialog, const QString &purpose)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    QSettings().setValue(settingsKey(purpose), QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString askForFileToOpen(QWidget *parent, const QString &title, const QString &filter, const QString &purpose)
{
    QFileDialog dialog(parent, title, startFolder(purpose), filter);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog, purpose);
}

QString askForFileToSave(QWidget *parent, const QString &title, const QString &suggested, const QString &filter,
                         const QString &suffix, const QString &purpose)
{
    QFileDialog dialog(parent, title, startFolder(purpose), filter);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo given(suggested);
    if (given.isAbsolute())
        dialog.setDirectory(given.absolutePath());
    dialog.selectFile(given.fileName());
    return chosen(dialog, purpose);
}
