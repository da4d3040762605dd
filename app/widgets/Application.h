#pragma once

// What every window of the program needs before the first one is made: the table interface of
// the board canvases for screen readers and Qt's own texts in German (context menus, dialog
// buttons). Called once, right after the application object exists.
void prepareApplication();
