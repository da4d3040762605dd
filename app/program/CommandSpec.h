#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// The command line's jobs and options as one table: each job's parser, its --help, the manual
// page and the shell's completion are made from it, so that none can drift from the others.
namespace command {

struct OptionSpec {
    QString german, english; // the option's two names, without "--"
    QString value;           // what it takes ("datei"); empty for a switch
    QString description;
    QString fallback;        // the value where none is given
};

struct JobSpec {
    QString german, english;  // the subcommand's two names
    QString argument;         // its one argument ("DATEI"), or empty
    bool argumentOptional = false;
    QString flatOption;       // the option that names the job without a subcommand, or empty
    QString summary;          // one sentence
    QList<OptionSpec> options;
    QString exits;            // what each exit code means
    QString example;
};

// Every job, in the order a user meets them.
QList<JobSpec> jobs();
// The job a subcommand names, in either language; nullptr for none.
const JobSpec *jobNamed(const QList<JobSpec> &all, const QString &word);

// The option as Qt's parser takes it: both names, the value and the fallback.
QCommandLineOption qtOption(const OptionSpec &option);
// The name an option is shown and said by: in the interface's language.
QString shownName(const OptionSpec &option);
QString shownName(const JobSpec &job);

// --help of one job, and of the program, for a terminal of 80 columns.
QString helpText(const JobSpec &job);
QString programHelp(const QList<JobSpec> &all);

// The manual page (roff) and the completion for bash, made from the same table.
QString manualPage(const QList<JobSpec> &all, const QString &version, const QString &date);
QString bashCompletion(const QList<JobSpec> &all);

} // namespace command
