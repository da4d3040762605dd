#include "app/widgets/FieldText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

void setFieldText(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

void setBoxText(QComboBox *box, const QString &text)
{
    if (box->currentText() == text)
        return;
    box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);
}

void replaceUndoably(QPlainTextEdit *memo, const QString &text)
{
    if (memo->toPlainText() == text)
        return;
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

void replaceUndoably(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->selectAll();
    field->insert(text);
    field->setCursorPosition(0);
}
