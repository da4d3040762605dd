#include "app/help/AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

struct AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

} // namespace

void showAboutBox(QWidget *parent)
{
    QMessageBox::about(parent, AboutText::tr("Über die ADFGX/ADFGVX-Werkbank"),
                       AboutText::tr("<h3>ADFGX/ADFGVX-Werkbank %1</h3>"
                                      "<p>Verschlüsselt und entschlüsselt Texte mit der Feldchiffre ADFGVX von 1918 "
                                      "und ihrer Vorgängerin ADFGX, Schritt für Schritt und sichtbar, und druckt "
                                      "Arbeits- und Übungsblätter dazu.</p>"
                                      "<p>Lizenz: MIT. Die Werkbank darf frei verwendet, verändert und weitergegeben "
                                      "werden; der Lizenztext liegt dem Programm bei.</p>"
                                      "<p>Gebaut mit Qt %2.</p>")
                           .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion())));
}
