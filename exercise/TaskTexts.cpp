#include "exercise/TaskTexts.h"

namespace exercise {

namespace {

// Short messages in the tone of the spring and summer of 1918, and the workbench's own sample.
// Written in UTF-8 here; only Latin-1 letters occur, so each becomes one Windows-1252 byte.
const char *const sentenceList[] = {
    "Es irrt der Mensch, so lang er strebt.",
    "Munition dringend erbeten.",
    "Angriff bei Tagesanbruch.",
    "Feind räumt die Höhe bei Tagesanbruch.",
    "Artillerie beschießt den Waldrand ab sechs Uhr.",
    "Brücke über die Aisne ist gesprengt.",
    "Nachschub kommt morgen früh über Soissons.",
    "Vorposten melden starke Bewegung im Osten.",
    "Funkstelle drei schweigt bis auf Weiteres.",
    "Die Division hält den Bahndamm.",
    "Wetter klar, Sicht bis zum Fluss.",
    "Gasalarm im Abschnitt Nord aufgehoben.",
    "Kavallerie sammelt sich hinter dem Dorf.",
    "Verpflegung für zwei Tage nachschicken.",
    "Flieger melden Kolonnen auf der Straße nach Compiegne.",
    "Regiment 27 löst um Mitternacht ab.",
    "Sanitätswagen am Gutshof bereitstellen.",
    "Der Feind hat den Kanal überschritten.",
    "Telefonleitung zur Batterie ist zerschossen.",
    "Gefangene sagen aus, der Angriff folgt in zwei Tagen.",
    "Neuer Schlüssel gilt ab morgen null Uhr.",
    "Stellung wird bis zum letzten Mann gehalten.",
    "Brieftauben sind mit dem Wagen unterwegs.",
    "Minenwerfer vorziehen, Ziel ist der Graben am Hang.",
    "Die Mühle am Bach ist in unserer Hand.",
    "Kein Licht nach Einbruch der Dunkelheit.",
    "Regen hat die Wege grundlos gemacht.",
    "Zwölf Geschütze stehen am Waldrand bereit.",
    "Meldeläufer bringt die Karte zum Stab.",
    "Die Nachtwache meldet Lichtsignale im Süden.",
    "Ersatz trifft mit dem Zug um acht ein.",
    "Vorstoß auf die Ziegelei ist gescheitert.",
    "Beobachter auf dem Kirchturm meldet Staub.",
    "Der Fluss führt Hochwasser, Furt unpassierbar.",
    "Pioniere bauen in der Nacht eine Notbrücke.",
    "Scheinwerfer suchen den Himmel über der Stadt ab.",
    "Die Schanze am Hügel ist verlassen.",
    "Alle Funksprüche nur noch im neuen Schlüssel.",
    "Pferde brauchen Hafer und frisches Wasser.",
    "Der Stab verlegt heute nach Montdidier.",
    "Sperrfeuer auf den Hohlweg legen.",
    "Drei Flugzeuge über der Front gesichtet.",
    "Die Verbindung zur Nachbardivision ist abgerissen.",
    "Späher melden Panzerwagen am Ortsrand.",
    "Wir warten auf den Befehl zum Vorgehen.",
    "Post und Zeitungen kommen erst übermorgen.",
    "Der Wald ist frei von Feind.",
    "Holt die Verwundeten vor dem Morgengrauen zurück.",
    "Am Bahnhof liegen vierzig Wagen Munition.",
    "Der Angriff wird um einen Tag verschoben.",
};

// Words for keywords by hand: period, signals and the field, in capitals with umlauts spelled.
const char *const wordList[] = {
    "ZUG", "OST", "SEE", "TAL", "BACH", "BERG", "FELD", "FUNK", "HAFEN", "NACHT",
    "STURM", "WACHE", "FLUSS", "BRIEF", "KARTE", "LICHT", "MORGEN", "GRABEN", "SIGNAL", "FESTUNG",
    "KOMPASS", "BATTERIE", "FERNROHR", "MELDUNG", "DEPESCHE", "KOLONNE", "TELEGRAMM", "SCHANZE", "BEFEHL",
    "BRIEFTAUBE", "NACHSCHUB", "VORPOSTEN", "FELDPOST", "GEHEIMTINTE", "FUNKSTELLE", "MARSCHROUTE",
    "ABHOERDIENST", "FERNSPRECHER", "KRIEGSRAT", "LAGEBERICHT", "SCHLUESSEL", "WINKERFLAGGE",
    "LUFTAUFKLAERUNG", "CHIFFRIERSTELLE", "NACHRICHTENTRUPP", "BEOBACHTUNGSSTAND",
    "ZAHLENSCHLOSS", "GEHEIMSCHRIFT", "DECKNAME", "STABSQUARTIER", "WETTERDIENST",
};

// The same in English, written for the workbench: field messages of 1918, numbers in words so
// that no method spells them differently.
const char *const englishSentenceList[] = {
    "Attack at dawn.",
    "Ammunition urgently required.",
    "Enemy is leaving the ridge at first light.",
    "Artillery will shell the edge of the wood from six o'clock.",
    "The bridge over the river has been blown.",
    "Supplies arrive tomorrow morning by the north road.",
    "Outposts report heavy movement to the east.",
    "Wireless station three stays silent until further orders.",
    "The division holds the railway embankment.",
    "Weather clear, visibility as far as the river.",
    "Gas alarm in the northern sector is lifted.",
    "Cavalry is gathering behind the village.",
    "Send rations for two days.",
    "Airmen report columns on the road to the coast.",
    "The relief arrives at midnight.",
    "Have the ambulances ready at the farm.",
    "The enemy has crossed the canal.",
    "The telephone line to the battery is cut.",
    "Prisoners say the attack comes in two days.",
    "New key in force from midnight tomorrow.",
    "The position will be held to the last man.",
    "Carrier pigeons are on their way with the wagon.",
    "Bring the trench mortars forward, target the trench on the slope.",
    "The mill by the stream is in our hands.",
    "No lights after dark.",
    "Rain has turned the roads to mud.",
    "Twelve guns stand ready at the edge of the wood.",
    "The runner brings the map to headquarters.",
    "The night watch reports signal lamps to the south.",
    "Reinforcements arrive on the eight o'clock train.",
    "The advance on the brickworks has failed.",
    "The observer in the church tower reports dust.",
    "The river is in flood, the ford cannot be crossed.",
    "Engineers are building a bridge during the night.",
    "Searchlights sweep the sky over the town.",
    "The redoubt on the hill has been abandoned.",
    "All messages in the new key only.",
    "The horses need oats and fresh water.",
    "Headquarters moves to the chateau today.",
    "Lay a barrage on the sunken road.",
    "Three aeroplanes sighted over the front.",
    "Contact with the neighbouring division is lost.",
    "Scouts report armoured cars at the edge of the town.",
    "We are waiting for the order to advance.",
    "Mail and newspapers arrive the day after tomorrow.",
    "The wood is clear of the enemy.",
    "Bring the wounded back before daybreak.",
    "Forty wagons of ammunition stand at the station.",
    "The attack is postponed by one day.",
    "Hold the crossroads until relieved.",
};

const char *const englishWordList[] = {
    "FOG", "SEA", "MAP", "FORT", "HILL", "WIRE", "CAMP", "FLARE", "RIVER", "SCOUT",
    "NIGHT", "GUARD", "STORM", "LIGHT", "TRENCH", "SIGNAL", "CIPHER", "BRIDGE", "COMPASS", "LANTERN",
    "BAYONET", "OUTPOST", "CAVALRY", "BATTERY", "DISPATCH", "TELEGRAM", "SENTRY", "SANDBAG", "PERISCOPE",
    "ARTILLERY", "TELEGRAPH", "WIRELESS", "FIELDPOST", "BRIDGEHEAD", "MACHINEGUN", "SEARCHLIGHT",
    "HEADQUARTERS", "CARRIERPIGEON", "SIGNALLAMP", "WARCOUNCIL", "CODEBOOK", "KEYWORD", "MORSECODE",
    "RECONNAISSANCE", "OBSERVATIONPOST", "FIELDTELEPHONE", "COMMUNICATIONS", "SECRETINK", "WEATHERREPORT",
    "LISTENINGPOST",
};

} // namespace

std::span<const char *const> sentences(Language language)
{
    if (language == Language::English)
        return englishSentenceList;
    return sentenceList;
}

std::span<const char *const> words(Language language)
{
    if (language == Language::English)
        return englishWordList;
    return wordList;
}

std::string windows1252FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += char(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            // Two bytes for U+0080..U+00FF, which Windows-1252 keeps at the same place from 0xA0.
            out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        }
    }
    return out;
}

} // namespace exercise
