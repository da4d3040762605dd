#include "app/encipher/Unit1.h"
#include "app/widgets/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("de.adfgvxwerkbank.Encoder"));
    prepareApplication();
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
