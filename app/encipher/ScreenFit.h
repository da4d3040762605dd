#pragma once

class QMainWindow;
class QRect;
class QScrollArea;

// The stored window (at 229, 0) is larger than most laptop screens. The client area
// therefore lives in a scroll area that shows scroll bars only when the window is smaller than
// the layout, and follows the focus wherever Tab or a step moves it.
QScrollArea *scrollClientArea(QMainWindow *form);

// Where the available area holds the stored window (with its frame), nothing changes. Elsewhere
// the window is opened inside the available area, as large as the area allows.
void fitIntoScreen(QMainWindow *form, const QRect &available);
