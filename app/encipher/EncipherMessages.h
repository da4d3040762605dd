#pragma once

#include "cipher/Method.h"

#include <QString>

class QWidget;

// The workbench's refusals and questions.

namespace messages {

// Asks whether the decoder's own inputs give way to the workbench's; "Behalten" unless the user
// chooses "Ersetzen".
bool askReplaceDecoderInputs(QWidget *parent);

QString emptyInput();
QString emptySubstitutionKeyword(Method method);
QString notInSquare(const QString &character);
QString nothingCleaned();
QString noSymbolTextYet(Method method);

} // namespace messages
