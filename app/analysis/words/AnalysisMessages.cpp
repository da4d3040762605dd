#include "app/analysis/words/AnalysisMessages.h"
#include "app/analysis/words/AnalysisTexts.h"

#include "app/support/KeyMessages.h"
#include "app/support/Messages.h"
#include "app/support/TextCodec.h"

#include <QCoreApplication>

namespace {

struct AnalysisMessageText {
    Q_DECLARE_TR_FUNCTIONS(AnalysisMessages)
};

} // namespace

namespace messages {

QString ciphertextsRefusal(const analysis::Ciphertexts &read, const QString &typed)
{
    using analysis::InputRefusal;
    switch (read.refusal) {
    case InputRefusal::None:
        break;
    case InputRefusal::NoMessage:
        return AnalysisMessageText::tr("Es ist kein Geheimtext da. Bitte eine oder mehrere Nachrichten einfügen, getrennt durch eine Leerzeile.");
    case InputRefusal::BadCharacter:
        return AnalysisMessageText::tr("Nachricht %1, Stelle %2: %3 ist kein Buchstabe aus A, D, F, G, V und X.")
            .arg(read.message)
            .arg(read.position)
            .arg(characterName(characterAt(typed, read.offset)));
    case InputRefusal::OddLength:
        return AnalysisMessageText::tr("Nachricht %1 hat %n Symbole, eine ungerade Zahl: jedes Zeichen ist ein Paar. Fehlt ein Symbol?",
                                       nullptr, int(read.length))
            .arg(read.message);
    case InputRefusal::NoSymbolRead:
        return AnalysisMessageText::tr("In Nachricht %1 ist keines der %n Symbole lesbar.", nullptr, int(read.length)).arg(read.message);
    case InputRefusal::UnclosedGroup:
        return AnalysisMessageText::tr("Nachricht %1: %2").arg(read.message).arg(messages::unclosedGroup(read.position));
    }
    return {};
}

namespace {

QString leftOut(const analysis::LeftOut &l)
{
    using Why = analysis::LeftOut::Why;
    switch (l.why) {
    case Why::OddLength:
        return AnalysisMessageText::tr("Nachricht %1 bleibt weg: sie hat %n Symbole, eine ungerade Zahl.", nullptr, int(l.count))
            .arg(l.message);
    case Why::NoSymbolRead:
        return AnalysisMessageText::tr("Nachricht %1 bleibt weg: keines ihrer %n Symbole ist lesbar.", nullptr, int(l.count))
            .arg(l.message);
    case Why::NotBelonging:
        return AnalysisMessageText::tr("Nachricht %1 gehört wohl nicht dazu und bleibt weg: ihre Paare passen zur gefundenen "
                                       "Spaltenfolge nicht besser als zufällig verteilte Symbole – ein anderer Schlüssel, oder "
                                       "Symbole fehlen, sodass ihre Spalten verrutschen.")
            .arg(l.message);
    }
    return {};
}

QString leftOutWhere(const analysis::Ciphertexts &read, bool setAsideOnly)
{
    QStringList said;
    for (const analysis::LeftOut &l : read.leftOut)
        if (!setAsideOnly || l.why == analysis::LeftOut::Why::NotBelonging)
            said << leftOut(l);
    return said.join(QLatin1Char(' '));
}

} // namespace

QString leftOutMessages(const analysis::Ciphertexts &read)
{
    return leftOutWhere(read, false);
}

QString setAsideMessages(const analysis::Ciphertexts &read)
{
    return leftOutWhere(read, true);
}

QString cribTooLong(std::size_t symbols)
{
    return AnalysisMessageText::tr("Der bekannte Klartext ist länger als die erste Nachricht: sie hat %n Symbole, also höchstens "
                                   "%1 Zeichen.",
                                   nullptr, int(symbols))
        .arg(symbols / 2);
}

QString runRefusal(const analysis::RunCheck &check, const analysis::Ciphertexts &read)
{
    if (check.refusal == analysis::RunRefusal::Width)
        return analysisNeedsWidth(check.mostWidth);
    if (check.crib.refusal == analysis::CribRefusal::TooLong)
        return cribTooLong(read.messages.front().size());
    return analysisTexts::cribTooShort(check.cribLetters, check.crib.needed, check.crib.widest);
}

QString analysisNeedsWidth(int most)
{
    return AnalysisMessageText::tr("Bitte zuerst die Schlüssellängen prüfen oder eine Schlüssellänge von 1 bis %1 einstellen.").arg(most);
}

QString analysisNeedsOrder()
{
    return AnalysisMessageText::tr("Bitte zuerst eine Spaltenfolge suchen.");
}

} // namespace messages
