// Writes the manual page or the bash completion of the command line from its table of jobs and
// options, at build time: make_manual man de|en VERSION DATE FILE, or make_manual bash FILE.
#include "app/program/CommandTable.h"
#include "app/support/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString text, path;
    if (args.size() == 6 && args[1] == QLatin1String("man")) {
        language::apply(args[2] == QLatin1String("en") ? Language::English : Language::German);
        text = command::manualPage(command::jobs(), args[3], args[4]);
        path = args[5];
    } else if (args.size() == 3 && args[1] == QLatin1String("bash")) {
        text = command::bashCompletion(command::jobs());
        path = args[2];
    } else {
        QTextStream(stderr) << "usage: make_manual man de|en VERSION DATE FILE | make_manual bash FILE\n";
        return 2;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << path << ": " << file.errorString() << '\n';
        return 1;
    }
    file.write(text.toUtf8());
    return 0;
}
