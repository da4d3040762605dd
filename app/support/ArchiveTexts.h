#pragma once

#include "app/support/Archive.h"

// How the archive's window and the command line say what they know of an entry.
namespace archive {

QString stateName(State state);
// How it was read, in the program's words ("nach einer Reparatur mit 2 Änderungen").
QString howRead(const Entry &entry);
// The day of the log ("10. November 1918"), or its month where the day is not known.
QString dateText(const QString &isoDate);
// The key by its name, with what is missing from it.
QString keyText(const Key *key);
// "220 Symbole (der Kopf nennt 240)".
QString symbolsText(const Entry &entry, int received);
// The transcription it is: of the log, or of the list of 2017.
QString sourceName(const Entry &entry);
// What is known of an entry, each with its label ("Kopf:"), in the order a reader wants them.
QList<std::pair<QString, QString>> detailsOf(const Archive &archive, const Entry &entry);

} // namespace archive
