#pragma once

class QString;
class QWidget;

// Keeps a window where the user left it: its size and place are remembered in the program's
// settings under key whenever it is hidden, and given back when it is first shown again, back
// onto a screen if the remembered place is on none. A damaged or foreign entry is ignored.
void keepPlaceOf(QWidget *window, const QString &key);
