#include "app/exercises/words/ExerciseMessages.h"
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

QString answerVerdict(const exercise::AnswerCheck &check, const exercise::Task &task)
{
    using Verdict = exercise::AnswerCheck::Verdict;
    const int place = int(check.firstWrong);
    switch (check.verdict) {
    case Verdict::Empty:
        return task.encipher ? ExerciseText::tr("Die Antwort enthält keine Symbole des Geheimtextes.")
                             : ExerciseText::tr("Die Antwort enthält keine Buchstaben des Klartextes.");
    case Verdict::Right:
        return ExerciseText::tr("Richtig!");
    case Verdict::NearlyRight:
        return ExerciseText::tr("Fast richtig: %n kleine Fehler, der erste an Stelle %1 (Leerzeichen nicht mitgezählt).",
                                nullptr, int(check.slips))
            .arg(place);
    case Verdict::Wrong:
        break;
    }
    if (place > int(check.length))
        return ExerciseText::tr("Noch nicht richtig: bis Stelle %1 stimmt alles, dann fehlt noch etwas.").arg(check.length);
    return ExerciseText::tr("Noch nicht richtig: das erste falsche Zeichen steht an Stelle %1 (Leerzeichen nicht mitgezählt).")
        .arg(place);
}

QString unknownSheetCode(const QString &code)
{
    return ExerciseText::tr("„%1“ ist kein Code von Übungsblättern. Bitte den Code so abschreiben, wie er unter der "
                            "Aufgabe steht (zwölf Zeichen, etwa 3RT4-GDYW-8SZM).")
        .arg(code);
}

QString noSuchTask(int task, int count)
{
    return ExerciseText::tr("Eine Aufgabe %1 haben diese Blätter nicht; sie haben %n Aufgaben.", nullptr, count).arg(task);
}

} // namespace messages
