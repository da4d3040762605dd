#pragma once

class QString;

// The face to use for a face a stored layout names: itself where it is installed, else its
// metric twin from fonts-liberation, so that no fallback list has to be searched for it.
QString installedFace(const QString &storedFace);
