#pragma once

#include "exercise/Exercises.h"

#include <QString>

// Why a set of exercise sheets cannot be made, in the dialog and on the command line.

namespace messages {

QString exerciseRefusal(exercise::Refusal refusal, const exercise::Settings &settings);

} // namespace messages
