#pragma once

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QString;

// Writes a field as the workbench's edit fields behave: the text it already has changes
// nothing (no change event; caret, selection and undo stay), and a new text is shown from
// its start, so that a long alphabet or reading order shows its first characters.
void setFieldText(QLineEdit *field, const QString &text);
void setBoxText(QComboBox *box, const QString &text);

// Replaces a field's text as one edit the user can undo with Ctrl+Z.
void replaceUndoably(QPlainTextEdit *memo, const QString &text);
void replaceUndoably(QLineEdit *field, const QString &text);
