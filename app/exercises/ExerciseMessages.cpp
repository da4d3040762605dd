#include "app/exercises/ExerciseMessages.h"
#include <QCoreApplication>

namespace {

struct ExerciseText {
    Q_DECLARE_TR_FUNCTIONS(ExerciseMessages)
};

} // namespace

namespace messages {

QString exerciseRefusal(exercise::Refusal refusal, const exercise::Settings &settings)
{
    switch (refusal) {
    case exercise::Refusal::None:
        break;
    case exercise::Refusal::Count:
        return ExerciseText::tr("Die Anzahl der Blätter muss zwischen 1 und %1 liegen.").arg(exercise::MaxCount);
    case exercise::Refusal::KeyLength:
        return ExerciseText::tr("Das Transpositions-Keyword muss %1 bis %2 Zeichen lang sein.")
            .arg(exercise::MinKeyLength)
            .arg(exercise::MaxKeyLength);
    case exercise::Refusal::KeyTooShortForText:
        return ExerciseText::tr("Für diese Textlänge muss das Transpositions-Keyword mindestens %1 Zeichen lang sein, "
                              "sonst reichen die 25 Zeilen der Matrix nicht.")
            .arg(exercise::shortestKeyFor(settings.length));
    }
    return {};
}

} // namespace messages
