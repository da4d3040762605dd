#include "app/program/AnswerRun.h"

#include "app/exercises/words/ExerciseMessages.h"
#include "app/program/CommandLine.h"
#include "app/program/JsonResult.h"
#include "app/support/FileReading.h"
#include "app/support/TextCodec.h"
#include "exercise/AnswerCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An answer is short; more than this from standard input is no answer.
constexpr qint64 MostAnswerBytes = 64 * 1024;

} // namespace

int runAnswerCheck(const QString &code, const QString &task, const QString &answer, bool json)
{
    bool ok = false;
    const int number = task.toInt(&ok);
    if (!ok)
        return refuseOnCommandLine(CommandText::tr("Bitte mit --aufgabe die Nummer der Aufgabe angeben, etwa --aufgabe 3."));
    QString text = answer;
    if (answer == QStringLiteral("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return refuseOnCommandLine(CommandText::tr("Die Standardeingabe lässt sich nicht lesen."));
        const QByteArray bytes = in.read(MostAnswerBytes + 1);
        if (bytes.size() > MostAnswerBytes)
            return refuseOnCommandLine(CommandText::tr("Die Antwort ist länger als %1.").arg(dataSize(MostAnswerBytes)));
        text = decodedFileText(bytes);
    }
    const exercise::CodedAnswer checked =
        exercise::checkCodedAnswer(code.toStdString(), number, toWindows1252(text));
    switch (checked.refusal) {
    case exercise::CodedAnswer::Refusal::UnknownCode:
        return refuseOnCommandLine(messages::unknownSheetCode(code));
    case exercise::CodedAnswer::Refusal::NoSuchTask:
        return refuseOnCommandLine(messages::noSuchTask(number, checked.count));
    case exercise::CodedAnswer::Refusal::None:
        break;
    }
    using Verdict = exercise::AnswerCheck::Verdict;
    if (checked.check.verdict == Verdict::Empty)
        return refuseOnCommandLine(messages::answerVerdict(checked.check, checked.task));
    if (json)
        jsonresult::print(jsonresult::checked(checked, number));
    else
        QTextStream(stdout) << messages::answerVerdict(checked.check, checked.task) << '\n';
    return checked.check.verdict == Verdict::Wrong ? 1 : 0;
}
