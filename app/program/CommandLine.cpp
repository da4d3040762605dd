#include "app/program/CommandLine.h"

#include "app/support/Language.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QTextStream>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

int refuseOnCommandLine(const QString &why)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << why << '\n';
    return 2;
}

std::optional<int> chosen(const QString &given, std::initializer_list<Choice> choices)
{
    for (const Choice &c : choices)
        if (given.compare(QLatin1String(c.word), Qt::CaseInsensitive) == 0)
            return c.value;
    return std::nullopt;
}

std::optional<int> number(const QString &given, int least, int most)
{
    bool ok = false;
    const int n = given.toInt(&ok);
    if (!ok || n < least || n > most)
        return std::nullopt;
    return n;
}

QString shownName(const QCommandLineOption &option)
{
    return language::current() == Language::English ? option.names().constLast() : option.names().constFirst();
}

QString badValue(const QString &option, const QString &given, const QString &allowed)
{
    return CommandText::tr("Unzulässiger Wert „%1“ für --%2. Erlaubt: %3.").arg(given, option, allowed);
}
