#include "app/program/CommandTable.h"

#include "app/support/Language.h"

#include <QCoreApplication>

namespace command {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int Columns = 80;
constexpr int Indent = 6;

bool english()
{
    return language::current() == Language::English;
}

// Words wrapped to the terminal's width, each line indented.
QString wrapped(const QString &text, int indent)
{
    QString out, line;
    const QString margin(indent, QLatin1Char(' '));
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && margin.size() + line.size() + 1 + word.size() > Columns) {
            out += margin + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out += margin + line + QLatin1Char('\n');
    return out;
}

QString otherName(const OptionEntry &option)
{
    return english() ? option.german : option.english;
}

QString optionLine(const OptionEntry &option)
{
    QString line = QStringLiteral("  --") + shownName(option);
    if (!option.value.isEmpty())
        line += QStringLiteral(" <%1>").arg(option.value);
    return line + QLatin1Char('\n');
}

QString optionDescription(const OptionEntry &option)
{
    QString text = option.description;
    if (otherName(option) != shownName(option))
        text += QLatin1Char(' ') + Text::tr("Auch --%1.").arg(otherName(option));
    return text;
}

QString usage(const JobEntry &job)
{
    QString line = QStringLiteral("adfgvx-workbench %1 [%2]").arg(shownName(job), Text::tr("Optionen"));
    if (!job.argument.isEmpty())
        line += QLatin1Char(' ') + (job.argumentOptional ? QStringLiteral("[%1]").arg(job.argument) : job.argument);
    return line;
}

// A command too long for one line, broken before its options with the shell's continuation.
QString commandLines(const QString &command)
{
    const QStringList parts = command.split(QStringLiteral(" --"));
    QString out, line = QStringLiteral("  ") + parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = QStringLiteral(" --") + parts[i];
        if (line.size() + part.size() > Columns - 2) {
            out += line + QStringLiteral(" \\\n");
            line = QStringLiteral("     ") + part;
        } else {
            line += part;
        }
    }
    return out + line + QLatin1Char('\n');
}

// roff wants its own escapes for the backslash, a leading dot and the hyphen of an option.
QString roff(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

} // namespace

QCommandLineOption qtOption(const OptionEntry &option)
{
    QStringList names{option.german};
    if (option.english != option.german)
        names << option.english;
    if (option.value.isEmpty())
        return QCommandLineOption(names, option.description);
    return QCommandLineOption(names, option.description, option.value, option.fallback);
}

QCommandLineOption optionNamed(const QList<JobEntry> &jobs, const char *german)
{
    for (const JobEntry &job : jobs)
        for (const OptionEntry &option : job.options)
            if (option.german == QLatin1String(german))
                return qtOption(option);
    qFatal("no option %s", german);
}

QString shownName(const OptionEntry &option)
{
    return english() ? option.english : option.german;
}

QString shownName(const JobEntry &job)
{
    return english() ? job.english : job.german;
}

QString helpText(const JobEntry &job)
{
    QString text = Text::tr("Aufruf: %1").arg(usage(job)) + QLatin1Char('\n');
    text += wrapped(Text::tr("Auch: adfgvx-workbench %1.").arg(english() ? job.german : job.english), 2) + QLatin1Char('\n');
    text += wrapped(job.summary, 0) + QLatin1Char('\n');
    text += Text::tr("Optionen:") + QLatin1Char('\n');
    for (const OptionEntry &option : job.options)
        text += optionLine(option) + wrapped(optionDescription(option), Indent);
    text += QStringLiteral("  -h, --help\n") + wrapped(Text::tr("Zeigt diese Hilfe."), Indent);
    text += QLatin1Char('\n') + Text::tr("Exit-Status:") + QLatin1Char('\n') + wrapped(job.exits, 2);
    text += QLatin1Char('\n') + Text::tr("Beispiel:") + QLatin1Char('\n') + commandLines(job.example);
    return text;
}

QString programHelp(const QList<JobEntry> &all)
{
    QString text = Text::tr("Aufruf: adfgvx-workbench [DATEI] | adfgvx-workbench AUFTRAG [Optionen] …") + QLatin1Char('\n')
        + QLatin1Char('\n')
        + wrapped(Text::tr("ADFGX/ADFGVX-Werkbank. Ohne Auftrag öffnet sich das Fenster, mit einer Datei diese darin. Die "
                           "Aufträge ohne Fenster, jeder mit seinen Optionen und seiner Hilfe (adfgvx-workbench AUFTRAG --help):"),
                  0)
        + QLatin1Char('\n');
    for (const JobEntry &job : all) {
        text += QStringLiteral("  %1 (%2)\n").arg(shownName(job), english() ? job.german : job.english);
        text += wrapped(job.summary, Indent);
    }
    text += QLatin1Char('\n') + wrapped(Text::tr("Die Form ohne Auftrag gilt weiter: jede dieser Optionen steht für ihren Auftrag, "
                                                  "die übrigen gehören zu ihm."), 0);
    for (const JobEntry &job : all) {
        if (job.flatOption.isEmpty())
            continue;
        QStringList names;
        for (const OptionEntry &option : job.options)
            names << QStringLiteral("--") + shownName(option);
        text += QStringLiteral("  --%1 %2\n").arg(english() ? job.english : job.flatOption, job.argument)
            + wrapped(Text::tr("Wie %1, mit %2.").arg(shownName(job), names.join(QStringLiteral(", "))), Indent);
    }
    text += QLatin1Char('\n') + QStringLiteral("  -h, --help\n") + wrapped(Text::tr("Zeigt diese Hilfe."), Indent)
        + QStringLiteral("  -v, --version\n") + wrapped(Text::tr("Zeigt die Version."), Indent);
    return text;
}

QString manualPage(const QList<JobEntry> &all, const QString &version, const QString &date)
{
    QString page = QStringLiteral(".TH ADFGVX\\-WORKBENCH 1 \"%1\" \"adfgvx-workbench %2\"\n").arg(date, version);
    page += QStringLiteral(".SH %1\nadfgvx\\-workbench \\- %2\n").arg(Text::tr("NAME"), roff(Text::tr("die Feldchiffre ADFGVX von 1918, Schritt für Schritt")));
    page += QStringLiteral(".SH %1\n.B adfgvx\\-workbench\n.RI [ %2 ]\n.br\n.B adfgvx\\-workbench\n.I %3\n.RI [ %4 ]\n")
                .arg(Text::tr("ÜBERSICHT"), Text::tr("datei"), Text::tr("auftrag"), Text::tr("optionen"));
    page += QStringLiteral(".SH %1\n%2\n").arg(Text::tr("BESCHREIBUNG"), roff(Text::tr(
        "Ohne Auftrag öffnet sich das Fenster der Werkbank, mit einer Datei diese darin. Jeder Auftrag arbeitet ohne Fenster "
        "und hat seine eigenen Optionen; jede Option und jeder Auftrag hat einen deutschen und einen englischen Namen.")));
    for (const JobEntry &job : all) {
        page += QStringLiteral(".SH %1\n").arg(roff(QStringLiteral("%1, %2").arg(job.german, job.english).toUpper()));
        page += QStringLiteral("\\fBadfgvx\\-workbench %1\\fR [\\fI%2\\fR]").arg(roff(job.german), Text::tr("optionen"));
        if (!job.argument.isEmpty())
            page += job.argumentOptional ? QStringLiteral(" [\\fI%1\\fR]").arg(roff(job.argument))
                                         : QStringLiteral(" \\fI%1\\fR").arg(roff(job.argument));
        page += QStringLiteral("\n.PP\n%1\n").arg(roff(job.summary));
        for (const OptionEntry &option : job.options) {
            page += QStringLiteral(".TP\n\\fB\\-\\-%1\\fR").arg(roff(shownName(option)));
            if (option.english != option.german)
                page += QStringLiteral(", \\fB\\-\\-%1\\fR").arg(roff(otherName(option)));
            if (!option.value.isEmpty())
                page += QStringLiteral(" \\fI%1\\fR").arg(roff(option.value));
            page += QLatin1Char('\n') + roff(option.description) + QLatin1Char('\n');
        }
        page += QStringLiteral(".PP\n%1 %2\n.PP\n%3\n.nf\n%4\n.fi\n")
                    .arg(Text::tr("Exit-Status:"), roff(job.exits), Text::tr("Beispiel:"), roff(job.example));
    }
    page += QStringLiteral(".SH %1\n%2\n").arg(Text::tr("DATEIEN"), roff(Text::tr(
        "Die Einstellungen liegen in ~/.config/ADFGVX-Werkbank/ (nach XDG_CONFIG_HOME).")));
    return page;
}

QString bashCompletion(const QList<JobEntry> &all)
{
    QString jobs, cases;
    for (const JobEntry &job : all) {
        jobs += job.german + QLatin1Char(' ') + job.english + QLatin1Char(' ');
        QStringList options{QStringLiteral("--help")};
        for (const OptionEntry &option : job.options) {
            options << QStringLiteral("--") + option.german;
            if (option.english != option.german)
                options << QStringLiteral("--") + option.english;
        }
        cases += QStringLiteral("        %1|%2) options=\"%3\" ;;\n").arg(job.german, job.english, options.join(QLatin1Char(' ')));
    }
    return QStringLiteral(
               "# bash completion for adfgvx-workbench, made from its command line's table\n"
               "_adfgvx_workbench()\n"
               "{\n"
               "    local current=\"${COMP_WORDS[COMP_CWORD]}\" options\n"
               "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
               "        if [[ \"$current\" == -* ]]; then\n"
               "            COMPREPLY=( $(compgen -W \"--help --version\" -- \"$current\") )\n"
               "        else\n"
               "            COMPREPLY=( $(compgen -W \"%1\" -- \"$current\") $(compgen -f -- \"$current\") )\n"
               "        fi\n"
               "        return\n"
               "    fi\n"
               "    case \"${COMP_WORDS[1]}\" in\n"
               "%2"
               "        *) options=\"\" ;;\n"
               "    esac\n"
               "    if [[ \"$current\" == -* ]]; then\n"
               "        COMPREPLY=( $(compgen -W \"$options\" -- \"$current\") )\n"
               "    else\n"
               "        COMPREPLY=( $(compgen -f -- \"$current\") )\n"
               "    fi\n"
               "}\n"
               "complete -F _adfgvx_workbench adfgvx-workbench\n")
        .arg(jobs.trimmed(), cases);
}

} // namespace command
