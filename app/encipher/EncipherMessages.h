#pragma once

#include "cipher/Method.h"

#include <QString>

// The workbench's refusals.

namespace messages {

QString emptyInput();
QString emptySubstitutionKeyword(Method method);
QString notInSquare(const QString &character);
QString nothingCleaned();
QString noSymbolTextYet(Method method);

} // namespace messages
