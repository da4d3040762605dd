#include "app/widgets/FieldText.h"

#include <QComboBox>
#include <QLineEdit>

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
