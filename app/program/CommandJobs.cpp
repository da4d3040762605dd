#include "app/program/CommandTable.h"

#include <QCoreApplication>

namespace command {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

OptionEntry method()
{
    return {QStringLiteral("verfahren"), QStringLiteral("method"), Text::tr("verfahren"),
            Text::tr("ADFGVX oder ADFGX (Vorgabe: ADFGVX)."), QStringLiteral("ADFGVX")};
}

OptionEntry direction()
{
    return {QStringLiteral("richtung"), QStringLiteral("direction"), Text::tr("richtung"),
            Text::tr("Füllrichtung eines Quadrats aus einem Keyword: az oder za (Vorgabe: az)."), QStringLiteral("az")};
}

OptionEntry square()
{
    return {QStringLiteral("quadrat"), QStringLiteral("square"), Text::tr("felder"),
            Text::tr("Das Quadrat: seine 36 (ADFGX: 25) Felder Zeile für Zeile, „?“ für ein unbekanntes Feld, oder ein Keyword."),
            {}};
}

OptionEntry columns()
{
    return {QStringLiteral("spaltenfolge"), QStringLiteral("columns"), Text::tr("zahlen"),
            Text::tr("Die Transposition als Rangzahlen der Spalten, zum Beispiel \"3 1 4 2\": die Spalte mit Rang 1 wird "
                     "zuerst ausgelesen. Entweder dies oder --keyword."),
            {}};
}

OptionEntry keyword()
{
    return {QStringLiteral("keyword"), QStringLiteral("keyword"), QStringLiteral("keyword"),
            Text::tr("Die Transposition als Transpositions-Keyword. Entweder dies oder --spaltenfolge."), {}};
}

OptionEntry plaintextLanguage(const QString &description)
{
    return {QStringLiteral("sprache"), QStringLiteral("language"), Text::tr("sprache"), description, {}};
}

OptionEntry quiet()
{
    return {QStringLiteral("leise"), QStringLiteral("quiet"), {},
            Text::tr("Schreibt nichts als das Ergebnis: keinen Fortschritt und keine Hinweise auf der Standardfehlerausgabe, nur "
                     "eine Ablehnung."),
            {}};
}

OptionEntry json()
{
    return {QStringLiteral("json"), QStringLiteral("json"), {},
            Text::tr("Das Ergebnis als ein JSON-Objekt auf der Standardausgabe (die Felder beschreibt das Handbuch); die "
                     "Exit-Codes bleiben."),
            {}};
}

QString keyedExits()
{
    return Text::tr("0 der Klartext liest sich, 1 er liest sich nicht, 2 fehlerhafte Eingabe (nichts auf der Standardausgabe).");
}

} // namespace

QList<JobEntry> jobs()
{
    JobEntry encipher{QStringLiteral("verschluesseln"), QStringLiteral("encipher"), Text::tr("DATEI"), false,
                     QStringLiteral("verschluesseln"),
                     Text::tr("Verschlüsselt den Klartext der Datei (- für die Standardeingabe) mit bekannten Schlüsseln und "
                              "gibt den Geheimtext in Fünfergruppen aus."),
                     {square(), columns(), keyword(), method(), direction()},
                     Text::tr("0 verschlüsselt, 2 fehlerhafte Eingabe (nichts auf der Standardausgabe)."),
                     QStringLiteral("echo 'Angriff um fuenf' | adfgvx-workbench verschluesseln - --quadrat NACHTIGALL --keyword WESTFRONT")};
    JobEntry decipher{QStringLiteral("entschluesseln"), QStringLiteral("decipher"), Text::tr("DATEI"), false,
                     QStringLiteral("entschluesseln"),
                     Text::tr("Entschlüsselt den Geheimtext der Datei (- für die Standardeingabe; mehrere Nachrichten durch "
                              "Leerzeilen getrennt) mit bekannten Schlüsseln."),
                     {square(), columns(), keyword(), method(), direction(),
                      plaintextLanguage(Text::tr("de oder en: die Sprache, in der sich der Klartext lesen soll (Vorgabe: beide).")),
                      quiet(), json()},
                     keyedExits(),
                     QStringLiteral("adfgvx-workbench entschluesseln funkspruch.txt --quadrat NACHTIGALL --spaltenfolge \"3 1 4 2 5\"")};
    JobEntry repair{QStringLiteral("reparieren"), QStringLiteral("repair"), Text::tr("DATEI"), false, QStringLiteral("reparieren"),
                   Text::tr("Sucht im Geheimtext der Datei (- für die Standardeingabe), was der Funk verloren, verdoppelt oder zu "
                            "viel gesendet hat, und listet die besten Lesarten mit bekannten Schlüsseln."),
                   {square(), columns(), keyword(), method(), direction(),
                    plaintextLanguage(Text::tr("de oder en: die Sprache des Klartextes (Vorgabe: de).")), quiet(), json()},
                   Text::tr("0 eine Lesart liest sich, 1 keine, 2 fehlerhafte Eingabe."),
                   QStringLiteral("adfgvx-workbench reparieren p100.txt --quadrat NACHTIGALL --spaltenfolge \"3 1 4 2 5\"")};
    JobEntry analyse{QStringLiteral("analysieren"), QStringLiteral("analyze"), Text::tr("DATEI"), false, QStringLiteral("analyse"),
                    Text::tr("Bricht die Geheimtexte der Datei (durch Leerzeilen getrennt) ohne ihre Schlüssel: gibt "
                             "Schlüssellänge, Spaltenfolge, Transpositions-Keyword, Quadrat und Klartext aus."),
                    {{QStringLiteral("schluessellaenge"), QStringLiteral("key-length"), QStringLiteral("n"),
                      Text::tr("Die Schlüssellänge (die Zahl der Spalten), wenn sie bekannt ist."), {}},
                     {QStringLiteral("klartext"), QStringLiteral("crib"), Text::tr("datei"),
                      Text::tr("Der bekannte Klartext (oder sein Anfang) der ersten Nachricht, aus dieser Datei."), {}},
                     {QStringLiteral("seed"), QStringLiteral("seed"), QStringLiteral("s"),
                      Text::tr("Startwert der Suche; derselbe Startwert sucht gleich (Vorgabe: 1)."), {}},
                     {QStringLiteral("zeit"), QStringLiteral("time"), Text::tr("sekunden"),
                      Text::tr("Höchstens so viele Sekunden suchen (Vorgabe: 120)."), QStringLiteral("120")},
                     plaintextLanguage(Text::tr("de oder en: die Sprache des Klartextes (Vorgabe: die Analyse erkennt sie selbst).")),
                     quiet(), json()},
                    Text::tr("0 gefunden, 1 nicht gefunden (der beste Versuch auf der Standardausgabe), 2 fehlerhafte Eingabe."),
                    QStringLiteral("adfgvx-workbench analysieren funksprueche.txt --zeit 60")};
    JobEntry sheets{QStringLiteral("uebungsblaetter"), QStringLiteral("worksheets"), Text::tr("DATEI.pdf"), false,
                   QStringLiteral("uebungsblaetter"),
                   Text::tr("Schreibt Übungsblätter für eine Klasse als PDF: erst alle Aufgaben, dann alle Lösungen."),
                   {{QStringLiteral("anzahl"), QStringLiteral("count"), QStringLiteral("n"),
                     Text::tr("Anzahl der Blätter, 1 bis 40 (Vorgabe: 10)."), QStringLiteral("10")},
                    {QStringLiteral("art"), QStringLiteral("kind"), Text::tr("art"),
                     Text::tr("verschluesseln, entschluesseln oder gemischt (Vorgabe: verschluesseln)."),
                     QStringLiteral("verschluesseln")},
                    method(),
                    direction(),
                    {QStringLiteral("laenge"), QStringLiteral("length"), Text::tr("laenge"),
                     Text::tr("Länge des Klartextes: kurz (20–40 Zeichen), mittel (60–100) oder lang (150–300) (Vorgabe: kurz)."),
                     QStringLiteral("kurz")},
                    {QStringLiteral("schluessellaenge"), QStringLiteral("key-length"), QStringLiteral("n"),
                     Text::tr("Die Zahl der Spalten, 3 bis 25 (Vorgabe: 6 oder die kleinste erlaubte; für mittel mindestens 7, "
                              "für lang mindestens 14)."),
                     {}},
                    {QStringLiteral("seed"), QStringLiteral("seed"), QStringLiteral("s"),
                     Text::tr("Startwert, 0 bis 999999999 wie im Dialog; derselbe Startwert ergibt dieselben Blätter (Vorgabe: zufällig)."),
                     {}},
                    {QStringLiteral("ohne-loesungen"), QStringLiteral("without-solutions"), {}, Text::tr("Nur die Aufgaben, ohne Lösungsseiten."), {}},
                    plaintextLanguage(Text::tr("de oder en: die Sprache der Blätter (Vorgabe: die der Oberfläche)."))},
                   Text::tr("0 geschrieben, 2 fehlerhafte Eingabe (keine Datei geschrieben)."),
                   QStringLiteral("adfgvx-workbench uebungsblaetter klasse.pdf --anzahl 30 --laenge mittel")};
    JobEntry check{QStringLiteral("pruefen"), QStringLiteral("check"), Text::tr("CODE"), false, QStringLiteral("pruefen"),
                  Text::tr("Prüft eine Antwort zu einer Aufgabe der Übungsblätter mit diesem Code, ohne die Lösung zu zeigen."),
                  {{QStringLiteral("aufgabe"), QStringLiteral("task"), QStringLiteral("n"), Text::tr("Die Nummer der Aufgabe."), {}},
                   {QStringLiteral("antwort"), QStringLiteral("answer"), Text::tr("text"),
                    Text::tr("Die Antwort, der Geheimtext oder der Klartext; - liest sie von der Standardeingabe."), {}},
                   json()},
                  Text::tr("0 richtig oder fast richtig (höchstens zwei kleine Fehler), 1 noch nicht richtig, 2 fehlerhafte Eingabe."),
                  QStringLiteral("adfgvx-workbench pruefen 3RT4-GDYW-8SZM --aufgabe 2 --antwort \"GEHEIMTEXT\"")};
    JobEntry archive{QStringLiteral("archiv"), QStringLiteral("archive"), Text::tr("NAME"), true, {},
                    Text::tr("Das Funkprotokoll von 1918: ohne NAME die Funksprüche, einer je Zeile (Name, Seite, Tag, Symbole, "
                             "Schlüssel, Stand, Abschrift; durch Tabulatoren getrennt); mit NAME einer mit allem, was über ihn "
                             "bekannt ist."),
                    {{QStringLiteral("entschluesseln"), QStringLiteral("decipher"), {},
                      Text::tr("Entschlüsselt den Funkspruch NAME mit seinem Schlüssel."), {}},
                     {QStringLiteral("reparieren"), QStringLiteral("repair"), {},
                      Text::tr("Sucht, was der Funk im Funkspruch NAME verloren oder verdoppelt hat, mit seinem Schlüssel und der "
                               "Symbolzahl seines Kopfes."),
                      {}},
                     {QStringLiteral("schluessel"), QStringLiteral("key"), Text::tr("name"),
                      Text::tr("Nur die Funksprüche dieses Schlüssels, etwa Nov10-12."), {}},
                     {QStringLiteral("stand"), QStringLiteral("state"), Text::tr("stand"),
                      Text::tr("Nur die Funksprüche dieses Stands: wie-abgeschrieben, nach-reparatur, teilweise, nicht-gelesen "
                               "oder kein-schluessel."),
                      {}},
                     {QStringLiteral("rufzeichen"), QStringLiteral("call-sign"), Text::tr("rufzeichen"),
                      Text::tr("Nur die Funksprüche mit diesem Rufzeichen im Kopf, etwa NKJ."), {}},
                     {QStringLiteral("suche"), QStringLiteral("search"), Text::tr("text"),
                      Text::tr("Nur die Funksprüche, deren Lesart diese Buchstaben enthält (Leerzeichen und Groß- und "
                               "Kleinschreibung zählen nicht)."),
                      {}},
                     {QStringLiteral("liste-2017"), QStringLiteral("list-2017"), {}, Text::tr("Nur die 22 Funksprüche der Liste von 2017."), {}},
                     {QStringLiteral("sortieren"), QStringLiteral("sort"), Text::tr("nach"),
                      Text::tr("seite, datum oder laenge (die längsten zuerst; Vorgabe: seite)."), QStringLiteral("seite")},
                     {QStringLiteral("brechen"), QStringLiteral("break"), {},
                      Text::tr("Bricht alle Funksprüche des Schlüssels von --schluessel (seine Periode) zusammen ohne ihren "
                               "Schlüssel, wie analysieren sie bricht, und gibt dasselbe aus."),
                      {}},
                     {QStringLiteral("zeit"), QStringLiteral("time"), Text::tr("sekunden"),
                      Text::tr("Mit --brechen: höchstens so viele Sekunden suchen (Vorgabe: 120)."), QStringLiteral("120")},
                     quiet(), json()},
                    Text::tr("0 gefunden, 1 nichts gefunden oder nichts liest sich, 2 fehlerhafte Eingabe."),
                    QStringLiteral("adfgvx-workbench archiv --schluessel Nov10-12 --sortieren laenge")};
    return {encipher, decipher, repair, analyse, sheets, check, archive};
}

const JobEntry *jobNamed(const QList<JobEntry> &all, const QString &word)
{
    for (const JobEntry &job : all)
        if (word == job.german || word == job.english)
            return &job;
    return nullptr;
}

} // namespace command
