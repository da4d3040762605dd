<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über die ADFGX/ADFGVX-Werkbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;ADFGX/ADFGVX-Werkbank %1&lt;/h3&gt;&lt;p&gt;Verschlüsselt und entschlüsselt Texte mit der Feldchiffre ADFGVX von 1918 und ihrer Vorgängerin ADFGX, Schritt für Schritt und sichtbar, und druckt Arbeits- und Übungsblätter dazu.&lt;/p&gt;&lt;p&gt;Lizenz: MIT. Die Werkbank darf frei verwendet, verändert und weitergegeben werden; der Lizenztext liegt dem Programm bei.&lt;/p&gt;&lt;p&gt;Gebaut mit Qt %2.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisCharts</name>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit der Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vom Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wahrscheinlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung je Schlüssellänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare, häufigste zuerst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deutsche Buchstaben, häufigste zuerst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare gegen deutsche Buchstaben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisMessages</name>
    <message>
        <source>Es ist kein Geheimtext da. Bitte eine oder mehrere Nachrichten einfügen, getrennt durch eine Leerzeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht %1, Stelle %2: %3 ist kein Buchstabe aus A, D, F, G, V und X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht %1 hat %2 Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht %1 hat %2 Symbole; die Matrix fasst höchstens 625.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der bekannte Klartext ist länger als die erste Nachricht: sie hat %1 Symbole, also höchstens %2 Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte zuerst die Schlüssellängen prüfen oder eine Schlüssellänge von %1 bis 25 einstellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte zuerst eine Spaltenfolge suchen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Geheimtexte einfügen, die unter denselben Schlüsseln verschlüsselt wurden (mehrere Nachrichten durch eine Leerzeile getrennt), dann Schritt für Schritt vorgehen oder „Alles automatisch“ wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nachricht(en) mit %2 Symbolen. Es kommen %3 verschiedene Symbole vor (%4): also ein %5-Quadrat, jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede mögliche Schlüssellänge wird kurz ausprobiert …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht %1: %2 lange Spalten zu %3, %4 kurze zu %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede Länge k wurden die Spalten kurz umsortiert und die Paare gezählt; verglichen wird mit denselben Symbolen in zufälliger Folge. Am weitesten über dem Zufall: %1 (Vielfache einer geraden Länge erscheinen oft auch). Weiter mit k = %2. %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Spaltenfolge für k = %1 wird gesucht: Spalten werden getauscht, verschoben und umgedreht, solange die Paare ungleicher verteilt werden …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Runde %1: neue Startwerte, längere Suche)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beste Spaltenfolge für k = %1 gefunden: die Paare sind so ungleich verteilt wie Buchstaben einer Sprache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bei gerader Länge bilden je zwei Spalten einen Block: Blöcke lassen sich vertauschen, ohne dass sich ein Paar ändert, und beide Spalten jedes Blocks zugleich zu tauschen gibt mit gespiegeltem Quadrat denselben Text. Die Blöcke sind darum nach ihren Nachbarn geordnet: deutsche Buchstaben folgen einander so ungleich, wie sie vorkommen, die Paare benachbarter Blöcke also auch. Oben in der Liste stehen die wahrscheinlichsten Anordnungen; welche stimmt, entscheidet die Quadratsuche mit der Sprache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die häufigsten Paare stehen wahrscheinlich für E, N, I, S, R … – ein erster Versuch, der den Text unten ergibt. Einem Paar kann in der Tabelle ein Buchstabe zugewiesen werden; er bleibt dann auch bei der Quadratsuche fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Quadrat wird gesucht: Zuordnungen von Paaren zu Buchstaben werden getauscht, solange der Text mehr nach Deutsch klingt (gemessen an Folgen von vier Buchstaben) …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Spaltenfolge %1 von %2 für k = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mit %1 Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %2 Buchstaben lässt sich fast jeder Text durch irgendein Quadrat deutsch aussehen lassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob der Text Deutsch ist, lässt sich nicht sagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelöst: der Klartext liest sich als Deutsch. Das Quadrat und die Spaltenfolge können an den Decodierer übergeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch kein deutscher Text. Eine andere Spaltenfolge aus der Liste, eine andere Schlüssellänge oder mehr Nachrichten unter denselben Schlüsseln helfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schlüssel werden aus dem bekannten Klartext abgeleitet …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Suche aus dem bekannten Klartext: für jede Länge werden die Spalten in Lesefolge so gelegt, dass derselbe Buchstabe immer dasselbe Paar ergibt und zwei Buchstaben nie dasselbe. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am besten passt eine Folge der Länge %1, und der ganze Text liest sich als Deutsch; das Quadrat ergibt sich aus den Paaren der bekannten Buchstaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am besten passt eine Folge der Länge %1, aber der Text liest sich nicht als Deutsch: nicht gefunden, gezeigt ist der beste Versuch. Stimmt der bekannte Klartext mit dem Anfang der ersten Nachricht überein?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext. Stimmt er mit dem Anfang der ersten Nachricht überein?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der bekannte Klartext hat %1 Buchstaben. Um bei bis zu %2 Spalten eine einzige Spaltenfolge festzulegen, braucht er mindestens %3 (zwei volle Zeilen der Matrix).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1. gelesene Spalte steht jetzt an Stelle %2. Paarbewertung vorher %3, jetzt %4: je höher, desto ungleicher die Paare, desto eher stehen die Spalten richtig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Gezeigt ist der beste Versuch bis dahin; er liest sich nicht als Deutsch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Gezeigt ist der beste Versuch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden: alle Versuche sind gemacht, kein Schlüssel ergab deutschen Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mehr Nachrichten unter denselben Schlüsseln, ein bekannter Klartext oder eine Schlüssellänge von Hand helfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeit ist abgelaufen (%1 s), bevor ein Schlüssel deutschen Text ergab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mehr Zeit oder mehr Nachrichten helfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: liest sich wie deutscher Text (Deutsch um −4,2, Buchstabensalat um −7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: noch kein Deutsch (Deutsch um −4,2, Buchstabensalat um −7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paarbewertung %1, Zufall %2: je weiter darüber, desto eher stehen die Spalten richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   (Paarbewertung %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Nachbarn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bester Versuch (nicht gefunden, liest sich nicht als Deutsch)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssellänge: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfolge: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>ADFGX/ADFGVX-Kryptoanalyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geheimtexte (Nachrichten durch eine Leerzeile getrennt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtexte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bekannter Klartext (wahlweise, Anfang der ersten Nachricht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bekannter Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sch&amp;lüssellänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssellänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rechenzeit höchstens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So lange sucht „Alles automatisch“ höchstens; dann bleibt der beste Versuch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole &amp;zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählt die Symbole jeder Nachricht und prüft die Eingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssellängen &amp;prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssellängen prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probiert jede mögliche Schlüssellänge kurz aus und vergleicht mit Zufall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfolge &amp;suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfolge suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucht die Folge, in der die Spalten ausgelesen wurden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aare zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählt die Symbolpaare und stellt sie deutschen Buchstabenhäufigkeiten gegenüber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quadrat suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucht das Quadrat, unter dem der Text am meisten nach Deutsch klingt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles a&amp;utomatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Führt alle Schritte nacheinander aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hält die laufende Suche an; das beste Ergebnis bis dahin bleibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An den Dec&amp;odierer übergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An den Decodierer übergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibt die erste Nachricht, das Quadrat und das Transpositions-Keyword an den Decodierer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix der ersten Nachricht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalten&amp;folge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Schlüss&amp;el:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions-Quadra&amp;t:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions-Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be&amp;wertung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Klartext:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beste Spaltenfolgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtexte ö&amp;ffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest die Geheimtexte aus einer Textdatei, die Nachrichten durch eine Leerzeile getrennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis &amp;speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert Schlüssellänge, Spaltenfolge, Keywords, Quadrat, Klartext und Bewertung als Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtexte öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte (*.txt);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buchstabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword-Zelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restzelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutionsquadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Schritt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssellängen prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenfolge suchen, k = %1, Runde %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat suchen, Spaltenfolge %1 von %2 für k = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässige Schlüssellänge „%1“: die Nachrichten erlauben %2 bis 25.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Startwert „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässige Zeit „%1“: Sekunden größer als 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel aus dem bekannten Klartext ableiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit abgelaufen nach %1 s, bevor eine Spaltenfolge zum bekannten Klartext passte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden: mit %1 Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden: kein Schlüssel ergab deutschen Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit abgelaufen nach %1 s: kein Schlüssel ergab bis dahin deutschen Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Der beste Versuch steht auf der Standardausgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Wert „%1“ für --%2. Erlaubt: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt Übungsblätter (erst alle Aufgaben, dann alle Lösungen) in die PDF-Datei &lt;datei&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Blätter, 1 bis 40 (Vorgabe: 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verschluesseln, entschluesseln oder gemischt (Vorgabe: verschluesseln).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX oder ADFGX (Vorgabe: ADFGVX).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllrichtung des Quadrats: az oder za (Vorgabe: az).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des Klartextes: kurz (20–40 Zeichen), mittel (60–100) oder lang (150–300) (Vorgabe: kurz). Mit --analyse: die Schlüssellänge, 1 bis 25, wenn sie bekannt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des Transpositions-Keywords, 3 bis 25 (Vorgabe: 6 oder die kleinste erlaubte; für mittel mindestens 7, für lang mindestens 14).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert, 0 bis 999999999 wie im Dialog; derselbe Startwert ergibt dieselben Blätter (Vorgabe: zufällig).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur die Aufgaben, ohne Lösungsseiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricht die Geheimtexte der Datei &lt;datei&gt; (durch Leerzeilen getrennt) ohne Schlüssel: gibt Schlüssellänge, Spaltenfolge, Transpositions-Keyword, Quadrat und Klartext aus. Exit 0 gefunden, 1 nicht gefunden, 2 fehlerhafte Eingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit --analyse: der bekannte Klartext (oder sein Anfang) der ersten Nachricht, aus der Datei &lt;datei&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit --analyse: höchstens so viele Sekunden suchen (Vorgabe: 120).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--analyse und --uebungsblaetter gehen nicht zusammen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte mit --uebungsblaetter DATEI.pdf angeben, wohin die Blätter geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verschluesseln, entschluesseln, gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX, ADFGX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>az, za</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz, mittel, lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Zahl von 1 bis 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Zahl von 3 bis 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Zahl von 0 bis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Übungsblatt geschrieben: %2 (Startwert %3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Übungsblätter geschrieben: %2 (Startwert %3)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecipherMessages</name>
    <message>
        <source>Im ADFGVX-Quadrat stehen nur die Buchstaben A bis Z und die Ziffern 0 bis 9 (kleine Buchstaben zählen als große).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im ADFGX-Quadrat stehen nur die Großbuchstaben A bis Z ohne J.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zeichen des Substitutions-Keywords kann im Quadrat stehen. %1 Bitte das Substitutions-Keyword eingeben, mit dem verschlüsselt wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimtext ist leer! Bitte den Geheimtext eingeben oder einfügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen %1 an Stelle %2 ist kein Symbolbuchstabe des Verfahrens %3. Erlaubt sind die Buchstaben %4 (groß oder klein: %5), dazu Leerzeichen zwischen Gruppen und Zeilenumbrüche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimtext hat %1 Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt zwei Symbole; bitte den Geheimtext prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimtext hat %1 Symbole, die Matrix fasst aber höchstens %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingaben ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingaben des Decodierers wurden seit der letzten Übergabe geändert. Sollen sie durch Geheimtext, Keywords, Verfahren und Richtung der Werkbank ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Behalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecipherWindow</name>
    <message>
        <source>ADFGX/ADFGVX-Decodierer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geheimtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimtext: Gruppen, Leerzeichen und Zeilenumbrüche dürfen bleiben, sie werden beim Prüfen entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ubstitutions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Keyword, aus dem das Quadrat gebaut wird, genau wie auf der Verschlüsselungsseite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transpositions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Keyword über der Matrix: ein Zeichen je Spalte, höchstens 25.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFG&amp;VX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFG&amp;X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fortlaufendes Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v&amp;on A nach Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von &amp;Z nach A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 1 von 6: entfernt Leerzeichen und Zeilenumbrüche, prüft jedes Zeichen und zählt die Symbole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext prü&amp;fen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 2 von 6: baut aus dem Substitutions-Keyword dasselbe Quadrat wie beim Verschlüsseln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matrix generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 3 von 6: schreibt das Transpositions-Keyword über die Matrix und bestimmt, wie viele Symbole jede Spalte erhält.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalten bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spalten bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 4 von 6: schreibt die nächste Spalte der Lesefolge von oben nach unten aus dem Geheimtext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Spalte einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nächste Spalte einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 4 von 6: schreibt alle noch leeren Spalten in der Lesefolge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Spalten einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Spalten einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 5 von 6: liest die Matrix Zeile für Zeile von links nach rechts; das ergibt den Symboltext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilenweise auslesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilenweise aus&amp;lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 6 von 6: übersetzt jedes Paar aus Zeilen- und Spaltenbuchstabe in das Zeichen seines Feldes im Quadrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare übersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paare übersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Führt alle Schritte nacheinander mit den Eingaben aus, wie sie stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles entschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles &amp;entschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht alle Ergebnisse; die Eingaben bleiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu &amp;beginnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt den Decodierer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ymboltext (zeilenweise, in Paaren)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symboltext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kont&amp;rolle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext ö&amp;ffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest einen Geheimtext aus einer Textdatei, oder Geheimtext und Schlüssel aus einer Werkbank-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt das Arbeitsblatt der Entschlüsselung in der Druckvorschau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF e&amp;xportieren …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert das Arbeitsblatt der Entschlüsselung als PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte und Werkbank-Dateien (*.txt *.adfgvx);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stimmt mit dem Eingabetext überein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicht ab Zeichen %1 ab: „%2“ statt „%3“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Entschlüsselung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen (%1 Symbole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselquadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge: in dieser Folge werden die Spalten von oben nach unten gefüllt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symboltext, zeilenweise gelesen, in Paaren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Entschluesselung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncipherMessages</name>
    <message>
        <source>Die Eingabeseite darf nicht leer sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Keyword ist leer! Bitte ein Keyword mit Buchstaben oder Ziffern eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Keyword ist leer! Bitte ein Keyword mit Buchstaben (außer J) eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen %1 steht nicht im Quadrat und kann nicht ersetzt werden. Bitte den Text neu bereinigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der bereinigte Eingabetext ist leer: Die Eingabe enthält keinen Buchstaben und keine Ziffer, also gibt es nichts zu ersetzen. Bitte mit „Wiederholen“ neu beginnen und einen Text mit Buchstaben oder Ziffern eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt noch keinen %1! Bitte zuerst den Eingabetext bereinigen, die Matrix generieren und den Plaintext umwandeln.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>Übungsblätter erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Blatt ist eine Aufgabe mit leerem Quadrat und leerer Matrix zum Arbeiten von Hand. Die Lösungen folgen nach allen Aufgaben. Derselbe Startwert ergibt dieselben Blätter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art der Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verfahren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Füllrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Textlänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des Klartextes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz (20–40 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel (60–100 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lang (150–300 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Länge des Transpositions-Keywords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des Transpositions-Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nzahl der Blätter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Startwert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfelt einen neuen Startwert. Derselbe Startwert ergibt mit denselben Einstellungen dieselben Blätter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Start&amp;wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;mit Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erstellen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Uebungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseMessages</name>
    <message>
        <source>Die Anzahl der Blätter muss zwischen 1 und %1 liegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword muss %1 bis %2 Zeichen lang sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diese Textlänge muss das Transpositions-Keyword mindestens %1 Zeichen lang sein, sonst reichen die 25 Zeilen der Matrix nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseSheets</name>
    <message>
        <source>%1 · %2 · Startwert %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entschlüsseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllrichtung des Quadrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: ______________________________    Datum: ______________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1 (Fortsetzung) · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereinige den Klartext, fülle das Schlüsselquadrat, ersetze jedes Zeichen durch sein Paar aus Zeilen- und Spaltenbuchstaben, schreibe die Paare zeilenweise unter das Transpositions-Keyword und lies die Spalten in der alphabetischen Folge der Keyword-Buchstaben von oben nach unten aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen (%1 Symbole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fülle das Schlüsselquadrat, bestimme aus dem Transpositions-Keyword die Höhe jeder Spalte, fülle die Spalten in der alphabetischen Folge der Keyword-Buchstaben wieder ein, lies die Matrix zeilenweise und übersetze die Paare im Quadrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselquadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1 (Fortsetzung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereinigter Text (%1 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symboltext in Paaren (%1 Symbole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix mit Lesefolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Übungsblätter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 zu groß (höchstens %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung, in „%1“ zu schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht ganz schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge Eingabetext:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl bereinigt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl ADFGVX-Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierfolge alphabetisch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierfolge numerisch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Menüs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Kurzanleitung – ADFGX/ADFGVX-Werkbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Sprache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen %1 im Transpositions-Keyword kann die Matrix nicht zeigen. Bitte nur Buchstaben, Ziffern und Zeichen des westeuropäischen Zeichensatzes verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword ist leer! Bitte ein Keyword eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword hat %1 Zeichen, die Matrix hat aber nur %2 Spalten. Bitte das Keyword auf höchstens %2 Zeichen kürzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der %1 hat %2, die Matrix fasst unter diesem Keyword (%3 Spalten) aber nur %4. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext und Transpositions-Keyword passen nicht zusammen; bitte beide prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte ein längeres Keyword wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der %1 hat %2, die Matrix fasst bei jeder Keyword-Länge höchstens %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte den Geheimtext prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen kürzeren Eingabetext verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2 Bitte einen anderen Ort oder Namen wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>d. MMMM yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllrichtung des Quadrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seiten ließen sich nicht zeichnen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassFile</name>
    <message>
        <source>Der Eintrag „%1“ fehlt oder hat einen ungültigen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 KB zu groß für einen Durchgang (höchstens %2 KB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Werkbank-Datei (kein lesbares JSON, Stelle %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Werkbank-Datei (sie stammt von einem anderen Programm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1, diese Werkbank kennt nur bis %2. Bitte eine neuere Werkbank verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Leerzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Tabulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Zeilenumbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das unsichtbare Zeichen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimtext wird in sechs Schritten zurückverwandelt: 1. Geheimtext prüfen, 2. Matrix generieren, 3. Spalten bestimmen, 4. die Spalten einsetzen (einzeln oder alle), 5. zeilenweise auslesen, 6. Paare übersetzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 1: Der Geheimtext hat %1 Symbole, also %2 Zeichen Klartext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 2: Das Quadrat beginnt mit den Keyword-Zeichen %1 (gelb auf blau), dann folgt das übrige Alphabet %2 (weiß auf grün), wie beim Verschlüsseln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Spalte erhält %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Spalten erhalten %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die eine Spalte erhält alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die ersten %1, die übrigen %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 3: %1 Symbole unter %2: %3. Die Zahlen über den Spalten geben die Lesefolge an (nach den Keyword-Zeichen geordnet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Spalte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das Keyword enthält Zeichen, die man nicht sieht; jedes steht über einer eigenen Spalte (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die ersten %1 Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die nächsten %1 Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 4: Spalte %1 mit dem Keyword-Zeichen %2 ist die %3. in der Lesefolge und erhält %4 des Geheimtextes: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 4: Alle %1 Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem Teil des Geheimtextes von oben nach unten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den Symboltext: %1 Paare aus Zeilen- und Spaltenbuchstabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Zeichen Klartext, in der bereinigten Form des Quadrats (Umlaute ausgeschrieben%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Ziffern als Zahlwörter, I auch für J</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Eingabeseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 1 von 7: bereinigt den Eingabetext für das Quadrat (Großbuchstaben, Umlaute und ß ausgeschrieben, alles andere entfällt). Vorher nur den Klartext in das Eingabefeld schreiben oder einfügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabetext bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 3 von 7: ersetzt jedes Zeichen des bereinigten Textes durch den Zeilen- und den Spaltenbuchstaben seines Feldes im Quadrat. Vorher muss das Quadrat generiert sein (Schritt 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaintext zu ADFGVX-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 2 von 7: baut aus dem Keyword zur Substitution das Quadrat, erst die Keyword-Zeichen, dann das übrige Alphabet. Vorher muss der Eingabetext bereinigt sein (Schritt 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Matrix generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmsteuerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bkRetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bkClose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabetext löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bkNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Codierer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGX-Codierer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword zur Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword zur Substitution: seine Zeichen stehen zuerst im Quadrat, Wiederholungen entfallen. Es wird in Schritt 2 gelesen; getippt werden nur Großbuchstaben (ohne J) und Ziffern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGX-Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fünfer-Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bkOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des Eingebetextes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TStaticText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zur Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGX-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bereinigtes Keyword:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge des bereinigten Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fortlaufendes Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... von A nach Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... von Z nach A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuelles Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restalphabet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restalphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabetext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symboltext (ADFGVX-Code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge ADFGVX-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix-Dimensionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>derzeit maximale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichenzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-er Gruppen ADFGVX-Text schalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort zum Auslesen oder Eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie des Keywords zur Substitution: was hier steht, wird ungefiltert in das Keyword-Feld übernommen. Nach Schritt 2 zeigt es das verwendete Keyword.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort zum Auslesen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... oder Eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword: ein Zeichen je Spalte der Matrix, höchstens 25, ausgelesen in der Folge der Zeichen. Es wird in Schritt 4 eingesetzt; getippt werden nur Großbuchstaben (ohne J) und Ziffern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositionskeyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 4 von 7: schreibt das Transpositions-Keyword über die Matrix, ein Zeichen je Spalte, und schließt die übrigen Spalten. Vorher muss der Symboltext erzeugt sein (Schritt 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Keyword einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 5 von 7: schreibt den Symboltext Zeile für Zeile in die offenen Spalten der Matrix. Vorher muss das Transpositions-Keyword eingesetzt sein (Schritt 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Text einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 6 von 7: blendet die Zellen nach dem Symboltext und die leeren Zeilen aus und zeigt Breite, Tiefe und Dimension. Vorher muss der Symboltext eingesetzt sein (Schritt 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rerstmatrix abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 7 von 7: liest die Spalten in der Folge ihrer Keyword-Zeichen aus; das ergibt den Geheimtext. Vorher muss die Restmatrix abgeschnitten sein (Schritt 6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Transposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie des Transpositions-Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie des Transpositions-Keywords: was hier steht, wird ungefiltert in das Keyword-Feld übernommen, bis zum Auslesen in Schritt 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universeller ADFGX/ADFGVX -Codierer für 625 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabeseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweier-Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX - Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vollständiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Arbeitsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierfolge alphabetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierfolge numerisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Durchgang (.adfgvx) oder einen Text als Eingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert den Durchgang so weit, wie er gelaufen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt das Arbeitsblatt des Durchgangs in der Druckvorschau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF e&amp;xportieren …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert das Arbeitsblatt des Durchgangs als PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblätter &amp;erstellen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt Übungsblätter mit Lösungen als PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entschlüsseln …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet den Decodierer mit dem Geheimtext, beiden Keywords, dem Verfahren und der Füllrichtung von hier und zeigt die Entschlüsselung Schritt für Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kryptoanalyse …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet die Kryptoanalyse: wie die Chiffre ohne Schlüssel gebrochen wird, Schritt für Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;ber …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Werkbank nimmt den Durchgang nicht an: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Durchgang ist mit %1 KB zu groß für eine Werkbank-Datei (höchstens %2 KB); der Eingabetext ist zu lang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkbank-Dateien und Texte (*.adfgvx *.txt);;Werkbank-Dateien (*.adfgvx);;Texte (*.txt);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgang.adfgvx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkbank-Dateien (*.adfgvx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge %1-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Matrix generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Text einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Transposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symboltext (%1-Code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocktext schalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADFGVX-Blocktext schalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocktext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Verschlüsselung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabetext (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereinigter Text (%1, in Fünfergruppen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselquadrat zum Keyword %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fett und blau getönt: die Zellen des Keywords; grün getönt: das restliche Alphabet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Paaren (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpositions-Matrix unter dem Keyword %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Arbeitsblatt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
