#include "app/help/GuideWindow.h"
#include "ui_GuideWindow.h"

#include "app/widgets/WindowPlaces.h"

#include <QEvent>

GuideWindow::GuideWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::GuideWindow>())
{
    m_ui->setupUi(this);
    showGuide();
}

void GuideWindow::showGuide()
{
    m_ui->GuideText->setHtml(tr(
        "<h2>Kurzanleitung</h2>\n"
        "<p>Die Werkbank verschlüsselt einen Text mit der Feldchiffre ADFGVX (oder ihrer Vorgängerin ADFGX)\n"
        "in sieben sichtbaren Schritten. Jeder Schritt gibt den nächsten frei; die Schaltfläche, die gerade\n"
        "an der Reihe ist, hat den Fokus, sodass Eingabe genügt.</p>\n"
        "<ol>\n"
        "<li><b>Eingabetext bereinigen.</b> Den Klartext eintippen oder einfügen. Die Bereinigung schreibt alles\n"
        "groß, schreibt Umlaute und ß aus (Ä wird AE, ß wird SZ) und streicht, was das Quadrat nicht kennt:\n"
        "Satzzeichen, Leerzeichen und Buchstaben mit anderen Akzenten (é, è, à, ç, ñ …), die ganz wegfallen\n"
        "(aus Compiègne wird COMPIGNE; wer den Buchstaben behalten will, schreibt Compiegne).\n"
        "Unter ADFGX werden Ziffern zu Zahlwörtern und J wird I.</li>\n"
        "<li><b>Matrix generieren.</b> Aus dem ersten Keyword entsteht das Schlüsselquadrat: erst die Zeichen des\n"
        "Keywords (blau), dann der Rest des Alphabets in der gewählten Füllrichtung (grün). Verfahren und\n"
        "Füllrichtung stehen danach fest.</li>\n"
        "<li><b>Plaintext zu ADFGVX-Code.</b> Jedes Zeichen wird durch die Buchstaben seiner Zeile und Spalte im\n"
        "Quadrat ersetzt: aus einem Zeichen wird ein Paar aus A, D, F, G, V und X.</li>\n"
        "<li><b>Transpositions-Keyword einsetzen.</b> Das zweite Keyword kommt über die Transpositions-Matrix;\n"
        "jede seiner Stellen ist eine Spalte.</li>\n"
        "<li><b>ADFGVX-Text einsetzen.</b> Der Symboltext wird Zeile für Zeile in die Matrix geschrieben.</li>\n"
        "<li><b>Restmatrix abschneiden.</b> Die Zellen nach dem Ende des Textes fallen weg.</li>\n"
        "<li><b>ADFGVX-Transposition.</b> Die Spalten werden in der alphabetischen Folge ihrer Keyword-Buchstaben\n"
        "von oben nach unten ausgelesen. Das ist der Geheimtext; die Lesefolge steht darunter.</li>\n"
        "</ol>\n"
        "<p><b>Der Weg zurück.</b> Extras → Entschlüsseln (Strg+E) öffnet den Decodierer mit Geheimtext, beiden\n"
        "Keywords, Verfahren und Füllrichtung. Er prüft den Geheimtext, baut dasselbe Quadrat, bestimmt aus dem\n"
        "Keyword die Länge jeder Spalte, füllt die Spalten in der Lesefolge wieder ein, liest die Matrix Zeile\n"
        "für Zeile und übersetzt die Paare zurück in Buchstaben. Die Kontrolle vergleicht das Ergebnis mit dem\n"
        "bereinigten Text.</p>\n"
        "<p><b>Ohne Schlüssel.</b> Extras → Kryptoanalyse (Strg+K) zeigt, wie die Chiffre 1918 gebrochen wurde:\n"
        "Symbole zählen, Schlüssellänge prüfen, Spaltenfolge suchen, Paare zählen, Quadrat suchen – oder alles\n"
        "automatisch – und übergibt das Ergebnis an den Decodierer. In der Matrix verschiebt Strg+Pfeil links\n"
        "oder rechts (oder Ziehen mit der Maus) eine Spalte von Hand; die Bewertung ändert sich sofort.</p>\n"
        "<p><b>Papier.</b> Datei → Drucken (Strg+P) und Als PDF exportieren (Strg+Umschalt+E) geben den Durchgang\n"
        "als Arbeitsblatt aus, so weit er gelaufen ist. Datei → Übungsblätter erstellen macht Aufgaben mit\n"
        "Lösungen für den Unterricht.</p>\n"
        "<p><b>Dateien.</b> Datei → Speichern (Strg+S) legt den Durchgang so weit, wie er gelaufen ist, als\n"
        "Werkbank-Datei (.adfgvx) ab; Datei → Öffnen (Strg+O) zeigt ihn wieder genau so, oder nimmt eine\n"
        "Textdatei als Eingabetext. Eine Datei lässt sich auch auf das Fenster ziehen.</p>\n"
        "<p><b>Tastatur.</b> Eingabe drückt die Schaltfläche mit dem Fokus, Escape löscht die Texte,\n"
        "Alt+W beginnt von vorn. F10 öffnet das Menü.</p>\n"
        "<p><b>Sprache.</b> Das Menü Sprache stellt alle Fenster auf Deutsch oder Englisch um; die Wahl gilt auch beim\n"
        "nächsten Start. Die Kryptoanalyse erkennt deutsche und englische Klartexte selbst.</p>"));
}

void GuideWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        showGuide();
    }
    QDialog::changeEvent(event);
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

GuideWindow::~GuideWindow() = default;
