#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// The command line's jobs and options as one table: each job's parser, its --help, the manual
// page and the shell's completion are made from it, so that none can drift from the others.
namespace command {

struct OptionEntry {
    QString german, english; // the option's two names, without "--"
    QString value;           // what it takes ("datei"); empty for a switch
    QString description;
    QString fallback;        // the value where none is given
};

struct JobEntry {
    QString german, english;  // the subcommand's two names
    QString argument;         // its one argument ("DATEI"), or empty
    bool argumentOptional = false;
    QString flatOption;       // the option that names the job without a subcommand, or empty
    QString summary;          // one sentence
    QList<OptionEntry> options;
    QString exits;            // what each exit code means
    QString example;
};

// Every job, in the order a user meets them.
QList<JobEntry> jobs();
// The job a subcommand names, in either language; nullptr for none.
const JobEntry *jobNamed(const QList<JobEntry> &all, const QString &word);

// The option as Qt's parser takes it: both names, the value and the fallback.
QCommandLineOption qtOption(const OptionEntry &option);
// The first option of these jobs with this German name, as Qt's parser takes it.
QCommandLineOption optionNamed(const QList<JobEntry> &jobs, const char *german);
// The name an option is shown and said by: in the interface's language.
QString shownName(const OptionEntry &option);
QString shownName(const JobEntry &job);

// --help of one job, and of the program, for a terminal of 80 columns.
QString helpText(const JobEntry &job);
QString programHelp(const QList<JobEntry> &all);

// The manual page (roff) and the completion for bash, made from the same table.
QString manualPage(const QList<JobEntry> &all, const QString &version, const QString &date);
QString bashCompletion(const QList<JobEntry> &all);

} // namespace command
