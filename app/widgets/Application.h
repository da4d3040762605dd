#pragma once

// What every window of the program needs before the first one is made: the table interface of
// the board canvases for screen readers and the texts of the interface language, with Qt's own
// (context menus, dialog buttons). Called once, right after the application object exists.
void prepareApplication();
