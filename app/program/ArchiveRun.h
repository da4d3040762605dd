#pragma once

#include <QStringList>

// The archive of 1918 without a window: `archiv` lists its entries, one a line (those the
// options ask for), `archiv NAME` shows one, and with --entschluesseln or --reparieren deciphers
// or repairs it under its key. Returns 0 done, 1 nothing found or nothing reads, 2 bad input.
int runArchive(const QStringList &arguments);
