#pragma once

#include "cipher/Language.h"

#include <QLocale>

// The interface language. German unless the user chose otherwise from the "Sprache" menu (then
// that is remembered) or the desktop's preferred language is English.
namespace language {

// What LANGUAGE, LC_ALL, LC_MESSAGES and LANG say, the first one set deciding.
Language fromEnvironment();
// The remembered choice, else the environment's.
Language atStart();

// Loads the texts of a language; every window retranslates itself on the change this posts.
void apply(Language language);
// Applies and remembers the user's choice.
void choose(Language language);
Language current();

// Numbers and dates as the interface language writes them (1300, not 1.300 or 1,300).
QLocale locale();

// The short name of a language, as its translation files and settings name it: "de", "en".
QString nameOf(Language language);

} // namespace language
