#pragma once

class QComboBox;

// The preset keywords of the two keyword boxes. Filled in after the boxes have their fonts,
// so that the lists are laid out once.
void fillPresets(QComboBox *substitutionBox, QComboBox *transpositionBox);
