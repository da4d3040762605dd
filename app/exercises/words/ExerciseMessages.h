#pragma once

#include "exercise/AnswerCheck.h"
#include "exercise/Exercises.h"

#include <QString>

// Why a set of exercise sheets cannot be made, in the dialog and on the command line.

namespace messages {

QString exerciseRefusal(exercise::Refusal refusal, const exercise::Settings &settings);

// What a pupil is told of an answer: right, nearly right or not yet, and where the first slip is;
// never the solution.
QString answerVerdict(const exercise::AnswerCheck &check, const exercise::Task &task);
// Why no answer can be checked: a code that names no set, a task the set does not have.
QString unknownSheetCode(const QString &code);
QString noSuchTask(int task, int count);

} // namespace messages
