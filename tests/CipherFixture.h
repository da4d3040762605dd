#pragma once

#include "cipher/Cleaning.h"
#include "cipher/Encipherment.h"
#include "cipher/Grouping.h"
#include "cipher/Language.h"

#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

// Messages of 1918 enciphered by the workbench's own steps, for the analysis to break.

inline const char *const messagesOf1918[] = {
    "Munition dringend erbeten. Angriff bei Tagesanbruch auf die Hoehe vor dem Wald. Artillerie "
    "beschiesst den Waldrand ab sechs Uhr, die Infanterie folgt eine Stunde spaeter.",
    "Nachschub kommt morgen frueh ueber die Strasse nach Soissons. Die Bruecke ueber den Fluss ist "
    "gesprengt, die Pioniere bauen in der Nacht eine neue Bruecke am Dorf.",
    "Vorposten melden starke Bewegung im Osten. Flieger sehen Kolonnen auf der Strasse nach "
    "Compiegne. Der Stab verlegt heute nach Montdidier und bleibt dort bis auf Weiteres.",
};

// The same kind of messages in English, for the analysis of an English plaintext.
inline const char *const englishMessagesOf1918[] = {
    "Ammunition urgently required. Attack at dawn on the height in front of the wood. Artillery "
    "shells the edge of the wood from six o'clock, the infantry follows one hour later.",
    "Supplies arrive tomorrow morning on the road to the river. The bridge over the river has been "
    "blown, the engineers are building a new bridge by the village during the night.",
    "Outposts report heavy movement in the east. Airmen see columns on the road to the coast. "
    "Headquarters moves to the farm today and stays there until further orders.",
};

// Messages enciphered by the workbench's own steps under one square keyword and one
// transposition keyword.
inline std::vector<std::string> enciphered(const std::vector<std::string> &plaintexts, const std::string &squareKey,
                                           const std::string &boardKey, Method method, std::string *square = nullptr)
{
    std::vector<std::string> out;
    for (const std::string &text : plaintexts) {
        const encipherment::Pass pass = encipherment::encipherText(text, {squareKey, boardKey, method});
        if (pass.refusal != transposition::Refusal::None)
            qFatal("%zu symbols do not fit under %zu columns", pass.symbols.size(), boardKey.size());
        if (square)
            *square = pass.square;
        out.push_back(pass.ciphertext);
    }
    return out;
}

inline std::vector<std::string> plaintexts(std::size_t count, std::size_t letters, Language language = Language::German)
{
    const char *const *messages = language == Language::English ? englishMessagesOf1918 : messagesOf1918;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(cleanInput(messages[i % 3], Method::Adfgvx).substr(0, letters));
    return texts;
}

// Three German messages of 100 letters under one key of 9 columns, in groups of five, as pasted.
inline QString threeMessages()
{
    QStringList groups;
    for (const std::string &m : enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx))
        groups << QString::fromStdString(groupedForm(m, 5));
    return groups.join(QStringLiteral("\n\n"));
}
