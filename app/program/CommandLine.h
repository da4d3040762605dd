#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

class QCommandLineOption;

// Prints "adfgvx-workbench: why" on standard error and returns the exit code of bad input, 2.
int refuseOnCommandLine(const QString &why);

struct Choice {
    const char *word;
    int value;
};

// The value of an option among its allowed words, in any case, or none.
std::optional<int> chosen(const QString &given, std::initializer_list<Choice> choices);
// A whole number from least to most, or none.
std::optional<int> number(const QString &given, int least, int most);
// An option as a message names it: by its name in the interface language.
QString shownName(const QCommandLineOption &option);
// "Unzulässiger Wert „x“ für --option. Erlaubt: …."
QString badValue(const QString &option, const QString &given, const QString &allowed);
