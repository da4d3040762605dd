#include "app/decipher/words/RepairTexts.h"

#include "app/support/Messages.h"

#include <QCoreApplication>
#include "app/support/Language.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

struct RepairText {
    Q_DECLARE_TR_FUNCTIONS(Repair)
};

QString editText(const analysis::RepairEdit &e)
{
    const int count = int(e.count);
    const qulonglong at = e.position + 1;
    switch (e.kind) {
    case analysis::RepairEdit::Kind::Lost:
        return RepairText::tr("%n Symbole fehlen vor Symbol %1", nullptr, count).arg(at);
    case analysis::RepairEdit::Kind::Extra:
        return RepairText::tr("%n Symbole zu viel ab Symbol %1", nullptr, count).arg(at);
    case analysis::RepairEdit::Kind::Doubled:
        return RepairText::tr("%n Symbole ab Symbol %1 doppelt gesendet", nullptr, count).arg(at);
    }
    return {};
}

} // namespace

namespace repairtexts {

QString editsText(const std::vector<analysis::RepairEdit> &edits)
{
    if (edits.empty())
        return RepairText::tr("wie empfangen");
    QStringList parts;
    for (const analysis::RepairEdit &e : edits)
        parts << editText(e);
    return parts.join(QStringLiteral("; "));
}

QString verdict(const analysis::Repaired &repaired, Language language)
{
    const QString score = language::locale().toString(repaired.score, 'f', 2);
    const QString name = messages::languageName(language);
    if (repaired.partly)
        return RepairText::tr("%1: liest sich nur teilweise als %2, ein Teil bleibt verstümmelt").arg(score, name);
    return repaired.reads ? RepairText::tr("%1: liest sich als %2").arg(score, name)
                          : RepairText::tr("%1: liest sich nicht als %2").arg(score, name);
}

QString noReadingFound(const analysis::RepairResult &result, Language language)
{
    if (std::any_of(result.best.begin(), result.best.end(), [](const analysis::Repaired &r) { return r.partly; }))
        return RepairText::tr("Die beste Lesart liest sich nur teilweise als %1: ein Fehler des Funks ist wohl noch nicht "
                              "gefunden, ein Teil des Textes bleibt verstümmelt.").arg(messages::languageName(language));
    return nothingReads(language);
}

QString nothingReads(Language language)
{
    return RepairText::tr("Keine Reparatur ergibt einen Text, der sich als %1 liest.").arg(messages::languageName(language));
}

QString closeSeconds(const analysis::Repaired &repaired)
{
    if (repaired.closeSeconds.empty())
        return {};
    QStringList each;
    for (const auto &[place, letter] : repaired.closeSeconds)
        each << RepairText::tr("Buchstabe %1 auch %2").arg(place + 1).arg(QChar::fromLatin1(letter));
    return RepairText::tr("Knapp dahinter: %1.").arg(each.join(RepairText::tr(", ")));
}

} // namespace repairtexts
