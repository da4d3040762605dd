#pragma once

#include <QStringList>

// The program without a window: exercise sheets for a whole class from the command line.

// Whether the arguments ask for work without a window: any option of the program (Qt's own
// window options aside), also a mistyped one, which is then refused rather than ignored.
bool isBatchRun(int argc, char *argv[]);

// Runs the work the arguments ask for and returns the exit code: 0 done, 2 bad input (with a
// German message on standard error, and nothing written).
int runBatch(const QStringList &arguments);
