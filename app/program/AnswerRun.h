#pragma once

#include <QString>

// A pupil's answer checked without a window: `--pruefen CODE --aufgabe N --antwort TEXT` ("-":
// the answer from standard input). Prints the verdict; returns 0 right or nearly right, 1 not
// yet right, 2 bad input (a code of no set, no such task, no answer), with a message. With json,
// the verdict as a JSON object.
int runAnswerCheck(const QString &code, const QString &task, const QString &answer, bool json = false);
