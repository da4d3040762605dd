#include "app/widgets/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

struct MessagesText {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

namespace messages {

void show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, MessagesText::tr("Achtung"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace messages
