#pragma once

#include "cipher/Cleaning.h"
#include "cipher/Encipherment.h"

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

inline std::vector<std::string> plaintexts(std::size_t count, std::size_t letters)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(cleanInput(messagesOf1918[i % 3], Method::Adfgvx).substr(0, letters));
    return texts;
}

