#pragma once

class QString;

// Prints "adfgvx-workbench: why" on standard error and returns the exit code of bad input, 2.
int refuseOnCommandLine(const QString &why);
