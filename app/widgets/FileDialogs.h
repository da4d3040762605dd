#pragma once

#include <QString>

class QWidget;

// The desktop's file dialogs, each starting in the folder the user last chose in a dialog of
// its kind ("purpose"), which the program remembers between runs. Empty when cancelled.
QString askForFileToOpen(QWidget *parent, const QString &title, const QString &filter,
                         const QString &purpose = QStringLiteral("files"));
// suffix: added when the user types a name without one; the dialog asks before it replaces a file.
QString askForFileToSave(QWidget *parent, const QString &title, const QString &suggested, const QString &filter,
                         const QString &suffix, const QString &purpose = QStringLiteral("files"));
