#pragma once

#include "cipher/Method.h"
#include "workbench/PassModel.h"

#include <QString>

// The workbench's refusals.

namespace messages {

QString emptyInput();
QString emptySubstitutionKeyword(Method method);
QString notInSquare(const QString &character);
QString nothingCleaned();
QString noSymbolTextYet(Method method);
// Why a step of the pass did not run, in the words of its message; empty when it ran. The
// transposition keyword as typed names a character the board cannot show.
QString passRefusal(const PassModel::Refusal &refusal, const QString &transpositionKeyword, Method method);

} // namespace messages
