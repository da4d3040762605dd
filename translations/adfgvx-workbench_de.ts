<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>AnalysisMessages</name>
    <message numerus="yes">
        <source>Nachricht %1 hat %n Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?</source>
        <translation>
            <numerusform>Nachricht %1 hat %n Symbol, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?</numerusform>
            <numerusform>Nachricht %1 hat %n Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext ist länger als die erste Nachricht: sie hat %n Symbole, also höchstens %1 Zeichen.</source>
        <translation>
            <numerusform>Der bekannte Klartext ist länger als die erste Nachricht: sie hat %n Symbol, also höchstens %1 Zeichen.</numerusform>
            <numerusform>Der bekannte Klartext ist länger als die erste Nachricht: sie hat %n Symbole, also höchstens %1 Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1 bleibt weg: sie hat %n Symbole, eine ungerade Zahl.</source>
        <translation>
            <numerusform>Nachricht %1 bleibt weg: sie hat %n Symbol, eine ungerade Zahl.</numerusform>
            <numerusform>Nachricht %1 bleibt weg: sie hat %n Symbole, eine ungerade Zahl.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In Nachricht %1 ist keines der %n Symbole lesbar.</source>
        <translation>
            <numerusform>In Nachricht %1 ist das %n Symbol nicht lesbar.</numerusform>
            <numerusform>In Nachricht %1 ist keines der %n Symbole lesbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1 bleibt weg: keines ihrer %n Symbole ist lesbar.</source>
        <translation>
            <numerusform>Nachricht %1 bleibt weg: ihr %n Symbol ist nicht lesbar.</numerusform>
            <numerusform>Nachricht %1 bleibt weg: keines ihrer %n Symbole ist lesbar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalysisTexts</name>
    <message numerus="yes">
        <source>%n Symbolen</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbolen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Nachrichten mit %1 Symbolen. Es kommen %2 verschiedene Symbole vor (%3): also ein %4-Quadrat, jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.</source>
        <translation>
            <numerusform>%n Nachricht mit %1 Symbolen. Es kommen %2 verschiedene Symbole vor (%3): also ein %4-Quadrat, jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.</numerusform>
            <numerusform>%n Nachrichten mit %1 Symbolen. Es kommen %2 verschiedene Symbole vor (%3): also ein %4-Quadrat, jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1: alle %n Spalten zu %2</source>
        <translation>
            <numerusform>Nachricht %1: die %n Spalte zu %2</numerusform>
            <numerusform>Nachricht %1: alle %n Spalten zu %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lange Spalten</source>
        <translation>
            <numerusform>%n lange Spalte</numerusform>
            <numerusform>%n lange Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kurze</source>
        <translation>
            <numerusform>%n kurze</numerusform>
            <numerusform>%n kurze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %1 Buchstaben lässt sich fast jeder Text durch irgendein Quadrat wie eine Sprache aussehen lassen.</source>
        <translation>
            <numerusform>Mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %1 Buchstaben lässt sich fast jeder Text durch irgendein Quadrat wie eine Sprache aussehen lassen.</numerusform>
            <numerusform>Mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %1 Buchstaben lässt sich fast jeder Text durch irgendein Quadrat wie eine Sprache aussehen lassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext hat %n Buchstaben.</source>
        <translation>
            <numerusform>Der bekannte Klartext hat %n Buchstaben.</numerusform>
            <numerusform>Der bekannte Klartext hat %n Buchstaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Genau eine Spaltenfolge passt zum bekannten Klartext, eine der Länge %2: sie ist bewiesen, ebenso %n Zellen des Quadrats, die seine Buchstaben erreichen. Die übrigen %1 sind nach der Sprache geschätzt; was im Klartext aus ihnen kommt, ist grau unterstrichen.</source>
        <translation>
            <numerusform>Genau eine Spaltenfolge passt zum bekannten Klartext, eine der Länge %2: sie ist bewiesen, ebenso %n Zelle des Quadrats, die seine Buchstaben erreichen. Die übrigen %1 sind nach der Sprache geschätzt; was im Klartext aus ihnen kommt, ist grau unterstrichen.</numerusform>
            <numerusform>Genau eine Spaltenfolge passt zum bekannten Klartext, eine der Länge %2: sie ist bewiesen, ebenso %n Zellen des Quadrats, die seine Buchstaben erreichen. Die übrigen %1 sind nach der Sprache geschätzt; was im Klartext aus ihnen kommt, ist grau unterstrichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die, deren ganzer Text am meisten nach %1 klingt. Bewiesen ist damit keine; ein längerer bekannter Klartext entscheidet.</source>
        <translation>
            <numerusform>Der bekannte Klartext passt zu %n Spaltenfolge; gezeigt ist die, deren ganzer Text am meisten nach %1 klingt. Bewiesen ist damit keine; ein längerer bekannter Klartext entscheidet.</numerusform>
            <numerusform>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die, deren ganzer Text am meisten nach %1 klingt. Bewiesen ist damit keine; ein längerer bekannter Klartext entscheidet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zellen aus dem bekannten Klartext, %1 geschätzt</source>
        <translation>
            <numerusform>%n Zelle aus dem bekannten Klartext, %1 geschätzt</numerusform>
            <numerusform>%n Zellen aus dem bekannten Klartext, %1 geschätzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die beste
</source>
        <translation>
            <numerusform>Der bekannte Klartext passt zu %n Spaltenfolge; gezeigt ist die beste
</numerusform>
            <numerusform>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die beste
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bewertung: %1 (mit %n Buchstaben nicht zu beurteilen)
</source>
        <translation>
            <numerusform>Bewertung: %1 (mit %n Buchstaben nicht zu beurteilen)
</numerusform>
            <numerusform>Bewertung: %1 (mit %n Buchstaben nicht zu beurteilen)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bewertung: %1 (gefunden ab %2 bei %n Buchstaben)
</source>
        <translation>
            <numerusform>Bewertung: %1 (gefunden ab %2 bei %n Buchstaben)
</numerusform>
            <numerusform>Bewertung: %1 (gefunden ab %2 bei %n Buchstaben)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: mit %n Buchstaben nicht zu beurteilen</source>
        <translation>
            <numerusform>%1: mit %n Buchstaben nicht zu beurteilen</numerusform>
            <numerusform>%1: mit %n Buchstaben nicht zu beurteilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: liest sich wie %2 (ab %3 bei %n Buchstaben)</source>
        <translation>
            <numerusform>%1: liest sich wie %2 (ab %3 bei %n Buchstaben)</numerusform>
            <numerusform>%1: liest sich wie %2 (ab %3 bei %n Buchstaben)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: noch kein %2 (erst ab %3 bei %n Buchstaben)</source>
        <translation>
            <numerusform>%1: noch kein %2 (erst ab %3 bei %n Buchstaben)</numerusform>
            <numerusform>%1: noch kein %2 (erst ab %3 bei %n Buchstaben)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transpositions-Matrix der ersten Nachricht: ihre ersten %1 von %n Zeilen</source>
        <translation>
            <numerusform>Transpositions-Matrix der ersten Nachricht: ihre ersten %1 von %n Zeile</numerusform>
            <numerusform>Transpositions-Matrix der ersten Nachricht: ihre ersten %1 von %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>„?“: %n Zellen benutzt keine Nachricht; ihre Buchstaben wären nur geraten.</source>
        <translation>
            <numerusform>„?“: %n Zelle benutzt keine Nachricht; ihr Buchstabe wäre nur geraten.</numerusform>
            <numerusform>„?“: %n Zellen benutzt keine Nachricht; ihre Buchstaben wären nur geraten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole sind unlesbar: sie zählen als unbekannt, ihre Buchstaben als Lücken.</source>
        <translation>
            <numerusform>%n Symbol ist unlesbar: es zählt als unbekannt, sein Buchstabe als Lücke.</numerusform>
            <numerusform>%n Symbole sind unlesbar: sie zählen als unbekannt, ihre Buchstaben als Lücken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message numerus="yes">
        <source>&amp;Funksprüche (%1 von %n):</source>
        <translation>
            <numerusform>&amp;Funksprüche (%1 von %n):</numerusform>
            <numerusform>&amp;Funksprüche (%1 von %n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Funksprüchen</source>
        <translation>
            <numerusform>%1 von %n Funkspruch</numerusform>
            <numerusform>%1 von %n Funksprüchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArchiveTexts</name>
    <message numerus="yes">
        <source>Mit dem bekannten Schlüssel gelesen, nach einer Reparatur mit %n Änderungen.</source>
        <translation>
            <numerusform>Mit dem bekannten Schlüssel gelesen, nach einer Reparatur mit %n Änderung.</numerusform>
            <numerusform>Mit dem bekannten Schlüssel gelesen, nach einer Reparatur mit %n Änderungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Felder unbekannt)</source>
        <translation>
            <numerusform>%1 (%n Feld unbekannt)</numerusform>
            <numerusform>%1 (%n Felder unbekannt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2; %n Spalten; gefunden von %3</source>
        <translation>
            <numerusform>%1, %2; %n Spalte; gefunden von %3</numerusform>
            <numerusform>%1, %2; %n Spalten; gefunden von %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Nicht gefunden: mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.</source>
        <translation>
            <numerusform>Nicht gefunden: mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.</numerusform>
            <numerusform>Nicht gefunden: mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Übungsblätter geschrieben: %1 (Startwert %2)</source>
        <translation>
            <numerusform>%n Übungsblatt geschrieben: %1 (Startwert %2)</numerusform>
            <numerusform>%n Übungsblätter geschrieben: %1 (Startwert %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Transpositions-Keyword hat %n Zeichen; höchstens %1 sind möglich.</source>
        <translation>
            <numerusform>Das Transpositions-Keyword hat %n Zeichen; höchstens %1 sind möglich.</numerusform>
            <numerusform>Das Transpositions-Keyword hat %n Zeichen; höchstens %1 sind möglich.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DecipherMessages</name>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt zwei Symbole; bitte den Geheimtext prüfen.</source>
        <translation>
            <numerusform>Der Geheimtext hat %n Symbol, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt zwei Symbole; bitte den Geheimtext prüfen.</numerusform>
            <numerusform>Der Geheimtext hat %n Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt zwei Symbole; bitte den Geheimtext prüfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole; der Decodierer nimmt höchstens %1.</source>
        <translation>
            <numerusform>Der Geheimtext hat %n Symbol; der Decodierer nimmt höchstens %1.</numerusform>
            <numerusform>Der Geheimtext hat %n Symbole; der Decodierer nimmt höchstens %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DecipherWindow</name>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Geheimtext in Fünfergruppen (%n Symbole)</source>
        <translation>
            <numerusform>Geheimtext in Fünfergruppen (%n Symbol)</numerusform>
            <numerusform>Geheimtext in Fünfergruppen (%n Symbole)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message numerus="yes">
        <source>%n Übungsblätter stehen in „%1“. Die erste Seite ist für die Lehrkraft.</source>
        <translation>
            <numerusform>%n Übungsblatt steht in „%1“. Die erste Seite ist für die Lehrkraft.</numerusform>
            <numerusform>%n Übungsblätter stehen in „%1“. Die erste Seite ist für die Lehrkraft.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseMessages</name>
    <message numerus="yes">
        <source>Eine Aufgabe %1 haben diese Blätter nicht; sie haben %n Aufgaben.</source>
        <translation>
            <numerusform>Eine Aufgabe %1 haben diese Blätter nicht; sie haben nur eine Aufgabe.</numerusform>
            <numerusform>Eine Aufgabe %1 haben diese Blätter nicht; sie haben %n Aufgaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fast richtig: %n kleine Fehler, der erste an Stelle %1 (Leerzeichen nicht mitgezählt).</source>
        <translation>
            <numerusform>Fast richtig: ein kleiner Fehler an Stelle %1 (Leerzeichen nicht mitgezählt).</numerusform>
            <numerusform>Fast richtig: %n kleine Fehler, der erste an Stelle %1 (Leerzeichen nicht mitgezählt).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseSheets</name>
    <message numerus="yes">
        <source>Geheimtext in Fünfergruppen (%n Symbole)</source>
        <translation>
            <numerusform>Geheimtext in Fünfergruppen (%n Symbol)</numerusform>
            <numerusform>Geheimtext in Fünfergruppen (%n Symbole)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bereinigter Text (%n Zeichen)</source>
        <translation>
            <numerusform>Bereinigter Text (%n Zeichen)</numerusform>
            <numerusform>Bereinigter Text (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Symboltext in Paaren (%n Symbole)</source>
        <translation>
            <numerusform>Symboltext in Paaren (%n Symbol)</numerusform>
            <numerusform>Symboltext in Paaren (%n Symbole)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyMessages</name>
    <message numerus="yes">
        <source>Die Spaltenfolge hat %n Spalten; höchstens %1 sind möglich.</source>
        <translation>
            <numerusform>Die Spaltenfolge hat %n Spalte; höchstens %1 sind möglich.</numerusform>
            <numerusform>Die Spaltenfolge hat %n Spalten; höchstens %1 sind möglich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Rangzahl %1 passt nicht zu %n Spalten: jede Zahl von 1 bis %n muss genau einmal vorkommen.</source>
        <translation>
            <numerusform>Die Rangzahl %1 passt nicht zu %n Spalte: jede Zahl von 1 bis %n muss genau einmal vorkommen.</numerusform>
            <numerusform>Die Rangzahl %1 passt nicht zu %n Spalten: jede Zahl von 1 bis %n muss genau einmal vorkommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Rangzahl %1 kommt zweimal vor: jede Zahl von 1 bis %n muss genau einmal vorkommen.</source>
        <translation>
            <numerusform>Die Rangzahl %1 kommt zweimal vor: jede Zahl von 1 bis %n muss genau einmal vorkommen.</numerusform>
            <numerusform>Die Rangzahl %1 kommt zweimal vor: jede Zahl von 1 bis %n muss genau einmal vorkommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Quadrat hat %n Felder, es braucht %1 (Zeile für Zeile, „?“ für ein unbekanntes Feld).</source>
        <translation>
            <numerusform>Das Quadrat hat %n Feld, es braucht %1 (Zeile für Zeile, „?“ für ein unbekanntes Feld).</numerusform>
            <numerusform>Das Quadrat hat %n Felder, es braucht %1 (Zeile für Zeile, „?“ für ein unbekanntes Feld).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole sind unlesbar und werden als „?“ gelesen.</source>
        <translation>
            <numerusform>%n Symbol ist unlesbar und wird als „?“ gelesen.</numerusform>
            <numerusform>%n Symbole sind unlesbar und werden als „?“ gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n als wiederholt markierte Gruppen bleiben weg.</source>
        <translation>
            <numerusform>%n als wiederholt markierte Gruppe bleibt weg.</numerusform>
            <numerusform>%n als wiederholt markierte Gruppen bleiben weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole, eine ungerade Zahl: ein Symbol fehlt oder ist zu viel.</source>
        <translation>
            <numerusform>Der Geheimtext hat %n Symbol, eine ungerade Zahl: ein Symbol fehlt oder ist zu viel.</numerusform>
            <numerusform>Der Geheimtext hat %n Symbole, eine ungerade Zahl: ein Symbol fehlt oder ist zu viel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message numerus="yes">
        <source>%n Symbole fehlen vor Symbol %1</source>
        <translation>
            <numerusform>%n Symbol fehlt vor Symbol %1</numerusform>
            <numerusform>%n Symbole fehlen vor Symbol %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole zu viel ab Symbol %1</source>
        <translation>
            <numerusform>%n Symbol zu viel ab Symbol %1</numerusform>
            <numerusform>%n Symbole zu viel ab Symbol %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole ab Symbol %1 doppelt gesendet</source>
        <translation>
            <numerusform>%n Symbol ab Symbol %1 doppelt gesendet</numerusform>
            <numerusform>%n Symbole ab Symbol %1 doppelt gesendet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepairDialog</name>
    <message numerus="yes">
        <source>Der Kopf nennt %n Symbole, angekommen sind %1: die ganzen Gruppen werden mit den %2 fehlenden gesucht.</source>
        <translation>
            <numerusform>Der Kopf nennt %n Symbol, angekommen sind %1: die ganzen Gruppen werden mit den %2 fehlenden gesucht.</numerusform>
            <numerusform>Der Kopf nennt %n Symbole, angekommen sind %1: die ganzen Gruppen werden mit den %2 fehlenden gesucht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten erhalten %1</source>
        <translation>
            <numerusform>%n Spalte erhält %1</numerusform>
            <numerusform>%n Spalten erhalten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 3: %1 unter %n Spalten, die alle %2 erhalten.</source>
        <translation>
            <numerusform>Schritt 3: %1 unter %n Spalte, die %2 erhält.</numerusform>
            <numerusform>Schritt 3: %1 unter %n Spalten, die alle %2 erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>die ersten %n Symbole</source>
        <translation>
            <numerusform>das erste Symbol</numerusform>
            <numerusform>die ersten %n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>die nächsten %n Symbole</source>
        <translation>
            <numerusform>das nächste Symbol</numerusform>
            <numerusform>die nächsten %n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 4: Alle %n Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem Teil des Geheimtextes von oben nach unten.</source>
        <translation>
            <numerusform>Schritt 4: Die %n Spalte steht wieder in der Matrix, mit ihrem Teil des Geheimtextes von oben nach unten.</numerusform>
            <numerusform>Schritt 4: Alle %n Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem Teil des Geheimtextes von oben nach unten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den Symboltext: %n Paare aus Zeilen- und Spaltenbuchstabe.</source>
        <translation>
            <numerusform>Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den Symboltext: %n Paar aus Zeilen- und Spaltenbuchstabe.</numerusform>
            <numerusform>Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den Symboltext: %n Paare aus Zeilen- und Spaltenbuchstabe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918; %n Felder sind nicht bekannt, ihre Buchstaben erscheinen als „?“.</source>
        <translation>
            <numerusform>Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918; %n Feld ist nicht bekannt, sein Buchstabe erscheint als „?“.</numerusform>
            <numerusform>Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918; %n Felder sind nicht bekannt, ihre Buchstaben erscheinen als „?“.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
</TS>
