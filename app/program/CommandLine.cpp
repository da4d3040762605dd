#include "app/program/CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

int refuseOnCommandLine(const QString &why)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << why << '\n';
    return 2;
}
