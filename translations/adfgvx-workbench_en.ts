<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Über die ADFGX/ADFGVX-Werkbank</source>
        <translation>About the ADFGX/ADFGVX Workbench</translation>
    </message>
    <message>
        <source>&lt;h3&gt;ADFGX/ADFGVX-Werkbank %1&lt;/h3&gt;&lt;p&gt;Verschlüsselt und entschlüsselt Texte mit der Feldchiffre ADFGVX von 1918 und ihrer Vorgängerin ADFGX, Schritt für Schritt und sichtbar, und druckt Arbeits- und Übungsblätter dazu.&lt;/p&gt;&lt;p&gt;Lizenz: MIT. Die Werkbank darf frei verwendet, verändert und weitergegeben werden; der Lizenztext liegt dem Programm bei.&lt;/p&gt;&lt;p&gt;Gebaut mit Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;ADFGX/ADFGVX Workbench %1&lt;/h3&gt;&lt;p&gt;Enciphers and deciphers texts with the ADFGVX field cipher of 1918 and its predecessor ADFGX, step by step and visibly, and prints worksheets and exercise sheets for them.&lt;/p&gt;&lt;p&gt;Licence: MIT. The workbench may be used, changed and passed on freely; the licence text comes with the program.&lt;/p&gt;&lt;p&gt;Built with Qt %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisCharts</name>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Häufigkeit der Symbole</source>
        <translation>Frequency of the symbols</translation>
    </message>
    <message>
        <source>Abstand vom Zufall</source>
        <translation>Distance from chance</translation>
    </message>
    <message>
        <source>wahrscheinlich</source>
        <translation>likely</translation>
    </message>
    <message>
        <source>Bewertung je Schlüssellänge</source>
        <translation>Rating per key length</translation>
    </message>
    <message>
        <source>je Paar</source>
        <translation>per pair</translation>
    </message>
    <message>
        <source>Paare, häufigste zuerst</source>
        <translation>Pairs, most frequent first</translation>
    </message>
    <message>
        <source>deutsche Buchstaben, häufigste zuerst</source>
        <translation>German letters, most frequent first</translation>
    </message>
    <message>
        <source>Paare gegen deutsche Buchstaben</source>
        <translation>Pairs against German letters</translation>
    </message>
    <message>
        <source>englische Buchstaben, häufigste zuerst</source>
        <translation>English letters, most frequent first</translation>
    </message>
    <message>
        <source>Paare gegen englische Buchstaben</source>
        <translation>Pairs against English letters</translation>
    </message>
</context>
<context>
    <name>AnalysisMessages</name>
    <message>
        <source>Es ist kein Geheimtext da. Bitte eine oder mehrere Nachrichten einfügen, getrennt durch eine Leerzeile.</source>
        <translation>There is no ciphertext. Please paste one or more messages, separated by a blank line.</translation>
    </message>
    <message>
        <source>Nachricht %1, Stelle %2: %3 ist kein Buchstabe aus A, D, F, G, V und X.</source>
        <translation>Message %1, position %2: %3 is not one of the letters A, D, F, G, V and X.</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Spaltenfolge suchen.</source>
        <translation>Please search for a column order first.</translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1 hat %n Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?</source>
        <translation>
            <numerusform>Message %1 has %n symbol, an odd number: every character is a pair. Is a symbol missing?</numerusform>
            <numerusform>Message %1 has %n symbols, an odd number: every character is a pair. Is a symbol missing?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext ist länger als die erste Nachricht: sie hat %n Symbole, also höchstens %1 Zeichen.</source>
        <translation>
            <numerusform>The known plaintext is longer than the first message: it has %n symbol, so at most %1 characters.</numerusform>
            <numerusform>The known plaintext is longer than the first message: it has %n symbols, so at most %1 characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nachricht %1: %2</source>
        <translation>Message %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1 bleibt weg: sie hat %n Symbole, eine ungerade Zahl.</source>
        <translation>
            <numerusform>Message %1 is left out: it has %n symbol, an odd number.</numerusform>
            <numerusform>Message %1 is left out: it has %n symbols, an odd number.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bitte zuerst die Schlüssellängen prüfen oder eine Schlüssellänge von 1 bis %1 einstellen.</source>
        <translation>Please test the key lengths first or set a key length from 1 to %1.</translation>
    </message>
    <message numerus="yes">
        <source>In Nachricht %1 ist keines der %n Symbole lesbar.</source>
        <translation>
            <numerusform>In message %1 the %n symbol cannot be read.</numerusform>
            <numerusform>In message %1 none of the %n symbols can be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1 bleibt weg: keines ihrer %n Symbole ist lesbar.</source>
        <translation>
            <numerusform>Message %1 is left out: its %n symbol cannot be read.</numerusform>
            <numerusform>Message %1 is left out: none of its %n symbols can be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nachricht %1 gehört wohl nicht dazu und bleibt weg: ihre Paare passen zur gefundenen Spaltenfolge nicht besser als zufällig verteilte Symbole – ein anderer Schlüssel, oder Symbole fehlen, sodass ihre Spalten verrutschen.</source>
        <translation>Message %1 probably does not belong and is left out: its pairs fit the column order found no better than symbols in random order – another key, or symbols lost so that its columns slip.</translation>
    </message>
</context>
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Geheimtexte einfügen, die unter denselben Schlüsseln verschlüsselt wurden (mehrere Nachrichten durch eine Leerzeile getrennt), dann Schritt für Schritt vorgehen oder „Alles automatisch“ wählen.</source>
        <translation>Paste ciphertexts enciphered under the same keys (several messages separated by a blank line), then go step by step or choose “Solve all”.</translation>
    </message>
    <message>
        <source>Jede mögliche Schlüssellänge wird kurz ausprobiert …</source>
        <translation>Every possible key length is tried briefly …</translation>
    </message>
    <message>
        <source>Für jede Länge k wurden die Spalten kurz umsortiert und die Paare gezählt; verglichen wird mit denselben Symbolen in zufälliger Folge. Am weitesten über dem Zufall: %1 (Vielfache einer geraden Länge erscheinen oft auch). Weiter mit k = %2. %3.</source>
        <translation>For every length k the columns were shuffled briefly and the pairs counted; the comparison is with the same symbols in random order. Furthest above chance: %1 (multiples of an even length often show too). Going on with k = %2. %3.</translation>
    </message>
    <message>
        <source>Die Spaltenfolge für k = %1 wird gesucht: Spalten werden getauscht, verschoben und umgedreht, solange die Paare ungleicher verteilt werden …</source>
        <translation>Searching the column order for k = %1: columns are swapped, moved and reversed while the pairs grow more uneven …</translation>
    </message>
    <message>
        <source>Beste Spaltenfolge für k = %1 gefunden: die Paare sind so ungleich verteilt wie Buchstaben einer Sprache.</source>
        <translation>Best column order for k = %1 found: the pairs are as unevenly spread as the letters of a language.</translation>
    </message>
    <message>
        <source>Die Schlüssel werden aus dem bekannten Klartext abgeleitet …</source>
        <translation>The keys are derived from the known plaintext …</translation>
    </message>
    <message>
        <source>Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext. Stimmt er mit dem Anfang der ersten Nachricht überein?</source>
        <translation>Not found: no column order fits the known plaintext. Does it match the start of the first message?</translation>
    </message>
    <message>
        <source>Die %1. gelesene Spalte steht jetzt an Stelle %2. Paarbewertung vorher %3, jetzt %4: je höher, desto ungleicher die Paare, desto eher stehen die Spalten richtig.</source>
        <translation>The column read %1th now stands at position %2. Pair score before %3, now %4: the higher, the more uneven the pairs, the likelier the columns are right.</translation>
    </message>
    <message>
        <source>Nicht gefunden.</source>
        <translation>Not found.</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Paarbewertung %1, Zufall %2: je weiter darüber, desto eher stehen die Spalten richtig</source>
        <translation>Pair score %1, chance %2: the further above, the likelier the columns are right</translation>
    </message>
    <message>
        <source>Schlüssellänge: %1
</source>
        <translation>Key length: %1
</translation>
    </message>
    <message>
        <source>Spaltenfolge: %1
</source>
        <translation>Column order: %1
</translation>
    </message>
    <message>
        <source>Transpositions-Keyword: %1
</source>
        <translation>Transposition keyword: %1
</translation>
    </message>
    <message>
        <source>Quadrat: %1
</source>
        <translation>Square: %1
</translation>
    </message>
    <message>
        <source>Klartext: %1
</source>
        <translation>Plaintext: %1
</translation>
    </message>
    <message>
        <source>Die häufigsten Paare stehen wahrscheinlich für %1 … (%2) – ein erster Versuch, der den Text unten ergibt. Einem Paar kann in der Tabelle ein Buchstabe zugewiesen werden; er bleibt dann auch bei der Quadratsuche fest.</source>
        <translation>The most frequent pairs probably stand for %1 … (%2) – a first attempt, which gives the text below. A letter can be given to a pair in the table; it then stays fixed in the square search too.</translation>
    </message>
    <message>
        <source>Das Quadrat wird gesucht: Zuordnungen von Paaren zu Buchstaben werden getauscht, solange der Text mehr nach %1 klingt (gemessen an Folgen von vier Buchstaben) …</source>
        <translation>Searching the square: assignments of pairs to letters are swapped while the text sounds more like %1 (measured on runs of four letters) …</translation>
    </message>
    <message>
        <source>Ob der Text %1 ist, lässt sich nicht sagen.</source>
        <translation>Whether the text is %1 cannot be told.</translation>
    </message>
    <message>
        <source>Gelöst: der Klartext liest sich als %1. Das Quadrat und die Spaltenfolge können an den Decodierer übergeben werden.</source>
        <translation>Solved: the plaintext reads as %1. The square and the column order can be handed to the decoder.</translation>
    </message>
    <message>
        <source>Noch kein Text, der sich als %1 liest. Eine andere Spaltenfolge aus der Liste, eine andere Schlüssellänge oder mehr Nachrichten unter denselben Schlüsseln helfen.</source>
        <translation>No text yet that reads as %1. Another column order from the list, another key length or more messages under the same keys will help.</translation>
    </message>
    <message>
        <source>Am besten passt eine Folge der Länge %1, und der ganze Text liest sich als %2; das Quadrat ergibt sich aus den Paaren der bekannten Buchstaben.</source>
        <translation>A sequence of length %1 fits best, and the whole text reads as %2; the square follows from the pairs of the known letters.</translation>
    </message>
    <message>
        <source>Am besten passt eine Folge der Länge %1, aber der Text liest sich nicht als %2: nicht gefunden, gezeigt ist der beste Versuch. Stimmt der bekannte Klartext mit dem Anfang der ersten Nachricht überein?</source>
        <translation>A sequence of length %1 fits best, but the text does not read as %2: not found, the best attempt is shown. Does the known plaintext match the start of the first message?</translation>
    </message>
    <message>
        <source>Nicht gefunden: alle Versuche sind gemacht, kein Schlüssel ergab einen Text, der sich als %1 liest.</source>
        <translation>Not found: every attempt has been made, no key gave a text that reads as %1.</translation>
    </message>
    <message>
        <source>Die Zeit ist abgelaufen (%1 s), bevor ein Schlüssel einen Text ergab, der sich als %2 liest.</source>
        <translation>Time is up (%1 s) before a key gave a text that reads as %2.</translation>
    </message>
    <message>
        <source>Bester Versuch (nicht gefunden, liest sich nicht als %1)
</source>
        <translation>Best attempt (not found, does not read as %1)
</translation>
    </message>
    <message>
        <source>Sprache: %1
</source>
        <translation>Language: %1
</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbolen</source>
        <translation>
            <numerusform>%n symbol</numerusform>
            <numerusform>%n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Nachrichten mit %1 Symbolen. Es kommen %2 verschiedene Symbole vor (%3): also ein %4-Quadrat, jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.</source>
        <translation>
            <numerusform>%n message with %1 symbols. %2 different symbols occur (%3): so a %4 square, every character of the plaintext is a pair of them. The symbols alone are almost equally frequent – the language only shows in the pairs, once the columns stand in the right order again.</numerusform>
            <numerusform>%n messages with %1 symbols. %2 different symbols occur (%3): so a %4 square, every character of the plaintext is a pair of them. The symbols alone are almost equally frequent – the language only shows in the pairs, once the columns stand in the right order again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nachricht %1: alle %n Spalten zu %2</source>
        <translation>
            <numerusform>Message %1: the %n column of %2</numerusform>
            <numerusform>Message %1: all %n columns of %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Nachricht %1: %2 zu %3, %4 zu %5</source>
        <translation>Message %1: %2 of %3, %4 of %5</translation>
    </message>
    <message numerus="yes">
        <source>%n lange Spalten</source>
        <translation>
            <numerusform>%n long column</numerusform>
            <numerusform>%n long columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kurze</source>
        <translation>
            <numerusform>%n short one</numerusform>
            <numerusform>%n short ones</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1: neue Startwerte, längere Suche. %2</source>
        <translation>Round %1: new seeds, longer search. %2</translation>
    </message>
    <message>
        <source>Bei gerader Länge bilden je zwei Spalten einen Block: Blöcke lassen sich vertauschen, ohne dass sich ein Paar ändert, und beide Spalten jedes Blocks zugleich zu tauschen gibt mit gespiegeltem Quadrat denselben Text. Die Blöcke sind darum nach ihren Nachbarn geordnet: die Buchstaben einer Sprache folgen einander so ungleich, wie sie vorkommen, die Paare benachbarter Blöcke also auch. Oben in der Liste stehen die wahrscheinlichsten Anordnungen; welche stimmt, entscheidet die Quadratsuche mit der Sprache.</source>
        <translation>Under an even length every two columns form a block: blocks can change places without changing a pair, and swapping both columns of every block at once gives the same text under a mirrored square. The blocks are therefore ordered by their neighbours: the letters of a language follow each other as unevenly as they occur, and so do the pairs of neighbouring blocks. The likeliest arrangements stand at the top of the list; which one is right is settled by the square search with the language.</translation>
    </message>
    <message>
        <source>Spaltenfolge %1 von %2 für k = %3.</source>
        <translation>Column order %1 of %2 for k = %3.</translation>
    </message>
    <message numerus="yes">
        <source>Mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen: unter %1 Buchstaben lässt sich fast jeder Text durch irgendein Quadrat wie eine Sprache aussehen lassen.</source>
        <translation>
            <numerusform>With %n letter the text is too short to recognise a solution for sure: under %1 letters almost any text can be made to look like a language by some square.</numerusform>
            <numerusform>With %n letters the text is too short to recognise a solution for sure: under %1 letters almost any text can be made to look like a language by some square.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ohne Suche aus dem bekannten Klartext: für jede Länge werden die Spalten in Lesefolge so gelegt, dass derselbe Buchstabe immer dasselbe Paar ergibt und zwei Buchstaben nie dasselbe.</source>
        <translation>No search with a known plaintext: for every length the columns are laid in reading order so that the same letter always gives the same pair and two letters never the same one.</translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext hat %n Buchstaben.</source>
        <translation>
            <numerusform>The known plaintext has %n letter.</numerusform>
            <numerusform>The known plaintext has %n letters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Um bei bis zu %1 Spalten eine einzige Spaltenfolge festzulegen, braucht er mindestens %2 (zwei volle Zeilen der Matrix).</source>
        <translation>To fix a single column order for up to %1 columns it needs at least %2 (two full rows of the matrix).</translation>
    </message>
    <message>
        <source>Gezeigt ist der beste Versuch bis dahin; er liest sich nicht als %1.</source>
        <translation>The best attempt so far is shown; it does not read as %1.</translation>
    </message>
    <message>
        <source>Gezeigt ist der beste Versuch.</source>
        <translation>The best attempt is shown.</translation>
    </message>
    <message>
        <source>Mehr Nachrichten unter denselben Schlüsseln, ein bekannter Klartext oder eine Schlüssellänge von Hand helfen.</source>
        <translation>More messages under the same keys, a known plaintext or a key length set by hand will help.</translation>
    </message>
    <message>
        <source>Mehr Zeit oder mehr Nachrichten helfen.</source>
        <translation>More time or more messages will help.</translation>
    </message>
    <message>
        <source>%1   (Paarbewertung %2, Nachbarn %3)</source>
        <translation>%1   (pair score %2, neighbours %3)</translation>
    </message>
    <message>
        <source>%1   (Paarbewertung %2)</source>
        <translation>%1   (pair score %2)</translation>
    </message>
    <message>
        <source>Klartext der Nachricht %1: %2
</source>
        <translation>Plaintext of message %1: %2
</translation>
    </message>
    <message numerus="yes">
        <source>Genau eine Spaltenfolge passt zum bekannten Klartext, eine der Länge %2: sie ist bewiesen, ebenso %n Zellen des Quadrats, die seine Buchstaben erreichen. Die übrigen %1 sind nach der Sprache geschätzt; was im Klartext aus ihnen kommt, ist grau unterstrichen.</source>
        <translation>
            <numerusform>Exactly one column order fits the known plaintext, one of length %2: it is proven, and so is the %n cell of the square its letters reach. The other %1 are guessed from the language; what the plaintext takes from them is underlined in grey.</numerusform>
            <numerusform>Exactly one column order fits the known plaintext, one of length %2: it is proven, and so are the %n cells of the square its letters reach. The other %1 are guessed from the language; what the plaintext takes from them is underlined in grey.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die, deren ganzer Text am meisten nach %1 klingt. Bewiesen ist damit keine; ein längerer bekannter Klartext entscheidet.</source>
        <translation>
            <numerusform>The known plaintext fits %n column order; shown is the one whose whole text sounds most like %1. None is proven by it; a longer known plaintext decides.</numerusform>
            <numerusform>The known plaintext fits %n column orders; shown is the one whose whole text sounds most like %1. None is proven by it; a longer known plaintext decides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zellen aus dem bekannten Klartext, %1 geschätzt</source>
        <translation>
            <numerusform>%n cell from the known plaintext, %1 guessed</numerusform>
            <numerusform>%n cells from the known plaintext, %1 guessed</numerusform>
        </translation>
    </message>
    <message>
        <source>Bewiesen: die Spaltenfolge (der bekannte Klartext passt zu keiner anderen) und die Zellen aus dem bekannten Klartext
</source>
        <translation>Proven: the column order (the known plaintext fits no other) and the cells from the known plaintext
</translation>
    </message>
    <message numerus="yes">
        <source>Der bekannte Klartext passt zu %n Spaltenfolgen; gezeigt ist die beste
</source>
        <translation>
            <numerusform>The known plaintext fits %n column order; shown is the best
</numerusform>
            <numerusform>The known plaintext fits %n column orders; shown is the best
</numerusform>
        </translation>
    </message>
    <message>
        <source>Aus dem bekannten Klartext: %1
</source>
        <translation>From the known plaintext: %1
</translation>
    </message>
    <message>
        <source>Gezeigt ist der beste Versuch bis dahin; er liest sich als %1, ist aber noch nicht gegen die übrigen wahrscheinlichen Schlüssellängen geprüft.</source>
        <translation>Shown is the best attempt so far; it reads as %1, but it has not yet been checked against the other likely key lengths.</translation>
    </message>
    <message>
        <source>Die Zeit ist abgelaufen (%1 s), bevor der beste Versuch bestätigt war.</source>
        <translation>The time ran out (%1 s) before the best attempt was confirmed.</translation>
    </message>
    <message>
        <source>Bester Versuch (liest sich als %1, aber noch nicht gegen die übrigen wahrscheinlichen Schlüssellängen geprüft)
</source>
        <translation>Best attempt (reads as %1, but not yet checked against the other likely key lengths)
</translation>
    </message>
    <message numerus="yes">
        <source>Bewertung: %1 (mit %n Buchstaben nicht zu beurteilen)
</source>
        <translation>
            <numerusform>Score: %1 (cannot be judged with %n letter)
</numerusform>
            <numerusform>Score: %1 (cannot be judged with %n letters)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bewertung: %1 (gefunden ab %2 bei %n Buchstaben)
</source>
        <translation>
            <numerusform>Score: %1 (found at %2 or more with %n letter)
</numerusform>
            <numerusform>Score: %1 (found at %2 or more with %n letters)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Bewertung: %1
</source>
        <translation>Score: %1
</translation>
    </message>
    <message numerus="yes">
        <source>%1: mit %n Buchstaben nicht zu beurteilen</source>
        <translation>
            <numerusform>%1: cannot be judged with %n letter</numerusform>
            <numerusform>%1: cannot be judged with %n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: liest sich wie %2 (ab %3 bei %n Buchstaben)</source>
        <translation>
            <numerusform>%1: reads like %2 (needs %3 at %n letter)</numerusform>
            <numerusform>%1: reads like %2 (needs %3 at %n letters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: noch kein %2 (erst ab %3 bei %n Buchstaben)</source>
        <translation>
            <numerusform>%1: no %2 yet (needs %3 at %n letter)</numerusform>
            <numerusform>%1: no %2 yet (needs %3 at %n letters)</numerusform>
        </translation>
    </message>
    <message>
        <source>Transpositions-Matrix der ersten Nachricht</source>
        <translation>Transposition matrix of the first message</translation>
    </message>
    <message numerus="yes">
        <source>Transpositions-Matrix der ersten Nachricht: ihre ersten %1 von %n Zeilen</source>
        <translation>
            <numerusform>Transposition matrix of the first message: its first %1 of %n row</numerusform>
            <numerusform>Transposition matrix of the first message: its first %1 of %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>Jede Zelle des Quadrats ist durch die Nachrichten festgelegt.</source>
        <translation>Every cell of the square is fixed by the messages.</translation>
    </message>
    <message numerus="yes">
        <source>„?“: %n Zellen benutzt keine Nachricht; ihre Buchstaben wären nur geraten.</source>
        <translation>
            <numerusform>“?”: %n cell is used by no message; its letter would only be a guess.</numerusform>
            <numerusform>“?”: %n cells are used by no message; their letters would only be guesses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ebenso gut: Spaltenfolge %1 mit Quadrat %2 (bei gerader Länge ergeben die beiden Spalten jedes Blocks vertauscht und das Quadrat an seiner Diagonale gespiegelt denselben Klartext).</source>
        <translation>Just as good: column order %1 with square %2 (under an even width, the two columns of every block exchanged and the square mirrored at its diagonal give the same plaintext).</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole sind unlesbar: sie zählen als unbekannt, ihre Buchstaben als Lücken.</source>
        <translation>
            <numerusform>%n symbol cannot be read: it counts as unknown, its letter as a gap.</numerusform>
            <numerusform>%n symbols cannot be read: they count as unknown, their letters as gaps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>ADFGX/ADFGVX-Kryptoanalyse</source>
        <translation>ADFGX/ADFGVX Cryptanalysis</translation>
    </message>
    <message>
        <source>&amp;Geheimtexte (Nachrichten durch eine Leerzeile getrennt)</source>
        <translation>&amp;Ciphertexts (messages separated by a blank line)</translation>
    </message>
    <message>
        <source>Geheimtexte</source>
        <translation>Ciphertexts</translation>
    </message>
    <message>
        <source>&amp;Bekannter Klartext (wahlweise, Anfang der ersten Nachricht)</source>
        <translation>Known plai&amp;ntext (optional, start of the first message)</translation>
    </message>
    <message>
        <source>Bekannter Klartext</source>
        <translation>Known plaintext</translation>
    </message>
    <message>
        <source>Sch&amp;lüssellänge:</source>
        <translation>&amp;Key length:</translation>
    </message>
    <message>
        <source>Schlüssellänge</source>
        <translation>Key length</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>&amp;Rechenzeit höchstens:</source>
        <translation>&amp;Time at most:</translation>
    </message>
    <message>
        <source>Rechenzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>So lange sucht „Alles automatisch“ höchstens; dann bleibt der beste Versuch.</source>
        <translation>“Solve all” searches this long at most; then the best attempt stays.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Symbole &amp;zählen</source>
        <translation>Count s&amp;ymbols</translation>
    </message>
    <message>
        <source>Symbole zählen</source>
        <translation>Count symbols</translation>
    </message>
    <message>
        <source>Zählt die Symbole jeder Nachricht und prüft die Eingabe.</source>
        <translation>Counts the symbols of every message and checks the input.</translation>
    </message>
    <message>
        <source>Schlüssellängen &amp;prüfen</source>
        <translation>Test key lengt&amp;hs</translation>
    </message>
    <message>
        <source>Schlüssellängen prüfen</source>
        <translation>Test key lengths</translation>
    </message>
    <message>
        <source>Probiert jede mögliche Schlüssellänge kurz aus und vergleicht mit Zufall.</source>
        <translation>Tries every possible key length briefly and compares with chance.</translation>
    </message>
    <message>
        <source>Spaltenfolge &amp;suchen</source>
        <translation>Search column &amp;order</translation>
    </message>
    <message>
        <source>Spaltenfolge suchen</source>
        <translation>Search column order</translation>
    </message>
    <message>
        <source>Sucht die Folge, in der die Spalten ausgelesen wurden.</source>
        <translation>Searches the order in which the columns were read out.</translation>
    </message>
    <message>
        <source>P&amp;aare zählen</source>
        <translation>Count &amp;pairs</translation>
    </message>
    <message>
        <source>Paare zählen</source>
        <translation>Count pairs</translation>
    </message>
    <message>
        <source>&amp;Quadrat suchen</source>
        <translation>Search s&amp;quare</translation>
    </message>
    <message>
        <source>Quadrat suchen</source>
        <translation>Search square</translation>
    </message>
    <message>
        <source>Alles a&amp;utomatisch</source>
        <translation>Solve &amp;all</translation>
    </message>
    <message>
        <source>Alles automatisch</source>
        <translation>Solve all</translation>
    </message>
    <message>
        <source>Führt alle Schritte nacheinander aus.</source>
        <translation>Runs every step one after the other.</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Hält die laufende Suche an; das beste Ergebnis bis dahin bleibt.</source>
        <translation>Halts the running search; the best result so far stays.</translation>
    </message>
    <message>
        <source>An den Dec&amp;odierer übergeben</source>
        <translation>Hand over to the deco&amp;der</translation>
    </message>
    <message>
        <source>An den Decodierer übergeben</source>
        <translation>Hand over to the decoder</translation>
    </message>
    <message>
        <source>Gibt die erste Nachricht, das Quadrat und das Transpositions-Keyword an den Decodierer.</source>
        <translation>Gives the first message, the square and the transposition keyword to the decoder.</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Transpositions-Matrix der ersten Nachricht</source>
        <translation>Transposition matrix of the first message</translation>
    </message>
    <message>
        <source>Spalten&amp;folge:</source>
        <translation>Col&amp;umn order:</translation>
    </message>
    <message>
        <source>Spaltenfolge</source>
        <translation>Column order</translation>
    </message>
    <message>
        <source>Substitutions-Quadra&amp;t:</source>
        <translation>Su&amp;bstitution square:</translation>
    </message>
    <message>
        <source>Substitutions-Quadrat</source>
        <translation>Substitution square</translation>
    </message>
    <message>
        <source>Be&amp;wertung:</source>
        <translation>Scor&amp;e:</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Klartext:</source>
        <translation>P&amp;laintext:</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plaintext</translation>
    </message>
    <message>
        <source>Beste Spaltenfolgen</source>
        <translation>Best column orders</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Geheimtexte ö&amp;ffnen …</source>
        <translation>&amp;Open ciphertexts …</translation>
    </message>
    <message>
        <source>Liest die Geheimtexte aus einer Textdatei, die Nachrichten durch eine Leerzeile getrennt.</source>
        <translation>Reads the ciphertexts from a text file, the messages separated by a blank line.</translation>
    </message>
    <message>
        <source>Ergebnis &amp;speichern …</source>
        <translation>&amp;Save result …</translation>
    </message>
    <message>
        <source>Speichert Schlüssellänge, Spaltenfolge, Keywords, Quadrat, Klartext und Bewertung als Textdatei.</source>
        <translation>Saves key length, column order, keywords, square, plaintext and score as a text file.</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Geheimtexte öffnen</source>
        <translation>Open ciphertexts</translation>
    </message>
    <message>
        <source>Texte (*.txt);;Alle Dateien (*)</source>
        <translation>Texts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ergebnis speichern</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Ergebnis.txt</source>
        <translation>Result.txt</translation>
    </message>
    <message>
        <source>Texte (*.txt)</source>
        <translation>Texts (*.txt)</translation>
    </message>
    <message>
        <source>Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort.</source>
        <translation>Ctrl+Left or Right moves the column one stands in, as does dragging with the mouse; the score changes at once.</translation>
    </message>
    <message>
        <source>Sprache des Klarte&amp;xtes:</source>
        <translation>Language of the plainte&amp;xt:</translation>
    </message>
    <message>
        <source>Sprache des Klartextes</source>
        <translation>Language of the plaintext</translation>
    </message>
    <message>
        <source>Selbst erkennen: die Quadratsuche liest den Text als Deutsch und als Englisch und behält die bessere Lesart.</source>
        <translation>Detect: the square search reads the text as German and as English and keeps the better reading.</translation>
    </message>
    <message>
        <source>selbst erkennen</source>
        <translation>detect</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Zählt die Symbolpaare und stellt sie den Buchstabenhäufigkeiten der Sprache gegenüber.</source>
        <translation>Counts the symbol pairs and sets them against the letter frequencies of the language.</translation>
    </message>
    <message>
        <source>Sucht das Quadrat, unter dem der Text am meisten nach seiner Sprache klingt.</source>
        <translation>Searches the square under which the text sounds most like its language.</translation>
    </message>
    <message>
        <source>Transpositions-K&amp;eyword:</source>
        <translation>T&amp;ransposition keyword:</translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation>Transposition keyword</translation>
    </message>
    <message>
        <source>Die Rangzahl jeder Spalte von links nach rechts, wie die Schlüssel von 1918 geschrieben sind: die Spalte mit der 1 wird zuerst ausgelesen. Der Decodierer und die Kommandozeile nehmen die Spaltenfolge in dieser Form.</source>
        <translation>The rank of each column from left to right, as the keys of 1918 are written: the column ranked 1 is read out first. The decoder and the command line take the column order in this form.</translation>
    </message>
</context>
<context>
    <name>AnswerCheckDialog</name>
    <message>
        <source>Antwort prüfen</source>
        <translation>Check an answer</translation>
    </message>
    <message>
        <source>Den Code von der Aufgabe abschreiben, die Nummer der Aufgabe wählen und die Antwort eingeben: den Geheimtext (Leerzeichen zählen nicht) oder den Klartext. Bis zu zwei kleine Fehler gelten als fast richtig. Die Lösung wird nicht gezeigt.</source>
        <translation>Copy the code from the task, choose the number of the task and type the answer: the ciphertext (blanks do not count) or the plaintext. Up to two small slips count as nearly right. The solution is not shown.</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>Code der Übungsblätter</source>
        <translation>Code of the exercise sheets</translation>
    </message>
    <message>
        <source>etwa 3RT4-GDYW-8SZM</source>
        <translation>such as 3RT4-GDYW-8SZM</translation>
    </message>
    <message>
        <source>&amp;Aufgabe:</source>
        <translation>&amp;Task:</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe</source>
        <translation>Number of the task</translation>
    </message>
    <message>
        <source>A&amp;ntwort:</source>
        <translation>A&amp;nswer:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Der Schlüssel %1 ist beschädigt.</source>
        <translation>Key %1 is damaged.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 des Funkprotokolls ist beschädigt.</source>
        <translation>Entry %1 of the intercept log is damaged.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Funksprüche.</source>
        <translation>The file holds no radio messages.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Funksprüche 1918</source>
        <translation>Radio messages of 1918</translation>
    </message>
    <message>
        <source>&amp;Geheimtext, wie mitgeschrieben:</source>
        <translation>&amp;Ciphertext as taken down:</translation>
    </message>
    <message>
        <source>Geheimtext, wie mitgeschrieben</source>
        <translation>Ciphertext as taken down</translation>
    </message>
    <message>
        <source>&amp;Lesung, wie veröffentlicht:</source>
        <translation>&amp;Reading as published:</translation>
    </message>
    <message>
        <source>Lesung, wie veröffentlicht</source>
        <translation>Reading as published</translation>
    </message>
    <message>
        <source>&amp;Quellen und Schreibweisen der Mitschrift:</source>
        <translation>&amp;Sources and conventions of the transcription:</translation>
    </message>
    <message>
        <source>Quellen und Schreibweisen der Mitschrift</source>
        <translation>Sources and conventions of the transcription</translation>
    </message>
    <message>
        <source>Im Decodierer öffnen</source>
        <translation>Open in the decoder</translation>
    </message>
    <message>
        <source>Öffnet die Nachricht mit ihrem Schlüssel im Decodierer.</source>
        <translation>Opens the message with its key in the decoder.</translation>
    </message>
    <message>
        <source>Im &amp;Decodierer öffnen</source>
        <translation>Open in the &amp;decoder</translation>
    </message>
    <message>
        <source>In der Kryptoanalyse öffnen</source>
        <translation>Open in the cryptanalysis</translation>
    </message>
    <message>
        <source>Öffnet die Nachricht ohne Schlüssel in der Kryptoanalyse.</source>
        <translation>Opens the message without a key in the cryptanalysis.</translation>
    </message>
    <message>
        <source>In der &amp;Kryptoanalyse öffnen</source>
        <translation>Open in the cry&amp;ptanalysis</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Noch von niemandem gelesen.</source>
        <translation>Not yet read by anyone.</translation>
    </message>
    <message>
        <source>Das Funkprotokoll von J. Rives Childs, September bis Dezember 1918: deutsche ADFGVX-Funksprüche, wie sie mitgeschrieben wurden, mit den Schlüsseln ihrer Perioden, die 1918, 2017 und später wiedergefunden wurden, und die 22 Funksprüche der Liste von 2017 in deren eigener Abschrift. Ein Funkspruch mit Schlüssel öffnet sich im Decodierer; einer ohne Schlüssel in der Kryptoanalyse.</source>
        <translation>J. Rives Childs&apos;s intercept log, September to December 1918: German ADFGVX radio messages as they were taken down, with the keys of their periods recovered in 1918, 2017 and later, and the 22 messages of the list of 2017 in that list&apos;s own transcription. A message with a key opens in the decoder; one without a key in the cryptanalysis.</translation>
    </message>
    <message>
        <source>&amp;Schlüssel:</source>
        <translation>&amp;Key:</translation>
    </message>
    <message>
        <source>S&amp;tand:</source>
        <translation>S&amp;tate:</translation>
    </message>
    <message>
        <source>So&amp;rtieren nach:</source>
        <translation>S&amp;ort by:</translation>
    </message>
    <message>
        <source>Sortieren nach</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>R&amp;ufzeichen:</source>
        <translation>Call si&amp;gn:</translation>
    </message>
    <message>
        <source>Rufzeichen</source>
        <translation>Call sign</translation>
    </message>
    <message>
        <source>Ein Rufzeichen im Kopf des Funkspruchs, zum Beispiel NKJ</source>
        <translation>A call sign in the message&apos;s heading, such as NKJ</translation>
    </message>
    <message>
        <source>zum Beispiel NKJ</source>
        <translation>such as NKJ</translation>
    </message>
    <message>
        <source>Suche &amp;in den Lesarten:</source>
        <translation>Search the read&amp;ings:</translation>
    </message>
    <message>
        <source>Suche in den Lesarten</source>
        <translation>Search the readings</translation>
    </message>
    <message>
        <source>Wörter oder Buchstaben der Lesart, ohne Rücksicht auf Leerzeichen und Groß- und Kleinschreibung</source>
        <translation>Words or letters of the reading, blanks and case aside</translation>
    </message>
    <message>
        <source>zum Beispiel ALPENKORPS</source>
        <translation>such as ALPENKORPS</translation>
    </message>
    <message>
        <source>Nur die Liste von 2017</source>
        <translation>Only the list of 2017</translation>
    </message>
    <message>
        <source>Nur die Liste von &amp;2017</source>
        <translation>Only the list of &amp;2017</translation>
    </message>
    <message>
        <source>&amp;Funksprüche:</source>
        <translation>&amp;Messages:</translation>
    </message>
    <message>
        <source>Funksprüche</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Angaben zum Funkspruch:</source>
        <translation>&amp;About the message:</translation>
    </message>
    <message>
        <source>Angaben zum Funkspruch</source>
        <translation>About the message</translation>
    </message>
    <message>
        <source>Nächster dieses Schlüssels im Decodierer</source>
        <translation>Next of this key in the decoder</translation>
    </message>
    <message>
        <source>Wählt den nächsten Funkspruch desselben Schlüssels und öffnet ihn im Decodierer.</source>
        <translation>Chooses the next message of the same key and opens it in the decoder.</translation>
    </message>
    <message>
        <source>Nächster dieses Schlüssels im D&amp;ecodierer</source>
        <translation>&amp;Next of this key in the decoder</translation>
    </message>
    <message>
        <source>alle Schlüssel</source>
        <translation>all keys</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>jeder Stand</source>
        <translation>any state</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Länge, die längsten zuerst</source>
        <translation>Length, the longest first</translation>
    </message>
    <message>
        <source>Funkspruch</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Abschrift</source>
        <translation>Transcription</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Funksprüche (%1 von %n):</source>
        <translation>
            <numerusform>&amp;Messages (%1 of %n):</numerusform>
            <numerusform>&amp;Messages (%1 of %n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Funksprüchen</source>
        <translation>
            <numerusform>%1 of %n message</numerusform>
            <numerusform>%1 of %n messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Protokoll hat für diesen Eintrag keine Symbole.</source>
        <translation>The log has no symbols for this entry.</translation>
    </message>
    <message>
        <source>Diese Periode brechen</source>
        <translation>Break this period</translation>
    </message>
    <message>
        <source>Öffnet alle Funksprüche desselben Schlüssels zusammen, ohne Schlüssel, in der Kryptoanalyse und bricht sie dort mit „Alles automatisch“.</source>
        <translation>Opens all messages of the same key together, without the key, in the cryptanalysis and breaks them there with “Solve all”.</translation>
    </message>
    <message>
        <source>Diese Periode &amp;brechen</source>
        <translation>&amp;Break this period</translation>
    </message>
</context>
<context>
    <name>ArchiveTexts</name>
    <message>
        <source>gelesen wie abgeschrieben</source>
        <translation>read as transcribed</translation>
    </message>
    <message>
        <source>gelesen nach Reparatur</source>
        <translation>read after repair</translation>
    </message>
    <message>
        <source>teilweise gelesen</source>
        <translation>partly read</translation>
    </message>
    <message>
        <source>nicht gelesen</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>kein Schlüssel bekannt</source>
        <translation>no key known</translation>
    </message>
    <message>
        <source>Mit dem Schlüssel seiner Periode gelesen, wie abgeschrieben.</source>
        <translation>Read under its period&apos;s key, as transcribed.</translation>
    </message>
    <message>
        <source>Mit dem Schlüssel seiner Periode gelesen, nachdem Symbole eingefügt oder entfernt wurden.</source>
        <translation>Read under its period&apos;s key after symbols were put in or taken out.</translation>
    </message>
    <message numerus="yes">
        <source>Mit dem bekannten Schlüssel gelesen, nach einer Reparatur mit %n Änderungen.</source>
        <translation>
            <numerusform>Read under the known key after a repair of %n edit.</numerusform>
            <numerusform>Read under the known key after a repair of %n edits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mit dem bekannten Schlüssel gelesen, die unlesbaren Symbole ergänzt.</source>
        <translation>Read under the known key, the unread symbols filled.</translation>
    </message>
    <message>
        <source>Mit dem bekannten Schlüssel gelesen, nachdem Symbole im Bild der Seite neu gelesen wurden.</source>
        <translation>Read under the known key after symbols were read again from the page&apos;s image.</translation>
    </message>
    <message>
        <source>Eine Reparatur mit dem bekannten Schlüssel wurde versucht; der Datensatz gibt keinen Text.</source>
        <translation>A repair under the known key was tried; the data set gives no text.</translation>
    </message>
    <message>
        <source>Im Oktober 2026 neu gelesen.</source>
        <translation>Newly read in October 2026.</translation>
    </message>
    <message>
        <source>Von den Lesern der Liste von 2017 gelesen, nach einer Reparatur.</source>
        <translation>Read by the readers of the list of 2017, after a repair.</translation>
    </message>
    <message>
        <source>Von den Lesern der Liste von 2017 teilweise gelesen.</source>
        <translation>Partly read by the readers of the list of 2017.</translation>
    </message>
    <message>
        <source>Nicht gelesen; kein Schlüssel bekannt.</source>
        <translation>Not read; no key known.</translation>
    </message>
    <message>
        <source>Nicht gelesen.</source>
        <translation>Not read.</translation>
    </message>
    <message>
        <source>keiner bekannt</source>
        <translation>none known</translation>
    </message>
    <message>
        <source>%1 (nur die Transposition)</source>
        <translation>%1 (the transposition only)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Felder unbekannt)</source>
        <translation>
            <numerusform>%1 (%n cell not known)</numerusform>
            <numerusform>%1 (%n cells not known)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (der Kopf nennt %2)</source>
        <translation>%1 (the heading says %2)</translation>
    </message>
    <message>
        <source>Liste 2017</source>
        <translation>list of 2017</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>log</translation>
    </message>
    <message>
        <source>Funkspruch:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>%1, in der Abschrift der Liste von 2017</source>
        <translation>%1, in the transcription of the list of 2017</translation>
    </message>
    <message>
        <source>%1, im Datensatz %2</source>
        <translation>%1, %2 in the data set</translation>
    </message>
    <message>
        <source>Dieselbe Aufnahme:</source>
        <translation>The same intercept:</translation>
    </message>
    <message>
        <source>%1 im Protokoll</source>
        <translation>%1 in the log</translation>
    </message>
    <message>
        <source>%1 in der Liste von 2017</source>
        <translation>%1 in the list of 2017</translation>
    </message>
    <message>
        <source>Seite und Tag:</source>
        <translation>Page and day:</translation>
    </message>
    <message>
        <source>Seite %1 des Protokolls, %2</source>
        <translation>page %1 of the log, %2</translation>
    </message>
    <message>
        <source>Kopf:</source>
        <translation>Heading:</translation>
    </message>
    <message>
        <source>%1 (Teil %2)</source>
        <translation>%1 (part %2)</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symbols:</translation>
    </message>
    <message>
        <source>%1 empfangen, %2 im Kopf angekündigt</source>
        <translation>%1 received, %2 announced in the heading</translation>
    </message>
    <message>
        <source>%1 empfangen, keine Zahl im Kopf</source>
        <translation>%1 received, no count in the heading</translation>
    </message>
    <message>
        <source>Schlüssel:</source>
        <translation>Key:</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2; %n Spalten; gefunden von %3</source>
        <translation>
            <numerusform>%1, %2; %n column; recovered by %3</numerusform>
            <numerusform>%1, %2; %n columns; recovered by %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Anmerkungen des Datensatzes (in seinen Worten, englisch):</source>
        <translation>The data set&apos;s remarks (in its own words, English):</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Keyword-Zelle</source>
        <translation>keyword cell</translation>
    </message>
    <message>
        <source>Restzelle</source>
        <translation>rest cell</translation>
    </message>
    <message>
        <source>Substitutionsquadrat</source>
        <translation>Substitution square</translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation>Transposition matrix</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Schritt: %1</source>
        <translation>Step: %1</translation>
    </message>
    <message>
        <source>Fortschritt: %1 %</source>
        <translation>Progress: %1 %</translation>
    </message>
    <message>
        <source>Schlüssellängen prüfen</source>
        <translation>Test key lengths</translation>
    </message>
    <message>
        <source>Spaltenfolge suchen, k = %1, Runde %2</source>
        <translation>Searching the column order, k = %1, round %2</translation>
    </message>
    <message>
        <source>Quadrat suchen, Spaltenfolge %1 von %2 für k = %3</source>
        <translation>Searching the square, column order %1 of %2 for k = %3</translation>
    </message>
    <message>
        <source>Unzulässiger Startwert „%1“.</source>
        <translation>Invalid seed “%1”.</translation>
    </message>
    <message>
        <source>Unzulässige Zeit „%1“: Sekunden größer als 0.</source>
        <translation>Invalid time “%1”: seconds greater than 0.</translation>
    </message>
    <message>
        <source>Schlüssel aus dem bekannten Klartext ableiten</source>
        <translation>Deriving the keys from the known plaintext</translation>
    </message>
    <message>
        <source>Nicht gefunden: keine Spaltenfolge passt zum bekannten Klartext.</source>
        <translation>Not found: no column order fits the known plaintext.</translation>
    </message>
    <message>
        <source>Zeit abgelaufen nach %1 s, bevor eine Spaltenfolge zum bekannten Klartext passte.</source>
        <translation>Time up after %1 s, before a column order fitted the known plaintext.</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Unzulässiger Wert „%1“ für --%2. Erlaubt: %3.</source>
        <translation>Invalid value “%1” for --%2. Allowed: %3.</translation>
    </message>
    <message>
        <source>Anzahl der Blätter, 1 bis 40 (Vorgabe: 10).</source>
        <translation>Number of sheets, 1 to 40 (default: 10).</translation>
    </message>
    <message>
        <source>verschluesseln, entschluesseln oder gemischt (Vorgabe: verschluesseln).</source>
        <translation>encipher, decipher or mixed (default: encipher).</translation>
    </message>
    <message>
        <source>ADFGVX oder ADFGX (Vorgabe: ADFGVX).</source>
        <translation>ADFGVX or ADFGX (default: ADFGVX).</translation>
    </message>
    <message>
        <source>Startwert, 0 bis 999999999 wie im Dialog; derselbe Startwert ergibt dieselben Blätter (Vorgabe: zufällig).</source>
        <translation>Seed, 0 to 999999999 as in the dialog; the same seed gives the same sheets (default: random).</translation>
    </message>
    <message>
        <source>Nur die Aufgaben, ohne Lösungsseiten.</source>
        <translation>Only the tasks, without solution pages.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Bitte mit --uebungsblaetter DATEI.pdf angeben, wohin die Blätter geschrieben werden.</source>
        <translation>Please say with --worksheets FILE.pdf where the sheets are to be written.</translation>
    </message>
    <message>
        <source>verschluesseln, entschluesseln, gemischt</source>
        <translation>encipher, decipher, mixed</translation>
    </message>
    <message>
        <source>kurz, mittel, lang</source>
        <translation>short, medium, long</translation>
    </message>
    <message>
        <source>eine Zahl von 1 bis 40</source>
        <translation>a number from 1 to 40</translation>
    </message>
    <message>
        <source>eine Zahl von 3 bis 25</source>
        <translation>a number from 3 to 25</translation>
    </message>
    <message>
        <source>eine Zahl von 0 bis %1</source>
        <translation>a number from 0 to %1</translation>
    </message>
    <message>
        <source>Nicht gefunden: kein Schlüssel ergab einen Text, der sich als %1 liest.</source>
        <translation>Not found: no key gave a text that reads as %1.</translation>
    </message>
    <message>
        <source>Zeit abgelaufen nach %1 s: kein Schlüssel ergab bis dahin einen Text, der sich als %2 liest.</source>
        <translation>Time up after %1 s: no key gave a text that reads as %2 by then.</translation>
    </message>
    <message>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>art</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>verfahren</source>
        <translation>method</translation>
    </message>
    <message>
        <source>richtung</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>laenge</source>
        <translation>length</translation>
    </message>
    <message>
        <source>sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>sekunden</source>
        <translation>seconds</translation>
    </message>
    <message numerus="yes">
        <source>Nicht gefunden: mit %n Buchstaben ist der Text zu kurz, um eine Lösung sicher zu erkennen.</source>
        <translation>
            <numerusform>Not found: with %n letter the text is too short to recognise a solution for sure.</numerusform>
            <numerusform>Not found: with %n letters the text is too short to recognise a solution for sure.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der beste Versuch steht auf der Standardausgabe.</source>
        <translation>The best attempt is on standard output.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Die Option --%1 gehört nicht zu --%2.</source>
        <translation>The option --%1 does not belong to --%2.</translation>
    </message>
    <message>
        <source>Bitte die Schlüssellänge nur einmal angeben, mit --schluessellaenge.</source>
        <translation>Please give the key length only once, with --key-length.</translation>
    </message>
    <message numerus="yes">
        <source>%n Übungsblätter geschrieben: %1 (Startwert %2)</source>
        <translation>
            <numerusform>%n exercise sheet written: %1 (seed %2)</numerusform>
            <numerusform>%n exercise sheets written: %1 (seed %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Bitte mit --aufgabe die Nummer der Aufgabe angeben, etwa --aufgabe 3.</source>
        <translation>Please give the number of the task with --task, such as --task 3.</translation>
    </message>
    <message>
        <source>Die Standardeingabe lässt sich nicht lesen.</source>
        <translation>Standard input cannot be read.</translation>
    </message>
    <message>
        <source>Die Antwort ist länger als %1.</source>
        <translation>The answer is longer than %1.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>--%1 und --%2 gehen nicht zusammen.</source>
        <translation>--%1 and --%2 do not go together.</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nur mit --%2.</source>
        <translation>The option --%1 only applies with --%2.</translation>
    </message>
    <message>
        <source>Das Quadrat: seine 36 (ADFGX: 25) Felder Zeile für Zeile, „?“ für ein unbekanntes Feld, oder ein Keyword.</source>
        <translation>The square: its 36 (ADFGX: 25) cells row by row, “?” for a cell not known, or a keyword.</translation>
    </message>
    <message>
        <source>felder</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>zahlen</source>
        <translation>numbers</translation>
    </message>
    <message>
        <source>Die Standardeingabe ist größer als %1.</source>
        <translation>Standard input is larger than %1.</translation>
    </message>
    <message>
        <source>Bitte das Quadrat mit --quadrat angeben: seine Felder Zeile für Zeile („?“ für ein unbekanntes Feld) oder ein Keyword.</source>
        <translation>Please give the square with --square: its cells row by row (“?” for a cell not known) or a keyword.</translation>
    </message>
    <message>
        <source>Das Keyword für das Quadrat enthält kein brauchbares Zeichen.</source>
        <translation>The keyword for the square has no usable character.</translation>
    </message>
    <message numerus="yes">
        <source>Das Transpositions-Keyword hat %n Zeichen; höchstens %1 sind möglich.</source>
        <translation>
            <numerusform>The transposition keyword has %n character; at most %1 are possible.</numerusform>
            <numerusform>The transposition keyword has %n characters; at most %1 are possible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nachricht %1: %2</source>
        <translation>Message %1: %2</translation>
    </message>
    <message>
        <source>Der Klartext liest sich nicht als %1: vielleicht hat der Funk Symbole verloren oder verdoppelt; --reparieren sucht die Fehlstellen.</source>
        <translation>The plaintext does not read as %1: perhaps the radio lost or doubled symbols; --repair searches for the faults.</translation>
    </message>
    <message>
        <source>Nachricht %1 liest sich nicht als %2: vielleicht hat der Funk Symbole verloren oder verdoppelt; --reparieren sucht die Fehlstellen.</source>
        <translation>Message %1 does not read as %2: perhaps the radio lost or doubled symbols; --repair searches for the faults.</translation>
    </message>
    <message>
        <source>Der Klartext enthält keinen Buchstaben.</source>
        <translation>The plaintext holds no letter.</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ steht in keinem bekannten Feld des Quadrats.</source>
        <translation>The character “%1” is in no known cell of the square.</translation>
    </message>
    <message>
        <source>Nachricht %1</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation>%1. %2 (%3)</translation>
    </message>
    <message>
        <source>Unzulässige Schlüssellänge „%1“: die Nachrichten erlauben 1 bis %2.</source>
        <translation>Invalid key length “%1”: the messages allow 1 to %2.</translation>
    </message>
    <message>
        <source>Zeit abgelaufen nach %1 s: der beste Versuch liest sich als %2, ist aber noch nicht gegen die übrigen wahrscheinlichen Schlüssellängen geprüft.</source>
        <translation>Time ran out after %1 s: the best attempt reads as %2, but it has not yet been checked against the other likely key lengths.</translation>
    </message>
    <message>
        <source>Kein Funkspruch des Archivs passt zu dieser Suche.</source>
        <translation>No message of the archive fits this search.</translation>
    </message>
    <message>
        <source>Geheimtext:</source>
        <translation>Ciphertext:</translation>
    </message>
    <message>
        <source>(keine Symbole im Protokoll)</source>
        <translation>(no symbols in the log)</translation>
    </message>
    <message>
        <source>Lesart:</source>
        <translation>Reading:</translation>
    </message>
    <message>
        <source>(noch von niemandem gelesen)</source>
        <translation>(not yet read by anyone)</translation>
    </message>
    <message>
        <source>%1 hat im Protokoll keine Symbole.</source>
        <translation>%1 has no symbols in the log.</translation>
    </message>
    <message>
        <source>Für %1 ist kein Schlüssel bekannt.</source>
        <translation>No key is known for %1.</translation>
    </message>
    <message>
        <source>Vom Schlüssel %1 ist nur die Transposition bekannt.</source>
        <translation>Of the key %1 only the transposition is known.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Entschlüsselt den Funkspruch NAME mit seinem Schlüssel.</source>
        <translation>Deciphers the message NAME under its key.</translation>
    </message>
    <message>
        <source>Nur die Funksprüche dieses Schlüssels, etwa Nov10-12.</source>
        <translation>Only the messages of this key, such as Nov10-12.</translation>
    </message>
    <message>
        <source>Nur die Funksprüche dieses Stands: wie-abgeschrieben, nach-reparatur, teilweise, nicht-gelesen oder kein-schluessel.</source>
        <translation>Only the messages in this state: as-transcribed, after-repair, partly, not-read or no-key.</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>state</translation>
    </message>
    <message>
        <source>Nur die Funksprüche mit diesem Rufzeichen im Kopf, etwa NKJ.</source>
        <translation>Only the messages with this call sign in the heading, such as NKJ.</translation>
    </message>
    <message>
        <source>rufzeichen</source>
        <translation>call-sign</translation>
    </message>
    <message>
        <source>Nur die Funksprüche, deren Lesart diese Buchstaben enthält (Leerzeichen und Groß- und Kleinschreibung zählen nicht).</source>
        <translation>Only the messages whose reading holds these letters (blanks and case aside).</translation>
    </message>
    <message>
        <source>Nur die 22 Funksprüche der Liste von 2017.</source>
        <translation>Only the 22 messages of the list of 2017.</translation>
    </message>
    <message>
        <source>seite, datum oder laenge (die längsten zuerst; Vorgabe: seite).</source>
        <translation>page, date or length (the longest first; default: page).</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nur für die Liste, ohne NAME.</source>
        <translation>The option --%1 is for the list only, without NAME.</translation>
    </message>
    <message>
        <source>Im Archiv gibt es keinen Funkspruch „%1“.</source>
        <translation>The archive has no message “%1”.</translation>
    </message>
    <message>
        <source>Bitte nur eines von --%1 und --%2 angeben.</source>
        <translation>Please give only one of --%1 and --%2.</translation>
    </message>
    <message>
        <source>Die Option --%1 braucht den Namen eines Funkspruchs, etwa p176b.</source>
        <translation>The option --%1 needs the name of a message, such as p176b.</translation>
    </message>
    <message>
        <source>wie-abgeschrieben, nach-reparatur, teilweise, nicht-gelesen, kein-schluessel</source>
        <translation>as-transcribed, after-repair, partly, not-read, no-key</translation>
    </message>
    <message>
        <source>seite, datum, laenge</source>
        <translation>page, date, length</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>, beste Bewertung bisher %1</source>
        <translation>, best score so far %1</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält keinen Geheimtext.</source>
        <translation>The file “%1” holds no ciphertext.</translation>
    </message>
    <message>
        <source>%1 fehlt: adfgvx-workbench %2 %1.</source>
        <translation>%1 is missing: adfgvx-workbench %2 %1.</translation>
    </message>
    <message>
        <source>Füllrichtung eines Quadrats aus einem Keyword: az oder za (Vorgabe: az).</source>
        <translation>Fill direction of a square made from a keyword: az or za (default: az).</translation>
    </message>
    <message>
        <source>Die Transposition als Rangzahlen der Spalten, zum Beispiel &quot;3 1 4 2&quot;: die Spalte mit Rang 1 wird zuerst ausgelesen. Entweder dies oder --keyword.</source>
        <translation>The transposition as the ranks of the columns, for example &quot;3 1 4 2&quot;: the column ranked 1 is read out first. Either this or --keyword.</translation>
    </message>
    <message>
        <source>Die Transposition als Transpositions-Keyword. Entweder dies oder --spaltenfolge.</source>
        <translation>The transposition as a transposition keyword. Either this or --columns.</translation>
    </message>
    <message>
        <source>Schreibt nichts als das Ergebnis: keinen Fortschritt und keine Hinweise auf der Standardfehlerausgabe, nur eine Ablehnung.</source>
        <translation>Writes nothing but the result: no progress and no notes on standard error, only a refusal.</translation>
    </message>
    <message>
        <source>0 der Klartext liest sich, 1 er liest sich nicht, 2 fehlerhafte Eingabe (nichts auf der Standardausgabe).</source>
        <translation>0 the plaintext reads, 1 it does not read, 2 bad input (nothing on standard output).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Verschlüsselt den Klartext der Datei (- für die Standardeingabe) mit bekannten Schlüsseln und gibt den Geheimtext in Fünfergruppen aus.</source>
        <translation>Enciphers the plaintext of the file (- for standard input) with known keys and prints the ciphertext in groups of five.</translation>
    </message>
    <message>
        <source>0 verschlüsselt, 2 fehlerhafte Eingabe (nichts auf der Standardausgabe).</source>
        <translation>0 enciphered, 2 bad input (nothing on standard output).</translation>
    </message>
    <message>
        <source>Entschlüsselt den Geheimtext der Datei (- für die Standardeingabe; mehrere Nachrichten durch Leerzeilen getrennt) mit bekannten Schlüsseln.</source>
        <translation>Deciphers the ciphertext of the file (- for standard input; several messages separated by blank lines) with known keys.</translation>
    </message>
    <message>
        <source>de oder en: die Sprache, in der sich der Klartext lesen soll (Vorgabe: beide).</source>
        <translation>de or en: the language the plaintext should read in (default: either).</translation>
    </message>
    <message>
        <source>Sucht im Geheimtext der Datei (- für die Standardeingabe), was der Funk verloren, verdoppelt oder zu viel gesendet hat, und listet die besten Lesarten mit bekannten Schlüsseln.</source>
        <translation>Searches the ciphertext of the file (- for standard input) for what the radio lost, doubled or sent in excess, and lists the best readings with known keys.</translation>
    </message>
    <message>
        <source>de oder en: die Sprache des Klartextes (Vorgabe: de).</source>
        <translation>de or en: the language of the plaintext (default: de).</translation>
    </message>
    <message>
        <source>0 eine Lesart liest sich, 1 keine, 2 fehlerhafte Eingabe.</source>
        <translation>0 a reading reads, 1 none does, 2 bad input.</translation>
    </message>
    <message>
        <source>Bricht die Geheimtexte der Datei (durch Leerzeilen getrennt) ohne ihre Schlüssel: gibt Schlüssellänge, Spaltenfolge, Transpositions-Keyword, Quadrat und Klartext aus.</source>
        <translation>Breaks the ciphertexts of the file (separated by blank lines) without their keys: prints key length, column order, transposition keyword, square and plaintext.</translation>
    </message>
    <message>
        <source>Die Schlüssellänge (die Zahl der Spalten), wenn sie bekannt ist.</source>
        <translation>The key length (the number of columns), where it is known.</translation>
    </message>
    <message>
        <source>Der bekannte Klartext (oder sein Anfang) der ersten Nachricht, aus dieser Datei.</source>
        <translation>The known plaintext (or its start) of the first message, from this file.</translation>
    </message>
    <message>
        <source>Startwert der Suche; derselbe Startwert sucht gleich (Vorgabe: 1).</source>
        <translation>Seed of the search; the same seed searches alike (default: 1).</translation>
    </message>
    <message>
        <source>Höchstens so viele Sekunden suchen (Vorgabe: 120).</source>
        <translation>Search for at most this many seconds (default: 120).</translation>
    </message>
    <message>
        <source>de oder en: die Sprache des Klartextes (Vorgabe: die Analyse erkennt sie selbst).</source>
        <translation>de or en: the language of the plaintext (default: the analysis finds it).</translation>
    </message>
    <message>
        <source>0 gefunden, 1 nicht gefunden (der beste Versuch auf der Standardausgabe), 2 fehlerhafte Eingabe.</source>
        <translation>0 found, 1 not found (the best attempt on standard output), 2 bad input.</translation>
    </message>
    <message>
        <source>DATEI.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>Schreibt Übungsblätter für eine Klasse als PDF: erst alle Aufgaben, dann alle Lösungen.</source>
        <translation>Writes exercise sheets for a class as PDF: first all tasks, then all solutions.</translation>
    </message>
    <message>
        <source>Länge des Klartextes: kurz (20–40 Zeichen), mittel (60–100) oder lang (150–300) (Vorgabe: kurz).</source>
        <translation>Length of the plaintext: kurz/short (20–40 characters), mittel/medium (60–100) or lang/long (150–300) (default: short).</translation>
    </message>
    <message>
        <source>Die Zahl der Spalten, 3 bis 25 (Vorgabe: 6 oder die kleinste erlaubte; für mittel mindestens 7, für lang mindestens 14).</source>
        <translation>The number of columns, 3 to 25 (default: 6 or the least allowed; for medium at least 7, for long at least 14).</translation>
    </message>
    <message>
        <source>de oder en: die Sprache der Blätter (Vorgabe: die der Oberfläche).</source>
        <translation>de or en: the language of the sheets (default: the interface&apos;s).</translation>
    </message>
    <message>
        <source>0 geschrieben, 2 fehlerhafte Eingabe (keine Datei geschrieben).</source>
        <translation>0 written, 2 bad input (no file written).</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Prüft eine Antwort zu einer Aufgabe der Übungsblätter mit diesem Code, ohne die Lösung zu zeigen.</source>
        <translation>Checks an answer to a task of the exercise sheets with this code, without showing the solution.</translation>
    </message>
    <message>
        <source>Die Nummer der Aufgabe.</source>
        <translation>The number of the task.</translation>
    </message>
    <message>
        <source>Die Antwort, der Geheimtext oder der Klartext; - liest sie von der Standardeingabe.</source>
        <translation>The answer, the ciphertext or the plaintext; - reads it from standard input.</translation>
    </message>
    <message>
        <source>0 richtig oder fast richtig (höchstens zwei kleine Fehler), 1 noch nicht richtig, 2 fehlerhafte Eingabe.</source>
        <translation>0 right or nearly right (at most two small slips), 1 not right yet, 2 bad input.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Das Funkprotokoll von 1918: ohne NAME die Funksprüche, einer je Zeile (Name, Seite, Tag, Symbole, Schlüssel, Stand, Abschrift; durch Tabulatoren getrennt); mit NAME einer mit allem, was über ihn bekannt ist.</source>
        <translation>The intercept log of 1918: without NAME its messages, one a line (name, page, day, symbols, key, state, transcription; separated by tabs); with NAME one with all that is known of it.</translation>
    </message>
    <message>
        <source>Sucht, was der Funk im Funkspruch NAME verloren oder verdoppelt hat, mit seinem Schlüssel und der Symbolzahl seines Kopfes.</source>
        <translation>Searches what the radio lost or doubled in the message NAME, under its key and with its heading&apos;s count of symbols.</translation>
    </message>
    <message>
        <source>0 gefunden, 1 nichts gefunden oder nichts liest sich, 2 fehlerhafte Eingabe.</source>
        <translation>0 found, 1 nothing found or nothing reads, 2 bad input.</translation>
    </message>
    <message>
        <source>Auch --%1.</source>
        <translation>Also --%1.</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>options</translation>
    </message>
    <message>
        <source>Aufruf: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Auch: adfgvx-workbench %1.</source>
        <translation>Also: adfgvx-workbench %1.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Exit-Status:</source>
        <translation>Exit status:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Aufruf: adfgvx-workbench [DATEI] | adfgvx-workbench AUFTRAG [Optionen] …</source>
        <translation>Usage: adfgvx-workbench [FILE] | adfgvx-workbench JOB [options] …</translation>
    </message>
    <message>
        <source>ADFGX/ADFGVX-Werkbank. Ohne Auftrag öffnet sich das Fenster, mit einer Datei diese darin. Die Aufträge ohne Fenster, jeder mit seinen Optionen und seiner Hilfe (adfgvx-workbench AUFTRAG --help):</source>
        <translation>ADFGX/ADFGVX Workbench. Without a job the window opens, with a file that file in it. The jobs without a window, each with its options and its help (adfgvx-workbench JOB --help); it writes exercise sheets in PDF, breaks ciphertexts, deciphers, enciphers, repairs and opens the archive:</translation>
    </message>
    <message>
        <source>Die Form ohne Auftrag gilt weiter: jede dieser Optionen steht für ihren Auftrag, die übrigen gehören zu ihm.</source>
        <translation>The form without a job still works: each of these options stands for its job, the others belong to it.</translation>
    </message>
    <message>
        <source>Wie %1, mit %2.</source>
        <translation>As %1, with %2.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>die Feldchiffre ADFGVX von 1918, Schritt für Schritt</source>
        <translation>the ADFGVX field cipher of 1918, step by step</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>auftrag</source>
        <translation>job</translation>
    </message>
    <message>
        <source>optionen</source>
        <translation>options</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Ohne Auftrag öffnet sich das Fenster der Werkbank, mit einer Datei diese darin. Jeder Auftrag arbeitet ohne Fenster und hat seine eigenen Optionen; jede Option und jeder Auftrag hat einen deutschen und einen englischen Namen.</source>
        <translation>Without a job the workbench&apos;s window opens, with a file that file in it. Each job works without a window and has its own options; every option and every job has a German and an English name.</translation>
    </message>
    <message>
        <source>DATEIEN</source>
        <translation>FILES</translation>
    </message>
    <message>
        <source>Die Einstellungen liegen in ~/.config/ADFGVX-Werkbank/ (nach XDG_CONFIG_HOME).</source>
        <translation>The settings are kept in ~/.config/ADFGVX-Werkbank/ (after XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Bitte genau eines von --spaltenfolge und --keyword angeben, nicht beide.</source>
        <translation>Please give exactly one of --columns and --keyword, not both.</translation>
    </message>
    <message>
        <source>Die Transposition fehlt: --spaltenfolge (Rangzahlen der Spalten) oder --keyword.</source>
        <translation>The transposition is missing: --columns (the ranks of the columns) or --keyword.</translation>
    </message>
    <message>
        <source>Die Standardeingabe enthält keinen Geheimtext.</source>
        <translation>Standard input holds no ciphertext.</translation>
    </message>
    <message>
        <source>Das Ergebnis als ein JSON-Objekt auf der Standardausgabe (die Felder beschreibt das Handbuch); die Exit-Codes bleiben.</source>
        <translation>The result as one JSON object on standard output (the manual describes its fields); the exit codes stay.</translation>
    </message>
    <message>
        <source>Die Option --%1 braucht einen Schlüssel, etwa --%2 Nov10-12, und keinen NAME.</source>
        <translation>The option --%1 needs a key, such as --%2 Nov10-12, and no NAME.</translation>
    </message>
    <message>
        <source>Bricht alle Funksprüche des Schlüssels von --schluessel (seine Periode) zusammen ohne ihren Schlüssel, wie analysieren sie bricht, und gibt dasselbe aus.</source>
        <translation>Breaks all messages of the key given with --key (its period) together without their key, as analyze breaks them, and prints the same.</translation>
    </message>
    <message>
        <source>Mit --brechen: höchstens so viele Sekunden suchen (Vorgabe: 120).</source>
        <translation>With --break: search at most this many seconds (default: 120).</translation>
    </message>
    <message>
        <source>Die Option --%1 gilt nicht mit --%2.</source>
        <translation>The option --%1 does not go with --%2.</translation>
    </message>
</context>
<context>
    <name>DecipherMessages</name>
    <message>
        <source>Im ADFGVX-Quadrat stehen nur die Buchstaben A bis Z und die Ziffern 0 bis 9 (kleine Buchstaben zählen als große).</source>
        <translation>The ADFGVX square holds only the letters A to Z and the digits 0 to 9 (small letters count as capitals).</translation>
    </message>
    <message>
        <source>Im ADFGX-Quadrat stehen nur die Großbuchstaben A bis Z ohne J.</source>
        <translation>The ADFGX square holds only the capitals A to Z without J.</translation>
    </message>
    <message>
        <source>Kein Zeichen des Substitutions-Keywords kann im Quadrat stehen. %1 Bitte das Substitutions-Keyword eingeben, mit dem verschlüsselt wurde.</source>
        <translation>No character of the substitution keyword can stand in the square. %1 Please enter the substitution keyword the text was enciphered with.</translation>
    </message>
    <message>
        <source>Der Geheimtext ist leer! Bitte den Geheimtext eingeben oder einfügen.</source>
        <translation>The ciphertext is empty! Please type or paste the ciphertext.</translation>
    </message>
    <message>
        <source>Eingaben ersetzen?</source>
        <translation>Replace the inputs?</translation>
    </message>
    <message>
        <source>Die Eingaben des Decodierers wurden seit der letzten Übergabe geändert. Sollen sie durch Geheimtext, Keywords, Verfahren und Richtung der Werkbank ersetzt werden?</source>
        <translation>The decoder’s inputs have been changed since the last hand-over. Shall they be replaced by the workbench’s ciphertext, keywords, method and direction?</translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Behalten</source>
        <translation>&amp;Keep</translation>
    </message>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole, eine ungerade Zahl. Jedes Zeichen des Klartextes ergibt zwei Symbole; bitte den Geheimtext prüfen.</source>
        <translation>
            <numerusform>The ciphertext has %n symbol, an odd number. Every character of the plaintext gives two symbols; please check the ciphertext.</numerusform>
            <numerusform>The ciphertext has %n symbols, an odd number. Every character of the plaintext gives two symbols; please check the ciphertext.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Zeichen %1 an Stelle %2 ist kein Symbolbuchstabe des Verfahrens %3. Erlaubt sind die Buchstaben %4 (groß oder klein: %5), dazu Leerzeichen zwischen Gruppen, Zeilenumbrüche, „-“ oder „?“ für ein unlesbares Symbol und Klammern um eine wiederholte Gruppe.</source>
        <translation>The character %1 at position %2 is not a symbol letter of the method %3. Allowed are the letters %4 (capital or small: %5), and blanks between groups, line breaks, “-” or “?” for a symbol that cannot be read, and brackets around a repeated group.</translation>
    </message>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole; der Decodierer nimmt höchstens %1.</source>
        <translation>
            <numerusform>The ciphertext has %n symbol; the decoder takes at most %1.</numerusform>
            <numerusform>The ciphertext has %n symbols; the decoder takes at most %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DecipherWindow</name>
    <message>
        <source>ADFGX/ADFGVX-Decodierer</source>
        <translation>ADFGX/ADFGVX Decoder</translation>
    </message>
    <message>
        <source>&amp;Geheimtext</source>
        <translation>&amp;Ciphertext</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation>Ciphertext</translation>
    </message>
    <message>
        <source>Der Geheimtext: Gruppen, Leerzeichen und Zeilenumbrüche dürfen bleiben, sie werden beim Prüfen entfernt.</source>
        <translation>The ciphertext: groups, blanks and line breaks may stay, they are removed when it is checked.</translation>
    </message>
    <message>
        <source>S&amp;ubstitutions-Keyword</source>
        <translation>S&amp;ubstitution keyword</translation>
    </message>
    <message>
        <source>Substitutions-Keyword</source>
        <translation>Substitution keyword</translation>
    </message>
    <message>
        <source>Das Keyword, aus dem das Quadrat gebaut wird, genau wie auf der Verschlüsselungsseite.</source>
        <translation>The keyword the square is built from, exactly as on the enciphering side.</translation>
    </message>
    <message>
        <source>&amp;Transpositions-Keyword</source>
        <translation>&amp;Transposition keyword</translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation>Transposition keyword</translation>
    </message>
    <message>
        <source>Das Keyword über der Matrix: ein Zeichen je Spalte, höchstens 25.</source>
        <translation>The keyword over the matrix: one character per column, at most 25.</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>ADFGVX</source>
        <translation>ADFGVX</translation>
    </message>
    <message>
        <source>ADFG&amp;VX</source>
        <translation>ADFG&amp;VX</translation>
    </message>
    <message>
        <source>ADFGX</source>
        <translation>ADFGX</translation>
    </message>
    <message>
        <source>ADFG&amp;X</source>
        <translation>ADFG&amp;X</translation>
    </message>
    <message>
        <source>fortlaufendes Alphabet</source>
        <translation>running alphabet</translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation>from A to Z</translation>
    </message>
    <message>
        <source>v&amp;on A nach Z</source>
        <translation>fr&amp;om A to Z</translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation>from Z to A</translation>
    </message>
    <message>
        <source>von &amp;Z nach A</source>
        <translation>from &amp;Z to A</translation>
    </message>
    <message>
        <source>Schritt 1 von 6: entfernt Leerzeichen und Zeilenumbrüche, prüft jedes Zeichen und zählt die Symbole.</source>
        <translation>Step 1 of 6: removes blanks and line breaks, checks every character and counts the symbols.</translation>
    </message>
    <message>
        <source>Geheimtext prüfen</source>
        <translation>Check ciphertext</translation>
    </message>
    <message>
        <source>Geheimtext prü&amp;fen</source>
        <translation>C&amp;heck ciphertext</translation>
    </message>
    <message>
        <source>Schritt 2 von 6: baut aus dem Substitutions-Keyword dasselbe Quadrat wie beim Verschlüsseln.</source>
        <translation>Step 2 of 6: builds the same square from the substitution keyword as when enciphering.</translation>
    </message>
    <message>
        <source>Matrix generieren</source>
        <translation>Generate matrix</translation>
    </message>
    <message>
        <source>&amp;Matrix generieren</source>
        <translation>Generate &amp;matrix</translation>
    </message>
    <message>
        <source>Schritt 3 von 6: schreibt das Transpositions-Keyword über die Matrix und bestimmt, wie viele Symbole jede Spalte erhält.</source>
        <translation>Step 3 of 6: writes the transposition keyword over the matrix and works out how many symbols each column gets.</translation>
    </message>
    <message>
        <source>Spalten bestimmen</source>
        <translation>Determine columns</translation>
    </message>
    <message>
        <source>Schritt 4 von 6: schreibt die nächste Spalte der Lesefolge von oben nach unten aus dem Geheimtext.</source>
        <translation>Step 4 of 6: writes the next column of the reading order from top to bottom from the ciphertext.</translation>
    </message>
    <message>
        <source>Nächste Spalte einsetzen</source>
        <translation>Insert next column</translation>
    </message>
    <message>
        <source>&amp;Nächste Spalte einsetzen</source>
        <translation>Insert &amp;next column</translation>
    </message>
    <message>
        <source>Schritt 4 von 6: schreibt alle noch leeren Spalten in der Lesefolge.</source>
        <translation>Step 4 of 6: writes every column still empty, in reading order.</translation>
    </message>
    <message>
        <source>Alle Spalten einsetzen</source>
        <translation>Insert all columns</translation>
    </message>
    <message>
        <source>&amp;Alle Spalten einsetzen</source>
        <translation>Insert &amp;all columns</translation>
    </message>
    <message>
        <source>Schritt 5 von 6: liest die Matrix Zeile für Zeile von links nach rechts; das ergibt den Symboltext.</source>
        <translation>Step 5 of 6: reads the matrix row by row from left to right; this gives the symbol text.</translation>
    </message>
    <message>
        <source>Zeilenweise auslesen</source>
        <translation>Read row by row</translation>
    </message>
    <message>
        <source>Zeilenweise aus&amp;lesen</source>
        <translation>Read &amp;row by row</translation>
    </message>
    <message>
        <source>Schritt 6 von 6: übersetzt jedes Paar aus Zeilen- und Spaltenbuchstabe in das Zeichen seines Feldes im Quadrat.</source>
        <translation>Step 6 of 6: translates every pair of row and column letter into the character of its cell in the square.</translation>
    </message>
    <message>
        <source>Paare übersetzen</source>
        <translation>Translate pairs</translation>
    </message>
    <message>
        <source>&amp;Paare übersetzen</source>
        <translation>Translate &amp;pairs</translation>
    </message>
    <message>
        <source>Führt alle Schritte nacheinander mit den Eingaben aus, wie sie stehen.</source>
        <translation>Runs every step one after the other with the inputs as they stand.</translation>
    </message>
    <message>
        <source>Alles entschlüsseln</source>
        <translation>Decipher all</translation>
    </message>
    <message>
        <source>Alles &amp;entschlüsseln</source>
        <translation>D&amp;ecipher all</translation>
    </message>
    <message>
        <source>Löscht alle Ergebnisse; die Eingaben bleiben.</source>
        <translation>Deletes every result; the inputs stay.</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Neu &amp;beginnen</source>
        <translation>&amp;Start over</translation>
    </message>
    <message>
        <source>Schließt den Decodierer.</source>
        <translation>Closes the decoder.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation>Transposition matrix</translation>
    </message>
    <message>
        <source>ADFGVX-Quadrat</source>
        <translation>ADFGVX square</translation>
    </message>
    <message>
        <source>S&amp;ymboltext (zeilenweise, in Paaren)</source>
        <translation>S&amp;ymbol text (row by row, in pairs)</translation>
    </message>
    <message>
        <source>Symboltext</source>
        <translation>Symbol text</translation>
    </message>
    <message>
        <source>&amp;Klartext</source>
        <translation>Pla&amp;intext</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plaintext</translation>
    </message>
    <message>
        <source>Kont&amp;rolle</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Geheimtext ö&amp;ffnen …</source>
        <translation>&amp;Open ciphertext …</translation>
    </message>
    <message>
        <source>Liest einen Geheimtext aus einer Textdatei, oder Geheimtext und Schlüssel aus einer Werkbank-Datei.</source>
        <translation>Reads a ciphertext from a text file, or ciphertext and keys from a workbench file.</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Zeigt das Arbeitsblatt der Entschlüsselung in der Druckvorschau.</source>
        <translation>Shows the worksheet of the deciphering in the print preview.</translation>
    </message>
    <message>
        <source>Als PDF e&amp;xportieren …</source>
        <translation>E&amp;xport as PDF …</translation>
    </message>
    <message>
        <source>Speichert das Arbeitsblatt der Entschlüsselung als PDF.</source>
        <translation>Saves the worksheet of the deciphering as PDF.</translation>
    </message>
    <message>
        <source>Geheimtext öffnen</source>
        <translation>Open ciphertext</translation>
    </message>
    <message>
        <source>Texte und Werkbank-Dateien (*.txt *.adfgvx);;Alle Dateien (*)</source>
        <translation>Texts and workbench files (*.txt *.adfgvx);;All files (*)</translation>
    </message>
    <message>
        <source>%1-Quadrat</source>
        <translation>%1 square</translation>
    </message>
    <message>
        <source>Stimmt mit dem Eingabetext überein.</source>
        <translation>Matches the input text.</translation>
    </message>
    <message>
        <source>Weicht ab Zeichen %1 ab: „%2“ statt „%3“</source>
        <translation>Differs from character %1 on: “%2” instead of “%3”</translation>
    </message>
    <message>
        <source>%1-Entschlüsselung</source>
        <translation>%1 deciphering</translation>
    </message>
    <message>
        <source>Schlüsselquadrat</source>
        <translation>Key square</translation>
    </message>
    <message>
        <source>Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge: in dieser Folge werden die Spalten von oben nach unten gefüllt.</source>
        <translation>Under every letter of the keyword stands the place of its column in the reading order: in this order the columns are filled from top to bottom.</translation>
    </message>
    <message>
        <source>Symboltext, zeilenweise gelesen, in Paaren</source>
        <translation>Symbol text, read row by row, in pairs</translation>
    </message>
    <message>
        <source>ADFGVX-Entschluesselung</source>
        <translation>ADFGVX-deciphering</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n symbol</numerusform>
            <numerusform>%n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Geheimtext in Fünfergruppen (%n Symbole)</source>
        <translation>
            <numerusform>Ciphertext in groups of five (%n symbol)</numerusform>
            <numerusform>Ciphertext in groups of five (%n symbols)</numerusform>
        </translation>
    </message>
    <message>
        <source>Spalten best&amp;immen</source>
        <translation>&amp;Determine columns</translation>
    </message>
    <message>
        <source>Sucht mit den Schlüsseln der Eingaben, was der Funk verloren, verdoppelt oder zu viel gesendet hat.</source>
        <translation>Searches, with the keys of the inputs, for what the radio lost, doubled or sent in excess.</translation>
    </message>
    <message>
        <source>Fehlstellen suchen</source>
        <translation>Find what the radio lost</translation>
    </message>
    <message>
        <source>Fehlstellen &amp;suchen</source>
        <translation>Find &amp;what the radio lost</translation>
    </message>
    <message>
        <source>F&amp;unksprüche 1918 …</source>
        <translation>Radio &amp;messages of 1918 …</translation>
    </message>
    <message>
        <source>Echte Funksprüche vom November 1918 mit ihren Schlüsseln, soweit sie bekannt sind.</source>
        <translation>Real radio messages of November 1918 with their keys, as far as they are known.</translation>
    </message>
    <message>
        <source>„Fehlstellen suchen“ probiert, wo.</source>
        <translation>“Find what the radio lost” tries where.</translation>
    </message>
</context>
<context>
    <name>EncipherMessages</name>
    <message>
        <source>Die Eingabeseite darf nicht leer sein!</source>
        <translation>The input side must not be empty!</translation>
    </message>
    <message>
        <source>Das Keyword ist leer! Bitte ein Keyword mit Buchstaben oder Ziffern eingeben.</source>
        <translation>The keyword is empty! Please enter a keyword with letters or digits.</translation>
    </message>
    <message>
        <source>Das Keyword ist leer! Bitte ein Keyword mit Buchstaben (außer J) eingeben.</source>
        <translation>The keyword is empty! Please enter a keyword with letters (except J).</translation>
    </message>
    <message>
        <source>Das Zeichen %1 steht nicht im Quadrat und kann nicht ersetzt werden. Bitte den Text neu bereinigen.</source>
        <translation>The character %1 is not in the square and cannot be replaced. Please clean the text again.</translation>
    </message>
    <message>
        <source>Der bereinigte Eingabetext ist leer: Die Eingabe enthält keinen Buchstaben und keine Ziffer, also gibt es nichts zu ersetzen. Bitte mit „Wiederholen“ neu beginnen und einen Text mit Buchstaben oder Ziffern eingeben.</source>
        <translation>The cleaned input text is empty: the input holds no letter and no digit, so there is nothing to replace. Please start again with “Repeat” and enter a text with letters or digits.</translation>
    </message>
    <message>
        <source>Es gibt noch keinen %1! Bitte zuerst den Eingabetext bereinigen, die Matrix generieren und den Plaintext umwandeln.</source>
        <translation>There is no %1 yet! Please clean the input text, generate the matrix and convert the plaintext first.</translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>Übungsblätter erstellen</source>
        <translation>Create exercise sheets</translation>
    </message>
    <message>
        <source>Jedes Blatt ist eine Aufgabe mit leerem Quadrat und leerer Matrix zum Arbeiten von Hand. Die Lösungen folgen nach allen Aufgaben. Derselbe Startwert ergibt dieselben Blätter.</source>
        <translation>Every sheet is a task with an empty square and an empty matrix for working by hand. The solutions follow after all the tasks. The same seed gives the same sheets.</translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Art der Aufgaben</source>
        <translation>Kind of tasks</translation>
    </message>
    <message>
        <source>Verschlüsseln</source>
        <translation>Encipher</translation>
    </message>
    <message>
        <source>Entschlüsseln</source>
        <translation>Decipher</translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>&amp;Verfahren:</source>
        <translation>&amp;Method:</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>ADFGVX</source>
        <translation>ADFGVX</translation>
    </message>
    <message>
        <source>ADFGX</source>
        <translation>ADFGX</translation>
    </message>
    <message>
        <source>&amp;Füllrichtung:</source>
        <translation>&amp;Fill direction:</translation>
    </message>
    <message>
        <source>Füllrichtung</source>
        <translation>Fill direction</translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation>from A to Z</translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation>from Z to A</translation>
    </message>
    <message>
        <source>&amp;Textlänge:</source>
        <translation>&amp;Text length:</translation>
    </message>
    <message>
        <source>Länge des Klartextes</source>
        <translation>Length of the plaintext</translation>
    </message>
    <message>
        <source>kurz (20–40 Zeichen)</source>
        <translation>short (20–40 characters)</translation>
    </message>
    <message>
        <source>mittel (60–100 Zeichen)</source>
        <translation>medium (60–100 characters)</translation>
    </message>
    <message>
        <source>lang (150–300 Zeichen)</source>
        <translation>long (150–300 characters)</translation>
    </message>
    <message>
        <source>&amp;Länge des Transpositions-Keywords:</source>
        <translation>&amp;Length of the transposition keyword:</translation>
    </message>
    <message>
        <source>Länge des Transpositions-Keywords</source>
        <translation>Length of the transposition keyword</translation>
    </message>
    <message>
        <source>A&amp;nzahl der Blätter:</source>
        <translation>&amp;Number of sheets:</translation>
    </message>
    <message>
        <source>Anzahl der Blätter</source>
        <translation>Number of sheets</translation>
    </message>
    <message>
        <source>&amp;Startwert:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Würfelt einen neuen Startwert. Derselbe Startwert ergibt mit denselben Einstellungen dieselben Blätter.</source>
        <translation>Rolls a new seed. With the same settings the same seed gives the same sheets.</translation>
    </message>
    <message>
        <source>Neuer Start&amp;wert</source>
        <translation>New see&amp;d</translation>
    </message>
    <message>
        <source>mit Lösungen</source>
        <translation>with solutions</translation>
    </message>
    <message>
        <source>&amp;mit Lösungen</source>
        <translation>&amp;with solutions</translation>
    </message>
    <message>
        <source>&amp;Erstellen …</source>
        <translation>&amp;Create …</translation>
    </message>
    <message>
        <source>ADFGVX-Uebungen</source>
        <translation>ADFGVX-exercises</translation>
    </message>
    <message>
        <source>Übungsblätter erstellt</source>
        <translation>Exercise sheets created</translation>
    </message>
    <message numerus="yes">
        <source>%n Übungsblätter stehen in „%1“. Die erste Seite ist für die Lehrkraft.</source>
        <translation>
            <numerusform>%n exercise sheet is in “%1”. The first page is for the teacher.</numerusform>
            <numerusform>%n exercise sheets are in “%1”. The first page is for the teacher.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
</context>
<context>
    <name>ExerciseMessages</name>
    <message>
        <source>Die Anzahl der Blätter muss zwischen 1 und %1 liegen.</source>
        <translation>The number of sheets must be between 1 and %1.</translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword muss %1 bis %2 Zeichen lang sein.</source>
        <translation>The transposition keyword must be %1 to %2 characters long.</translation>
    </message>
    <message>
        <source>Für diese Textlänge muss das Transpositions-Keyword mindestens %1 Zeichen lang sein, sonst reichen die 25 Zeilen der Matrix nicht.</source>
        <translation>For this text length the transposition keyword must be at least %1 characters long, or the 25 rows of the matrix are not enough.</translation>
    </message>
    <message>
        <source>Die Antwort enthält keine Symbole des Geheimtextes.</source>
        <translation>The answer holds no symbols of the ciphertext.</translation>
    </message>
    <message>
        <source>Die Antwort enthält keine Buchstaben des Klartextes.</source>
        <translation>The answer holds no letters of the plaintext.</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Noch nicht richtig: bis Stelle %1 stimmt alles, dann fehlt noch etwas.</source>
        <translation>Not yet right: everything is right up to position %1, then something is missing.</translation>
    </message>
    <message>
        <source>Noch nicht richtig: das erste falsche Zeichen steht an Stelle %1 (Leerzeichen nicht mitgezählt).</source>
        <translation>Not yet right: the first wrong character is at position %1 (blanks not counted).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Code von Übungsblättern. Bitte den Code so abschreiben, wie er unter der Aufgabe steht (zwölf Zeichen, etwa 3RT4-GDYW-8SZM).</source>
        <translation>“%1” is not a code of exercise sheets. Please copy the code as it stands under the task (twelve characters, such as 3RT4-GDYW-8SZM).</translation>
    </message>
    <message numerus="yes">
        <source>Eine Aufgabe %1 haben diese Blätter nicht; sie haben %n Aufgaben.</source>
        <translation>
            <numerusform>These sheets have no task %1; they have %n task.</numerusform>
            <numerusform>These sheets have no task %1; they have %n tasks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fast richtig: %n kleine Fehler, der erste an Stelle %1 (Leerzeichen nicht mitgezählt).</source>
        <translation>
            <numerusform>Nearly right: %n small slip, the first at position %1 (blanks not counted).</numerusform>
            <numerusform>Nearly right: %n small slips, the first at position %1 (blanks not counted).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExerciseSheets</name>
    <message>
        <source>%1 · %2 · Startwert %3</source>
        <translation>%1 · %2 · seed %3</translation>
    </message>
    <message>
        <source>Verschlüsseln</source>
        <translation>Encipher</translation>
    </message>
    <message>
        <source>Entschlüsseln</source>
        <translation>Decipher</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Füllrichtung des Quadrats</source>
        <translation>Fill direction of the square</translation>
    </message>
    <message>
        <source>Substitutions-Keyword</source>
        <translation>Substitution keyword</translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation>Transposition keyword</translation>
    </message>
    <message>
        <source>Name: ______________________________    Datum: ______________</source>
        <translation>Name: ______________________________    Date: ______________</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Aufgabe %1 (Fortsetzung) · %2</source>
        <translation>Task %1 (continued) · %2</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plaintext</translation>
    </message>
    <message>
        <source>Bereinige den Klartext, fülle das Schlüsselquadrat, ersetze jedes Zeichen durch sein Paar aus Zeilen- und Spaltenbuchstaben, schreibe die Paare zeilenweise unter das Transpositions-Keyword und lies die Spalten in der alphabetischen Folge der Keyword-Buchstaben von oben nach unten aus.</source>
        <translation>Clean the plaintext, fill in the key square, replace every character by its pair of row and column letters, write the pairs row by row under the transposition keyword and read the columns from top to bottom in the alphabetical order of the keyword’s letters.</translation>
    </message>
    <message>
        <source>Fülle das Schlüsselquadrat, bestimme aus dem Transpositions-Keyword die Höhe jeder Spalte, fülle die Spalten in der alphabetischen Folge der Keyword-Buchstaben wieder ein, lies die Matrix zeilenweise und übersetze die Paare im Quadrat.</source>
        <translation>Fill in the key square, work out the height of every column from the transposition keyword, fill the columns again in the alphabetical order of the keyword’s letters, read the matrix row by row and translate the pairs in the square.</translation>
    </message>
    <message>
        <source>Schlüsselquadrat</source>
        <translation>Key square</translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation>Transposition matrix</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation>Ciphertext</translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1</source>
        <translation>Solution to task %1</translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1 (Fortsetzung)</source>
        <translation>Solution to task %1 (continued)</translation>
    </message>
    <message>
        <source>Transpositions-Matrix mit Lesefolge</source>
        <translation>Transposition matrix with reading order</translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen</source>
        <translation>Ciphertext in groups of five</translation>
    </message>
    <message>
        <source>ADFGVX-Übungsblätter</source>
        <translation>ADFGVX exercise sheets</translation>
    </message>
    <message numerus="yes">
        <source>Geheimtext in Fünfergruppen (%n Symbole)</source>
        <translation>
            <numerusform>Ciphertext in groups of five (%n symbol)</numerusform>
            <numerusform>Ciphertext in groups of five (%n symbols)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bereinigter Text (%n Zeichen)</source>
        <translation>
            <numerusform>Cleaned text (%n character)</numerusform>
            <numerusform>Cleaned text (%n characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Symboltext in Paaren (%n Symbole)</source>
        <translation>
            <numerusform>Symbol text in pairs (%n symbol)</numerusform>
            <numerusform>Symbol text in pairs (%n symbols)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 · Code %3</source>
        <translation>%1 · %2 · code %3</translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>%1 bis %2 Zeichen</source>
        <translation>%1 to %2 characters</translation>
    </message>
    <message>
        <source>Für die Lehrkraft</source>
        <translation>For the teacher</translation>
    </message>
    <message>
        <source>Diese Seite gehört nicht zu den Aufgabenblättern.</source>
        <translation>This page is not one of the task sheets.</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Länge des Klartextes</source>
        <translation>Length of the plaintext</translation>
    </message>
    <message>
        <source>Länge des Transpositions-Keywords</source>
        <translation>Length of the transposition keyword</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Code der Aufgabenblätter</source>
        <translation>Code of the task sheets</translation>
    </message>
    <message>
        <source>Die Lösungen folgen nach den Aufgaben; sie tragen den Startwert.</source>
        <translation>The solutions follow the tasks; they carry the seed.</translation>
    </message>
    <message>
        <source>Mit demselben Startwert und denselben Einstellungen erstellt das Programm die Blätter noch einmal, dann mit Lösungen.</source>
        <translation>With the same seed and the same settings the program makes the sheets again, then with solutions.</translation>
    </message>
    <message>
        <source>Die Aufgabenblätter tragen nur den Code. Mit ihm prüft das Programm eine Antwort, ohne die Lösung zu zeigen: im Menü „Datei“ unter „Antwort prüfen …“ oder auf der Kommandozeile so:</source>
        <translation>The task sheets carry the code only. With it the program checks an answer without showing the solution: in the “File” menu under “Check an answer …”, or on the command line like this:</translation>
    </message>
    <message>
        <source>adfgvx-workbench --pruefen %1 --aufgabe 1 --antwort &quot;…&quot;</source>
        <translation>adfgvx-workbench --check %1 --task 1 --answer &quot;…&quot;</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation>The file does not exist (any more).</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 zu groß (höchstens %2).</source>
        <translation>The file is too large at %1 (at most %2).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation>The file is not a text file.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in „%1“ zu schreiben.</source>
        <translation>No permission to write in “%1”.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht ganz schreiben.</source>
        <translation>The file could not be written completely.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß (höchstens %2 Bytes).</source>
        <translation>The file is too large at %1 bytes (at most %2 bytes).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei (sondern etwa ein Gerät oder eine Pipe).</source>
        <translation>That is not a regular file (but a device or a pipe, say).</translation>
    </message>
    <message>
        <source>Die Datei ist größer als erlaubt (höchstens %1).</source>
        <translation>The file is larger than allowed (at most %1).</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Repeat</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Länge Eingabetext:</source>
        <translation>Input length:</translation>
    </message>
    <message>
        <source>Anzahl bereinigt:</source>
        <translation>Cleaned count:</translation>
    </message>
    <message>
        <source>Anzahl ADFGVX-Text:</source>
        <translation>ADFGVX text count:</translation>
    </message>
    <message>
        <source>Sortierfolge alphabetisch:</source>
        <translation>Sort order alphabetic:</translation>
    </message>
    <message>
        <source>Sortierfolge numerisch:</source>
        <translation>Sort order numeric:</translation>
    </message>
    <message>
        <source>Weitere Menüs</source>
        <translation>More menus</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Kurzanleitung – ADFGX/ADFGVX-Werkbank</source>
        <translation>Guide – ADFGX/ADFGVX Workbench</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Kurzanleitung&lt;/h2&gt;
&lt;p&gt;Die Werkbank verschlüsselt einen Text mit der Feldchiffre ADFGVX (oder ihrer Vorgängerin ADFGX)
in sieben sichtbaren Schritten. Jeder Schritt gibt den nächsten frei; die Schaltfläche, die gerade
an der Reihe ist, hat den Fokus, sodass Eingabe genügt.&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Eingabetext bereinigen.&lt;/b&gt; Den Klartext eintippen oder einfügen. Die Bereinigung schreibt alles
groß, schreibt Umlaute und ß aus (Ä wird AE, ß wird SZ) und streicht, was das Quadrat nicht kennt:
Satzzeichen, Leerzeichen und Buchstaben mit anderen Akzenten (é, è, à, ç, ñ …), die ganz wegfallen
(aus Compiègne wird COMPIGNE; wer den Buchstaben behalten will, schreibt Compiegne).
Unter ADFGX werden Ziffern zu Zahlwörtern und J wird I.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Matrix generieren.&lt;/b&gt; Aus dem ersten Keyword entsteht das Schlüsselquadrat: erst die Zeichen des
Keywords (blau), dann der Rest des Alphabets in der gewählten Füllrichtung (grün). Verfahren und
Füllrichtung stehen danach fest.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Plaintext zu ADFGVX-Code.&lt;/b&gt; Jedes Zeichen wird durch die Buchstaben seiner Zeile und Spalte im
Quadrat ersetzt: aus einem Zeichen wird ein Paar aus A, D, F, G, V und X.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Transpositions-Keyword einsetzen.&lt;/b&gt; Das zweite Keyword kommt über die Transpositions-Matrix;
jede seiner Stellen ist eine Spalte.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ADFGVX-Text einsetzen.&lt;/b&gt; Der Symboltext wird Zeile für Zeile in die Matrix geschrieben.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Restmatrix abschneiden.&lt;/b&gt; Die Zellen nach dem Ende des Textes fallen weg.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ADFGVX-Transposition.&lt;/b&gt; Die Spalten werden in der alphabetischen Folge ihrer Keyword-Buchstaben
von oben nach unten ausgelesen. Das ist der Geheimtext; die Lesefolge steht darunter.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Der Weg zurück.&lt;/b&gt; Extras → Entschlüsseln (Strg+E) öffnet den Decodierer mit Geheimtext, beiden
Keywords, Verfahren und Füllrichtung. Er prüft den Geheimtext, baut dasselbe Quadrat, bestimmt aus dem
Keyword die Länge jeder Spalte, füllt die Spalten in der Lesefolge wieder ein, liest die Matrix Zeile
für Zeile und übersetzt die Paare zurück in Buchstaben. Die Kontrolle vergleicht das Ergebnis mit dem
bereinigten Text.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Ohne Schlüssel.&lt;/b&gt; Extras → Kryptoanalyse (Strg+K) zeigt, wie die Chiffre 1918 gebrochen wurde:
Symbole zählen, Schlüssellänge prüfen, Spaltenfolge suchen, Paare zählen, Quadrat suchen – oder alles
automatisch – und übergibt das Ergebnis an den Decodierer. In der Matrix verschiebt Strg+Pfeil links
oder rechts (oder Ziehen mit der Maus) eine Spalte von Hand; die Bewertung ändert sich sofort.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Papier.&lt;/b&gt; Datei → Drucken (Strg+P) und Als PDF exportieren (Strg+Umschalt+E) geben den Durchgang
als Arbeitsblatt aus, so weit er gelaufen ist. Datei → Übungsblätter erstellen macht Aufgaben mit
Lösungen für den Unterricht.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Dateien.&lt;/b&gt; Datei → Speichern (Strg+S) legt den Durchgang so weit, wie er gelaufen ist, als
Werkbank-Datei (.adfgvx) ab; Datei → Öffnen (Strg+O) zeigt ihn wieder genau so, oder nimmt eine
Textdatei als Eingabetext. Eine Datei lässt sich auch auf das Fenster ziehen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tastatur.&lt;/b&gt; Eingabe drückt die Schaltfläche mit dem Fokus, Escape löscht die Texte,
Alt+W beginnt von vorn. F10 öffnet das Menü.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sprache.&lt;/b&gt; Das Menü Sprache stellt alle Fenster auf Deutsch oder Englisch um; die Wahl gilt auch beim
nächsten Start. Die Kryptoanalyse erkennt deutsche und englische Klartexte selbst.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guide&lt;/h2&gt;
&lt;p&gt;The workbench enciphers a text with the ADFGVX field cipher (or its predecessor ADFGX)
in seven visible steps. Each step enables the next; the button whose turn it is has the focus,
so Enter is enough.&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Clean the input text.&lt;/b&gt; Type or paste the plaintext. The cleaning writes everything in
capitals, spells out umlauts and ß (Ä becomes AE, ß becomes SZ) and deletes what the square does not know:
punctuation, blanks and letters with other accents (é, è, à, ç, ñ …), which drop out entirely
(Compiègne becomes COMPIGNE; to keep the letter, write Compiegne).
Under ADFGX digits become German number words and J becomes I.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Generate the matrix.&lt;/b&gt; The key square comes from the first keyword: first the characters of the
keyword (blue), then the rest of the alphabet in the chosen fill direction (green). Method and
fill direction are fixed from then on.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Plaintext to ADFGVX code.&lt;/b&gt; Every character is replaced by the letters of its row and column in the
square: one character becomes a pair of A, D, F, G, V and X.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Insert the transposition keyword.&lt;/b&gt; The second keyword goes over the transposition matrix;
each of its characters is a column.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Insert the ADFGVX text.&lt;/b&gt; The symbol text is written into the matrix row by row.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cut off the rest of the matrix.&lt;/b&gt; The cells after the end of the text drop out.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ADFGVX transposition.&lt;/b&gt; The columns are read from top to bottom in the alphabetical order of their
keyword letters. That is the ciphertext; the reading order stands below it.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;The way back.&lt;/b&gt; Extras → Decipher (Ctrl+E) opens the decoder with the ciphertext, both
keywords, method and fill direction. It checks the ciphertext, builds the same square, works out the
length of every column from the keyword, fills the columns again in reading order, reads the matrix row
by row and translates the pairs back into letters. The check compares the result with the
cleaned text.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Without the keys.&lt;/b&gt; Extras → Cryptanalysis (Ctrl+K) shows how the cipher was broken in 1918:
count the symbols, test the key length, search the column order, count the pairs, search the square – or all
at once – and hands the result to the decoder. In the matrix Ctrl+Left
or Right (or dragging with the mouse) moves a column by hand; the score changes at once.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Paper.&lt;/b&gt; File → Print (Ctrl+P) and Export as PDF (Ctrl+Shift+E) put the pass on paper
as a worksheet, as far as it has run. File → Create exercise sheets makes tasks with
solutions for class.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Files.&lt;/b&gt; File → Save (Ctrl+S) keeps the pass, as far as it has run, as a
workbench file (.adfgvx); File → Open (Ctrl+O) shows it again exactly so, or takes a
text file as the input text. A file can also be dropped on the window.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Keyboard.&lt;/b&gt; Enter presses the button with the focus, Escape deletes the texts,
Alt+R starts again. F10 opens the menu.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Language.&lt;/b&gt; The Language menu switches every window to German or English; the choice also holds at the
next start. The cryptanalysis recognises German and English plaintexts by itself.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyMessages</name>
    <message>
        <source>Die Spaltenfolge ist leer. Bitte die Rangzahlen der Spalten angeben, zum Beispiel „3 1 4 2“.</source>
        <translation>The column order is empty. Please give the ranks of the columns, for example “3 1 4 2”.</translation>
    </message>
    <message>
        <source>Das Zeichen %1 gehört nicht in eine Spaltenfolge. Bitte nur Zahlen, getrennt durch Leerzeichen oder Kommas.</source>
        <translation>The character %1 does not belong in a column order. Please use numbers only, separated by blanks or commas.</translation>
    </message>
    <message numerus="yes">
        <source>Die Spaltenfolge hat %n Spalten; höchstens %1 sind möglich.</source>
        <translation>
            <numerusform>The column order has %n column; at most %1 are possible.</numerusform>
            <numerusform>The column order has %n columns; at most %1 are possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Rangzahl %1 passt nicht zu %n Spalten: jede Zahl von 1 bis %n muss genau einmal vorkommen.</source>
        <translation>
            <numerusform>The rank %1 does not fit %n column: every number from 1 to %n must occur exactly once.</numerusform>
            <numerusform>The rank %1 does not fit %n columns: every number from 1 to %n must occur exactly once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Rangzahl %1 kommt zweimal vor: jede Zahl von 1 bis %n muss genau einmal vorkommen.</source>
        <translation>
            <numerusform>The rank %1 occurs twice: every number from 1 to %n must occur exactly once.</numerusform>
            <numerusform>The rank %1 occurs twice: every number from 1 to %n must occur exactly once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Quadrat hat %n Felder, es braucht %1 (Zeile für Zeile, „?“ für ein unbekanntes Feld).</source>
        <translation>
            <numerusform>The square has %n cell; it needs %1 (row by row, “?” for a cell not known).</numerusform>
            <numerusform>The square has %n cells; it needs %1 (row by row, “?” for a cell not known).</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Zeichen %1 kann in diesem Quadrat nicht stehen.</source>
        <translation>The character %1 cannot stand in this square.</translation>
    </message>
    <message>
        <source>Das Zeichen %1 steht zweimal im Quadrat.</source>
        <translation>The character %1 stands twice in the square.</translation>
    </message>
    <message>
        <source>Der Geheimtext enthält keine Symbole.</source>
        <translation>The ciphertext holds no symbols.</translation>
    </message>
    <message>
        <source>An Stelle %1 steht %2, kein Symbol dieses Verfahrens und kein Zeichen für ein unlesbares Symbol.</source>
        <translation>At position %1 stands %2, no symbol of this method and no mark of a symbol that cannot be read.</translation>
    </message>
    <message>
        <source>Nachricht %1: %2</source>
        <translation>Message %1: %2</translation>
    </message>
    <message>
        <source>Die Klammer an Stelle %1 um eine wiederholte Gruppe wird nicht geschlossen.</source>
        <translation>The bracket at position %1 around a repeated group is not closed.</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole sind unlesbar und werden als „?“ gelesen.</source>
        <translation>
            <numerusform>%n symbol cannot be read and is read as “?”.</numerusform>
            <numerusform>%n symbols cannot be read and are read as “?”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n als wiederholt markierte Gruppen bleiben weg.</source>
        <translation>
            <numerusform>%n group marked as repeated is left out.</numerusform>
            <numerusform>%n groups marked as repeated are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der Geheimtext hat %n Symbole, eine ungerade Zahl: ein Symbol fehlt oder ist zu viel.</source>
        <translation>
            <numerusform>The ciphertext has %n symbol, an odd number: a symbol is missing or one too many.</numerusform>
            <numerusform>The ciphertext has %n symbols, an odd number: a symbol is missing or one too many.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Sprache</source>
        <translation>La&amp;nguage</translation>
    </message>
    <message>
        <source>Sprac&amp;he</source>
        <translation>Lan&amp;guage</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>%1-Text</source>
        <translation>%1 text</translation>
    </message>
    <message>
        <source>Das Zeichen %1 im Transpositions-Keyword kann die Matrix nicht zeigen. Bitte nur Buchstaben, Ziffern und Zeichen des westeuropäischen Zeichensatzes verwenden.</source>
        <translation>The matrix cannot show the character %1 of the transposition keyword. Please use only letters, digits and characters of the Western European character set.</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation>Ciphertext</translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword ist leer! Bitte ein Keyword eingeben.</source>
        <translation>The transposition keyword is empty! Please enter a keyword.</translation>
    </message>
    <message>
        <source>Das Transpositions-Keyword hat %1 Zeichen, die Matrix hat aber nur %2 Spalten. Bitte das Keyword auf höchstens %2 Zeichen kürzen.</source>
        <translation>The transposition keyword has %1 characters, but the matrix has only %2 columns. Please shorten the keyword to at most %2 characters.</translation>
    </message>
    <message>
        <source>Der %1 hat %2, die Matrix fasst unter diesem Keyword (%3 Spalten) aber nur %4. %5</source>
        <translation>The %1 has %2, but under this keyword (%3 columns) the matrix holds only %4. %5</translation>
    </message>
    <message>
        <source>Geheimtext und Transpositions-Keyword passen nicht zusammen; bitte beide prüfen.</source>
        <translation>Ciphertext and transposition keyword do not fit together; please check both.</translation>
    </message>
    <message>
        <source>Bitte ein längeres Keyword wählen.</source>
        <translation>Please choose a longer keyword.</translation>
    </message>
    <message>
        <source>Der %1 hat %2, die Matrix fasst bei jeder Keyword-Länge höchstens %3. %4</source>
        <translation>The %1 has %2, but the matrix holds at most %3 at any keyword length. %4</translation>
    </message>
    <message>
        <source>Bitte den Geheimtext prüfen.</source>
        <translation>Please check the ciphertext.</translation>
    </message>
    <message>
        <source>Bitte einen kürzeren Eingabetext verwenden.</source>
        <translation>Please use a shorter input text.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2 Bitte einen anderen Ort oder Namen wählen.</source>
        <translation>The file “%1” could not be written: %2 Please choose another place or name.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geöffnet werden: %2</source>
        <translation>The file “%1” cannot be opened: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n symbol</numerusform>
            <numerusform>%n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Deutsch oder Englisch</source>
        <translation>German or English</translation>
    </message>
</context>
<context>
    <name>PairTable</name>
    <message>
        <source>Paar</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Buchstabe</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>d. MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Arbeitsblatt vom %1</source>
        <translation>Worksheet of %1</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Füllrichtung des Quadrats</source>
        <translation>Fill direction of the square</translation>
    </message>
    <message>
        <source>von A nach Z</source>
        <translation>from A to Z</translation>
    </message>
    <message>
        <source>von Z nach A</source>
        <translation>from Z to A</translation>
    </message>
    <message>
        <source>Druckvorschau – %1</source>
        <translation>Print preview – %1</translation>
    </message>
    <message>
        <source>Als PDF exportieren</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die Seiten ließen sich nicht zeichnen.</source>
        <translation>The pages could not be drawn.</translation>
    </message>
</context>
<context>
    <name>PassFile</name>
    <message>
        <source>Der Eintrag „%1“ fehlt oder hat einen ungültigen Wert.</source>
        <translation>The entry “%1” is missing or has an invalid value.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Werkbank-Datei (kein lesbares JSON, Stelle %1).</source>
        <translation>The file is not a workbench file (no readable JSON, position %1).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Werkbank-Datei (sie stammt von einem anderen Programm).</source>
        <translation>The file is not a workbench file (it comes from another program).</translation>
    </message>
    <message>
        <source>Die Datei hat das Format %1, diese Werkbank kennt nur bis %2. Bitte eine neuere Werkbank verwenden.</source>
        <translation>The file has format %1, this workbench knows only up to %2. Please use a newer workbench.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 zu groß für einen Durchgang (höchstens %2).</source>
        <translation>The file is too large for a pass at %1 (at most %2).</translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message numerus="yes">
        <source>%n Symbole fehlen vor Symbol %1</source>
        <translation>
            <numerusform>%n symbol lost before symbol %1</numerusform>
            <numerusform>%n symbols lost before symbol %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole zu viel ab Symbol %1</source>
        <translation>
            <numerusform>%n symbol too many from symbol %1</numerusform>
            <numerusform>%n symbols too many from symbol %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole ab Symbol %1 doppelt gesendet</source>
        <translation>
            <numerusform>%n symbol from symbol %1 sent twice</numerusform>
            <numerusform>%n symbols from symbol %1 sent twice</numerusform>
        </translation>
    </message>
    <message>
        <source>wie empfangen</source>
        <translation>as received</translation>
    </message>
    <message>
        <source>%1: liest sich als %2</source>
        <translation>%1: reads as %2</translation>
    </message>
    <message>
        <source>%1: liest sich nicht als %2</source>
        <translation>%1: does not read as %2</translation>
    </message>
    <message>
        <source>Keine Reparatur ergibt einen Text, der sich als %1 liest.</source>
        <translation>No repair gives a text that reads as %1.</translation>
    </message>
    <message>
        <source>Buchstabe %1 auch %2</source>
        <translation>letter %1 also %2</translation>
    </message>
    <message>
        <source>Knapp dahinter: %1.</source>
        <translation>Close behind: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: liest sich nur teilweise als %2, ein Teil bleibt verstümmelt</source>
        <translation>%1: reads only in part as %2, part of it stays garbled</translation>
    </message>
    <message>
        <source>Die beste Lesart liest sich nur teilweise als %1: ein Fehler des Funks ist wohl noch nicht gefunden, ein Teil des Textes bleibt verstümmelt.</source>
        <translation>The best reading reads only in part as %1: a fault of the radio is likely still unfound, and part of the text stays garbled.</translation>
    </message>
</context>
<context>
    <name>RepairDialog</name>
    <message>
        <source>Fehlstellen suchen</source>
        <translation>Find what the radio lost</translation>
    </message>
    <message>
        <source>Fortschritt der Suche</source>
        <translation>Progress of the search</translation>
    </message>
    <message>
        <source>&amp;Lesarten, die wahrscheinlichste zuerst:</source>
        <translation>&amp;Readings, the likeliest first:</translation>
    </message>
    <message>
        <source>Lesarten</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>&amp;Geheimtext mit den Änderungen („_“ ein verlorenes Symbol, [ ] herausgenommen):</source>
        <translation>&amp;Ciphertext with the edits (“_” a lost symbol, [ ] taken out):</translation>
    </message>
    <message>
        <source>Geheimtext mit den Änderungen</source>
        <translation>Ciphertext with the edits</translation>
    </message>
    <message>
        <source>&amp;Klartext dieser Lesart:</source>
        <translation>&amp;Plaintext of this reading:</translation>
    </message>
    <message>
        <source>Klartext dieser Lesart</source>
        <translation>Plaintext of this reading</translation>
    </message>
    <message>
        <source>Ergebnis der Suche</source>
        <translation>Result of the search</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Anhalten</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Lesart übernehmen</source>
        <translation>Take the reading</translation>
    </message>
    <message>
        <source>Setzt den geänderten Geheimtext in den Decodierer und entschlüsselt ihn.</source>
        <translation>Puts the edited ciphertext into the decoder and deciphers it.</translation>
    </message>
    <message>
        <source>Lesart ü&amp;bernehmen</source>
        <translation>&amp;Take the reading</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation>Edits</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plaintext</translation>
    </message>
    <message>
        <source>Angehalten: es wird keine Lesart gezeigt.</source>
        <translation>Stopped: no reading is shown.</translation>
    </message>
    <message>
        <source>Die erste Lesart liest sich als Text; ergänzte Buchstaben sind geraten.</source>
        <translation>The first reading reads as text; letters filled in are guesses.</translation>
    </message>
    <message numerus="yes">
        <source>Der Kopf nennt %n Symbole, angekommen sind %1: die ganzen Gruppen werden mit den %2 fehlenden gesucht.</source>
        <translation>
            <numerusform>The heading announces %n symbol, %1 arrived: whole groups are looked for with the %2 missing.</numerusform>
            <numerusform>The heading announces %n symbols, %1 arrived: whole groups are looked for with the %2 missing.</numerusform>
        </translation>
    </message>
    <message>
        <source>Knapp dahinter</source>
        <translation>Close behind</translation>
    </message>
    <message>
        <source>Der Funk hat Symbole verloren, doppelt oder zu viel gesendet. Mit den Schlüsseln der Eingaben werden die wahrscheinlichsten Schäden probiert: bis zu fünf Symbole an einer Stelle, ganze Gruppen zwischen zwei Gruppen (an einer Stelle oder an zweien), doppelte Gruppen, bis zu drei Änderungen, auch an Stellen, die einzeln nichts verbessern; unlesbare Symbole werden ergänzt. Was im Klartext ergänzt ist, nicht gelesen, steht klein und grau unterstrichen.</source>
        <translation>The radio lost symbols, or sent them twice or in excess. With the keys of the inputs the likeliest faults are tried: up to five symbols at one place, whole groups between two groups (at one place or at two), doubled groups, up to three edits, also in places that improve nothing alone; symbols that cannot be read are filled in. What the plaintext has filled in, not read, stands small and grey underlined.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>ein Leerzeichen</source>
        <translation>a blank</translation>
    </message>
    <message>
        <source>ein Tabulator</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>ein Zeilenumbruch</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>Der Geheimtext wird in sechs Schritten zurückverwandelt: 1. Geheimtext prüfen, 2. Matrix generieren, 3. Spalten bestimmen, 4. die Spalten einsetzen (einzeln oder alle), 5. zeilenweise auslesen, 6. Paare übersetzen.</source>
        <translation>The ciphertext is turned back in six steps: 1. check the ciphertext, 2. generate the matrix, 3. determine the columns, 4. insert the columns (one by one or all), 5. read row by row, 6. translate the pairs.</translation>
    </message>
    <message>
        <source>Schritt 2: Das Quadrat beginnt mit den Keyword-Zeichen %1 (gelb auf blau), dann folgt das übrige Alphabet %2 (weiß auf grün), wie beim Verschlüsseln.</source>
        <translation>Step 2: The square begins with the keyword characters %1 (yellow on blue), then the rest of the alphabet follows, %2 (white on green), as when enciphering.</translation>
    </message>
    <message>
        <source>Spalte %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>Schritt 4: Spalte %1 mit dem Keyword-Zeichen %2 ist die %3. in der Lesefolge und erhält %4 des Geheimtextes: %5.</source>
        <translation>Step 4: Column %1 with the keyword character %2 is number %3 in the reading order and gets %4 of the ciphertext: %5.</translation>
    </message>
    <message>
        <source>das unsichtbare Zeichen %1</source>
        <translation>the invisible character %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Symbole</source>
        <translation>
            <numerusform>%n symbol</numerusform>
            <numerusform>%n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten erhalten %1</source>
        <translation>
            <numerusform>%n column gets %1</numerusform>
            <numerusform>%n columns get %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Schritt 1: Der Geheimtext hat %1, also %2 Klartext.</source>
        <translation>Step 1: The ciphertext has %1, so %2 of plaintext.</translation>
    </message>
    <message>
        <source>Schritt 3: %1 unter einer Spalte, die alle erhält.</source>
        <translation>Step 3: %1 under one column, which gets them all.</translation>
    </message>
    <message numerus="yes">
        <source>Schritt 3: %1 unter %n Spalten, die alle %2 erhalten.</source>
        <translation>
            <numerusform>Step 3: %1 under %n column, which gets %2.</numerusform>
            <numerusform>Step 3: %1 under %n columns, which all get %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Zahlen über den Spalten geben die Lesefolge an (nach den Keyword-Zeichen geordnet).</source>
        <translation>The numbers over the columns give the reading order (ordered by the keyword characters).</translation>
    </message>
    <message>
        <source>Das Keyword enthält Zeichen, die man nicht sieht; jedes steht über einer eigenen Spalte (%1).</source>
        <translation>The keyword holds characters that cannot be seen; each stands over a column of its own (%1).</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %n Symbole</source>
        <translation>
            <numerusform>the first symbol</numerusform>
            <numerusform>the first %n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>die nächsten %n Symbole</source>
        <translation>
            <numerusform>the next symbol</numerusform>
            <numerusform>the next %n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 4: Alle %n Spalten stehen wieder in der Matrix, jede in ihrer Lesefolge mit ihrem Teil des Geheimtextes von oben nach unten.</source>
        <translation>
            <numerusform>Step 4: The %n column stands in the matrix again, with its part of the ciphertext from top to bottom.</numerusform>
            <numerusform>Step 4: All %n columns stand in the matrix again, each in its reading order with its part of the ciphertext from top to bottom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Schritt 5: Zeile für Zeile von links nach rechts gelesen ergibt die Matrix wieder den Symboltext: %n Paare aus Zeilen- und Spaltenbuchstabe.</source>
        <translation>
            <numerusform>Step 5: Read row by row from left to right, the matrix gives the symbol text again: %n pair of row and column letter.</numerusform>
            <numerusform>Step 5: Read row by row from left to right, the matrix gives the symbol text again: %n pairs of row and column letter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Klartext, in der bereinigten Form des Quadrats (Umlaute ausgeschrieben, Ziffern als Zahlwörter, I auch für J).</source>
        <translation>Step 6: Every pair names the row and column of its cell in the square: %1 of plaintext, in the cleaned form of the square (umlauts spelled out, digits as number words, I also for J).</translation>
    </message>
    <message>
        <source>Schritt 6: Jedes Paar nennt Zeile und Spalte seines Feldes im Quadrat: %1 Klartext, in der bereinigten Form des Quadrats (Umlaute ausgeschrieben).</source>
        <translation>Step 6: Every pair names the row and column of its cell in the square: %1 of plaintext, in the cleaned form of the square (umlauts spelled out).</translation>
    </message>
    <message>
        <source>Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918: zufällig gefüllt, nicht aus einem Keyword.</source>
        <translation>Step 2: the square is given cell by cell, as the keys of 1918 were: filled at random, not from a keyword.</translation>
    </message>
    <message numerus="yes">
        <source>Schritt 2: Das Quadrat ist Feld für Feld gegeben, wie die Schlüssel von 1918; %n Felder sind nicht bekannt, ihre Buchstaben erscheinen als „?“.</source>
        <translation>
            <numerusform>Step 2: the square is given cell by cell, as the keys of 1918 were; %n cell is not known, its letter shows as “?”.</numerusform>
            <numerusform>Step 2: the square is given cell by cell, as the keys of 1918 were; %n cells are not known, their letters show as “?”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über jeder Spalte steht ihr Rang: in dieser Folge werden die Spalten gefüllt.</source>
        <translation>Over each column stands its rank: the columns are filled in that order.</translation>
    </message>
    <message>
        <source>Der Klartext liest sich weder als Deutsch noch als Englisch: vielleicht hat der Funk Symbole verloren oder verdoppelt. „Fehlstellen suchen“ probiert, wo.</source>
        <translation>The plaintext reads neither as German nor as English: perhaps the radio lost or doubled symbols. “Find what the radio lost” tries where.</translation>
    </message>
    <message>
        <source>Schritt 3: %1 unter %2: %3 (die ersten), %4 (die übrigen).</source>
        <translation>Step 3: %1 under %2: %3 (the first), %4 (the others).</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Eingabeseite</source>
        <translation>Input side</translation>
    </message>
    <message>
        <source>Schritt 1 von 7: bereinigt den Eingabetext für das Quadrat (Großbuchstaben, Umlaute und ß ausgeschrieben, alles andere entfällt). Vorher nur den Klartext in das Eingabefeld schreiben oder einfügen.</source>
        <translation>Step 1 of 7: cleans the input text for the square (capitals, umlauts and ß spelled out, everything else dropped). Before it, only write or paste the plaintext into the input field.</translation>
    </message>
    <message>
        <source>Eingabetext bereinigen</source>
        <translation>Clean input text</translation>
    </message>
    <message>
        <source>Schritt 3 von 7: ersetzt jedes Zeichen des bereinigten Textes durch den Zeilen- und den Spaltenbuchstaben seines Feldes im Quadrat. Vorher muss das Quadrat generiert sein (Schritt 2).</source>
        <translation>Step 3 of 7: replaces every character of the cleaned text by the row and column letters of its cell in the square. The square must have been generated before (step 2).</translation>
    </message>
    <message>
        <source>Plaintext zu ADFGVX-Code</source>
        <translation>Plaintext to ADFGVX code</translation>
    </message>
    <message>
        <source>Schritt 2 von 7: baut aus dem Keyword zur Substitution das Quadrat, erst die Keyword-Zeichen, dann das übrige Alphabet. Vorher muss der Eingabetext bereinigt sein (Schritt 1).</source>
        <translation>Step 2 of 7: builds the square from the substitution keyword, first the keyword characters, then the rest of the alphabet. The input text must have been cleaned before (step 1).</translation>
    </message>
    <message>
        <source>ADFGVX-Matrix generieren</source>
        <translation>Generate ADFGVX matrix</translation>
    </message>
    <message>
        <source>Programmsteuerung</source>
        <translation>Program control</translation>
    </message>
    <message>
        <source>Eingabetext löschen</source>
        <translation>Delete input text</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>ADFGVX-Codierer</source>
        <translation>ADFGVX coder</translation>
    </message>
    <message>
        <source>ADFGX-Codierer</source>
        <translation>ADFGX coder</translation>
    </message>
    <message>
        <source>Keyword zur Substitution</source>
        <translation>Substitution keyword</translation>
    </message>
    <message>
        <source>Keyword zur Substitution: seine Zeichen stehen zuerst im Quadrat, Wiederholungen entfallen. Es wird in Schritt 2 gelesen; getippt werden nur Großbuchstaben (ohne J) und Ziffern.</source>
        <translation>Substitution keyword: its characters stand first in the square, repeats drop out. It is read in step 2; only capitals (without J) and digits can be typed.</translation>
    </message>
    <message>
        <source>ADFGX-Quadrat</source>
        <translation>ADFGX square</translation>
    </message>
    <message>
        <source>Fünfer-Gruppen</source>
        <translation>Groups of five</translation>
    </message>
    <message>
        <source>Länge des Eingebetextes:</source>
        <translation>Length of input text:</translation>
    </message>
    <message>
        <source>zur Substitution</source>
        <translation>for substitution</translation>
    </message>
    <message>
        <source>ADFGX-Matrix</source>
        <translation>ADFGX matrix</translation>
    </message>
    <message>
        <source>bereinigtes Keyword:</source>
        <translation>cleaned keyword:</translation>
    </message>
    <message>
        <source>Länge des bereinigten Keywords</source>
        <translation>Length of the cleaned keyword</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>chars</translation>
    </message>
    <message>
        <source>fortlaufendes Alphabet</source>
        <translation>running alphabet</translation>
    </message>
    <message>
        <source>... von A nach Z</source>
        <translation>... from A to Z</translation>
    </message>
    <message>
        <source>... von Z nach A</source>
        <translation>... from Z to A</translation>
    </message>
    <message>
        <source>aktuelles Keyword</source>
        <translation>current keyword</translation>
    </message>
    <message>
        <source>Restalphabet:</source>
        <translation>Rest alphabet:</translation>
    </message>
    <message>
        <source>Restalphabet</source>
        <translation>Rest alphabet</translation>
    </message>
    <message>
        <source>Eingabetext</source>
        <translation>Input text</translation>
    </message>
    <message>
        <source>Symboltext (ADFGVX-Code)</source>
        <translation>Symbol text (ADFGVX code)</translation>
    </message>
    <message>
        <source>Länge ADFGVX-Text</source>
        <translation>ADFGVX text length</translation>
    </message>
    <message>
        <source>Matrix-Dimensionen</source>
        <translation>Matrix dimensions</translation>
    </message>
    <message>
        <source>derzeit maximale</source>
        <translation>currently maximum</translation>
    </message>
    <message>
        <source>Zeichenzahl:</source>
        <translation>characters:</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Dimension:</source>
        <translation>Dimension:</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>2-er Gruppen ADFGVX-Text schalten</source>
        <translation>ADFGVX text in groups of 2</translation>
    </message>
    <message>
        <source>Key-Alphabet</source>
        <translation>Key alphabet</translation>
    </message>
    <message>
        <source>Passwort zum Auslesen oder Eingeben</source>
        <translation>Password to read out or enter</translation>
    </message>
    <message>
        <source>Kopie des Keywords zur Substitution: was hier steht, wird ungefiltert in das Keyword-Feld übernommen. Nach Schritt 2 zeigt es das verwendete Keyword.</source>
        <translation>Copy of the substitution keyword: what stands here is taken unfiltered into the keyword field. After step 2 it shows the keyword used.</translation>
    </message>
    <message>
        <source>Passwort zum Auslesen ...</source>
        <translation>Password to read out ...</translation>
    </message>
    <message>
        <source>... oder Eingeben</source>
        <translation>... or enter</translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation>Transposition matrix</translation>
    </message>
    <message>
        <source>Transpositions-Keyword</source>
        <translation>Transposition keyword</translation>
    </message>
    <message>
        <source>Transpositions-Keyword: ein Zeichen je Spalte der Matrix, höchstens 25, ausgelesen in der Folge der Zeichen. Es wird in Schritt 4 eingesetzt; getippt werden nur Großbuchstaben (ohne J) und Ziffern.</source>
        <translation>Transposition keyword: one character per column of the matrix, at most 25, read out in the order of the characters. It is inserted in step 4; only capitals (without J) and digits can be typed.</translation>
    </message>
    <message>
        <source>Transpositionskeyword</source>
        <translation>Transposition keyword</translation>
    </message>
    <message>
        <source>Schritt 4 von 7: schreibt das Transpositions-Keyword über die Matrix, ein Zeichen je Spalte, und schließt die übrigen Spalten. Vorher muss der Symboltext erzeugt sein (Schritt 3).</source>
        <translation>Step 4 of 7: writes the transposition keyword over the matrix, one character per column, and closes the other columns. The symbol text must have been made before (step 3).</translation>
    </message>
    <message>
        <source>Transpositions-Keyword einsetzen</source>
        <translation>Insert transposition keyword</translation>
    </message>
    <message>
        <source>Schritt 5 von 7: schreibt den Symboltext Zeile für Zeile in die offenen Spalten der Matrix. Vorher muss das Transpositions-Keyword eingesetzt sein (Schritt 4).</source>
        <translation>Step 5 of 7: writes the symbol text row by row into the open columns of the matrix. The transposition keyword must have been inserted before (step 4).</translation>
    </message>
    <message>
        <source>ADFGVX-Text einsetzen</source>
        <translation>Insert ADFGVX text</translation>
    </message>
    <message>
        <source>Schritt 6 von 7: blendet die Zellen nach dem Symboltext und die leeren Zeilen aus und zeigt Breite, Tiefe und Dimension. Vorher muss der Symboltext eingesetzt sein (Schritt 5).</source>
        <translation>Step 6 of 7: hides the cells after the symbol text and the empty rows and shows width, depth and dimension. The symbol text must have been inserted before (step 5).</translation>
    </message>
    <message>
        <source>Rerstmatrix abschneiden</source>
        <translation>Cut off rest matrix</translation>
    </message>
    <message>
        <source>Schritt 7 von 7: liest die Spalten in der Folge ihrer Keyword-Zeichen aus; das ergibt den Geheimtext. Vorher muss die Restmatrix abgeschnitten sein (Schritt 6).</source>
        <translation>Step 7 of 7: reads out the columns in the order of their keyword characters; this gives the ciphertext. The rest matrix must have been cut off before (step 6).</translation>
    </message>
    <message>
        <source>ADFGVX-Transposition</source>
        <translation>ADFGVX transposition</translation>
    </message>
    <message>
        <source>Kopie des Transpositions-Keywords</source>
        <translation>Copy of the transposition keyword</translation>
    </message>
    <message>
        <source>Kopie des Transpositions-Keywords: was hier steht, wird ungefiltert in das Keyword-Feld übernommen, bis zum Auslesen in Schritt 7.</source>
        <translation>Copy of the transposition keyword: what stands here is taken unfiltered into the keyword field, until the read-out in step 7.</translation>
    </message>
    <message>
        <source>Universeller ADFGX/ADFGVX -Codierer für 625 Zeichen</source>
        <translation>Universal ADFGX/ADFGVX coder for 625 characters</translation>
    </message>
    <message>
        <source>Ausgabeseite</source>
        <translation>Output side</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation>Ciphertext</translation>
    </message>
    <message>
        <source>Zweier-Gruppen</source>
        <translation>Groups of two</translation>
    </message>
    <message>
        <source>ADFGVX - Code</source>
        <translation>ADFGVX - code</translation>
    </message>
    <message>
        <source>vollständiger</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>aktueller Arbeitsstand</source>
        <translation>current state of work</translation>
    </message>
    <message>
        <source>Sortierfolge alphabetisch</source>
        <translation>Sort order alphabetic</translation>
    </message>
    <message>
        <source>Sortierfolge numerisch</source>
        <translation>Sort order numeric</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>Öffnet einen gespeicherten Durchgang (.adfgvx) oder einen Text als Eingabe.</source>
        <translation>Opens a saved pass (.adfgvx) or a text as input.</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichert den Durchgang so weit, wie er gelaufen ist.</source>
        <translation>Saves the pass as far as it has run.</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;as …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Zeigt das Arbeitsblatt des Durchgangs in der Druckvorschau.</source>
        <translation>Shows the worksheet of the pass in the print preview.</translation>
    </message>
    <message>
        <source>Als PDF e&amp;xportieren …</source>
        <translation>E&amp;xport as PDF …</translation>
    </message>
    <message>
        <source>Speichert das Arbeitsblatt des Durchgangs als PDF.</source>
        <translation>Saves the worksheet of the pass as PDF.</translation>
    </message>
    <message>
        <source>Übungsblätter &amp;erstellen …</source>
        <translation>Create &amp;exercise sheets …</translation>
    </message>
    <message>
        <source>Erstellt Übungsblätter mit Lösungen als PDF.</source>
        <translation>Creates exercise sheets with solutions as PDF.</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Entschlüsseln …</source>
        <translation>&amp;Decipher …</translation>
    </message>
    <message>
        <source>Öffnet den Decodierer mit dem Geheimtext, beiden Keywords, dem Verfahren und der Füllrichtung von hier und zeigt die Entschlüsselung Schritt für Schritt.</source>
        <translation>Opens the decoder with the ciphertext, both keywords, the method and the fill direction from here and shows the deciphering step by step.</translation>
    </message>
    <message>
        <source>&amp;Kryptoanalyse …</source>
        <translation>&amp;Cryptanalysis …</translation>
    </message>
    <message>
        <source>Öffnet die Kryptoanalyse: wie die Chiffre ohne Schlüssel gebrochen wird, Schritt für Schritt.</source>
        <translation>Opens the cryptanalysis: how the cipher is broken without the keys, step by step.</translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>Ü&amp;ber …</source>
        <translation>&amp;About …</translation>
    </message>
    <message>
        <source>Die Werkbank nimmt den Durchgang nicht an: %1</source>
        <translation>The workbench does not take the pass: %1</translation>
    </message>
    <message>
        <source>„%1“ wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>“%1” has been changed. Shall the changes be saved?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Werkbank-Dateien und Texte (*.adfgvx *.txt);;Werkbank-Dateien (*.adfgvx);;Texte (*.txt);;Alle Dateien (*)</source>
        <translation>Workbench files and texts (*.adfgvx *.txt);;Workbench files (*.adfgvx);;Texts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Durchgang.adfgvx</source>
        <translation>Pass.adfgvx</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Werkbank-Dateien (*.adfgvx)</source>
        <translation>Workbench files (*.adfgvx)</translation>
    </message>
    <message>
        <source>%1-Code</source>
        <translation>%1 code</translation>
    </message>
    <message>
        <source>Länge %1-Text</source>
        <translation>%1 text length</translation>
    </message>
    <message>
        <source>%1-Matrix</source>
        <translation>%1 matrix</translation>
    </message>
    <message>
        <source>%1-Matrix generieren</source>
        <translation>Generate %1 matrix</translation>
    </message>
    <message>
        <source>%1-Text einsetzen</source>
        <translation>Insert %1 text</translation>
    </message>
    <message>
        <source>%1-Transposition</source>
        <translation>%1 transposition</translation>
    </message>
    <message>
        <source>Symboltext (%1-Code)</source>
        <translation>Symbol text (%1 code)</translation>
    </message>
    <message>
        <source>Blocktext schalten</source>
        <translation>Switch to block text</translation>
    </message>
    <message>
        <source>ADFGVX-Blocktext schalten</source>
        <translation>ADFGVX block text</translation>
    </message>
    <message>
        <source>Blocktext</source>
        <translation>Block text</translation>
    </message>
    <message>
        <source>%1-Verschlüsselung</source>
        <translation>%1 enciphering</translation>
    </message>
    <message>
        <source>Eingabetext (%1)</source>
        <translation>Input text (%1)</translation>
    </message>
    <message>
        <source>Bereinigter Text (%1, in Fünfergruppen)</source>
        <translation>Cleaned text (%1, in groups of five)</translation>
    </message>
    <message>
        <source>Schlüsselquadrat zum Keyword %1</source>
        <translation>Key square of the keyword %1</translation>
    </message>
    <message>
        <source>Fett und blau getönt: die Zellen des Keywords; grün getönt: das restliche Alphabet.</source>
        <translation>Bold and tinted blue: the cells of the keyword; tinted green: the rest of the alphabet.</translation>
    </message>
    <message>
        <source>%1 in Paaren (%2)</source>
        <translation>%1 in pairs (%2)</translation>
    </message>
    <message>
        <source>Transpositions-Matrix unter dem Keyword %1</source>
        <translation>Transposition matrix under the keyword %1</translation>
    </message>
    <message>
        <source>Unter jedem Buchstaben des Keywords steht der Platz der Spalte in der Lesefolge.</source>
        <translation>Under every letter of the keyword stands the place of its column in the reading order.</translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen (%1)</source>
        <translation>Ciphertext in groups of five (%1)</translation>
    </message>
    <message>
        <source>%1-Arbeitsblatt</source>
        <translation>%1 worksheet</translation>
    </message>
    <message>
        <source>Der Durchgang wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The pass has been changed. Shall the changes be saved?</translation>
    </message>
    <message>
        <source>Der Durchgang ist mit %1 zu groß für eine Werkbank-Datei (höchstens %2); der Eingabetext ist zu lang.</source>
        <translation>The pass is too large for a workbench file at %1 (at most %2); the input text is too long.</translation>
    </message>
    <message numerus="yes">
        <source>%n Zeichen</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Antwort &amp;prüfen …</source>
        <translation>&amp;Check an answer …</translation>
    </message>
    <message>
        <source>Prüft eine Antwort zu einer Aufgabe der Übungsblätter, ohne die Lösung zu zeigen.</source>
        <translation>Checks an answer to a task of the exercise sheets without showing the solution.</translation>
    </message>
    <message>
        <source>&amp;Funksprüche 1918 …</source>
        <translation>Radio &amp;messages of 1918 …</translation>
    </message>
    <message>
        <source>Das Funkprotokoll von 1918: echte Funksprüche von September bis Dezember mit ihren Schlüsseln, soweit sie bekannt sind.</source>
        <translation>The intercept log of 1918: real radio messages of September to December with their keys, as far as they are known.</translation>
    </message>
</context>
</TS>
