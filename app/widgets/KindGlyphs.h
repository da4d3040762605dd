#pragma once

#include <QIcon>

class QString;

// The glyph a bitmap button of a kind shows ("bkOK", "bkNo", "bkRetry", "bkClose"), drawn
// once in code: no icon theme lookup at start.
QIcon kindGlyph(const QString &kind);
