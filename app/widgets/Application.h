#pragma once

class QString;

// What every window of the program needs before the first one is made: the table interface of
// the board canvases for screen readers, Qt's own texts in German (context menus, dialog
// buttons), and the faces the stored layouts name. Called once, right after the application
// object exists.
void prepareApplication();

// The face to use for a face a stored layout names: itself where it is installed, else its
// metric twin from fonts-liberation, so that no fallback list has to be searched for it.
QString installedFace(const QString &storedFace);
