#include "app/help/GuideWindow.h"

#include "app/widgets/WindowPlaces.h"

namespace {

const char guide[] = R"(<h2>Kurzanleitung</h2>
<p>Die Werkbank verschlüsselt einen Text mit der Feldchiffre ADFGVX (oder ihrer Vorgängerin ADFGX)
in sieben sichtbaren Schritten. Jeder Schritt gibt den nächsten frei; die Schaltfläche, die gerade
an der Reihe ist, hat den Fokus, sodass Eingabe genügt.</p>
<ol>
<li><b>Eingabetext bereinigen.</b> Den Klartext eintippen oder einfügen. Die Bereinigung schreibt alles
groß, schreibt Umlaute und ß aus (Ä wird AE, ß wird SZ) und streicht, was das Quadrat nicht kennt:
Satzzeichen, Leerzeichen und Buchstaben mit anderen Akzenten (é, è, à, ç, ñ …), die ganz wegfallen
(aus Compiègne wird COMPIGNE; wer den Buchstaben behalten will, schreibt Compiegne).
Unter ADFGX werden Ziffern zu Zahlwörtern und J wird I.</li>
<li><b>Matrix generieren.</b> Aus dem ersten Keyword entsteht das Schlüsselquadrat: erst die Zeichen des
Keywords (blau), dann der Rest des Alphabets in der gewählten Füllrichtung (grün). Verfahren und
Füllrichtung stehen danach fest.</li>
<li><b>Plaintext zu ADFGVX-Code.</b> Jedes Zeichen wird durch die Buchstaben seiner Zeile und Spalte im
Quadrat ersetzt: aus einem Zeichen wird ein Paar aus A, D, F, G, V und X.</li>
<li><b>Transpositions-Keyword einsetzen.</b> Das zweite Keyword kommt über die Transpositions-Matrix;
jede seiner Stellen ist eine Spalte.</li>
<li><b>ADFGVX-Text einsetzen.</b> Der Symboltext wird Zeile für Zeile in die Matrix geschrieben.</li>
<li><b>Restmatrix abschneiden.</b> Die Zellen nach dem Ende des Textes fallen weg.</li>
<li><b>ADFGVX-Transposition.</b> Die Spalten werden in der alphabetischen Folge ihrer Keyword-Buchstaben
von oben nach unten ausgelesen. Das ist der Geheimtext; die Lesefolge steht darunter.</li>
</ol>
<p><b>Der Weg zurück.</b> Extras → Entschlüsseln (Strg+E) öffnet den Decodierer mit Geheimtext, beiden
Keywords, Verfahren und Füllrichtung. Er prüft den Geheimtext, baut dasselbe Quadrat, bestimmt aus dem
Keyword die Länge jeder Spalte, füllt die Spalten in der Lesefolge wieder ein, liest die Matrix Zeile
für Zeile und übersetzt die Paare zurück in Buchstaben. Die Kontrolle vergleicht das Ergebnis mit dem
bereinigten Text.</p>
<p><b>Ohne Schlüssel.</b> Extras → Kryptoanalyse (Strg+K) zeigt, wie die Chiffre 1918 gebrochen wurde:
Symbole zählen, Schlüssellänge prüfen, Spaltenfolge suchen, Paare zählen, Quadrat suchen – oder alles
automatisch – und übergibt das Ergebnis an den Decodierer. In der Matrix verschiebt Strg+Pfeil links
oder rechts (oder Ziehen mit der Maus) eine Spalte von Hand; die Bewertung ändert sich sofort.</p>
<p><b>Papier.</b> Datei → Drucken (Strg+P) und Als PDF exportieren (Strg+Umschalt+E) geben den Durchgang
als Arbeitsblatt aus, so weit er gelaufen ist. Datei → Übungsblätter erstellen macht Aufgaben mit
Lösungen für den Unterricht.</p>
<p><b>Dateien.</b> Datei → Speichern (Strg+S) legt den Durchgang so weit, wie er gelaufen ist, als
Werkbank-Datei (.adfgvx) ab; Datei → Öffnen (Strg+O) zeigt ihn wieder genau so, oder nimmt eine
Textdatei als Eingabetext. Eine Datei lässt sich auch auf das Fenster ziehen.</p>
<p><b>Tastatur.</b> Eingabe drückt die Schaltfläche mit dem Fokus, Escape löscht die Texte,
Alt+W beginnt von vorn. F10 öffnet das Menü.</p>)";

} // namespace

GuideWindow::GuideWindow(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    GuideText->setHtml(QString::fromUtf8(guide));
}

GuideWindow *GuideWindow::showFor(QWidget *owner)
{
    auto *window = owner->findChild<GuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new GuideWindow(owner);
        keepPlaceOf(window, QStringLiteral("guide"));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
