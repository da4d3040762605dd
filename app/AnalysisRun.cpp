#include "app/AnalysisRun.h"

#include "app/BatchRun.h"

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "analysis/KnownPlaintext.h"
#include "app/widgets/Messages.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Transposition.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

namespace {

bool readText(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

QString orderText(const std::vector<int> &order)
{
    QStringList columns;
    for (int c : order)
        columns << QString::number(c + 1);
    return columns.join(QLatin1Char(' '));
}

} // namespace

int runAnalysis(const AnalysisRequest &request)
{
    QString input;
    if (!readText(request.file, input))
        return refuseOnCommandLine(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(request.file));
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(input));
    if (read.refusal != analysis::InputRefusal::None)
        return refuseOnCommandLine(messages::ciphertextsRefusal(read));
    bool ok = true;
    int width = 0;
    if (!request.width.isEmpty()) {
        width = request.width.toInt(&ok);
        const std::vector<int> possible = analysis::possibleWidths(read.messages);
        if (!ok || std::find(possible.begin(), possible.end(), width) == possible.end())
            return refuseOnCommandLine(QStringLiteral("Unzulässige Schlüssellänge „%1“: die Nachrichten erlauben %2 bis 25.")
                              .arg(request.width)
                              .arg(possible.empty() ? 25 : possible.front()));
    }
    const std::uint32_t seed = request.seed.isEmpty() ? 1u : request.seed.toUInt(&ok);
    if (!ok)
        return refuseOnCommandLine(QStringLiteral("Unzulässiger Startwert „%1“.").arg(request.seed));
    const double seconds = request.seconds.toDouble(&ok);
    if (!ok || seconds <= 0)
        return refuseOnCommandLine(QStringLiteral("Unzulässige Zeit „%1“: Sekunden größer als 0.").arg(request.seconds));

    QTextStream out(stdout), err(stderr);
    analysis::Solution solution;
    if (!request.crib.isEmpty()) {
        QString cribText;
        if (!readText(request.crib, cribText))
            return refuseOnCommandLine(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(request.crib));
        const std::string crib = cleanInput(toWindows1252(cribText), read.method);
        const std::string &first = read.messages.front();
        if (crib.empty() || 2 * crib.size() > first.size())
            return refuseOnCommandLine(QStringLiteral("Der bekannte Klartext muss 1 bis %1 Zeichen haben (die erste Nachricht hat %2 Symbole).")
                              .arg(first.size() / 2)
                              .arg(first.size()));
        const std::vector<analysis::KnownSolution> known = analysis::solveKnownPlaintext(first, crib, read.method);
        for (const analysis::KnownSolution &k : known)
            if (width == 0 || k.width == width) {
                solution.width = k.width;
                solution.order = k.order;
                solution.keyword = analysis::keywordOfOrder(k.order);
                solution.square = k.square;
                solution.plaintext = analysis::decipherWith(read.messages, k.order, k.square, read.method);
                solution.found = true;
                break;
            }
    } else {
        QElapsedTimer clock;
        clock.start();
        int shown = -1;
        analysis::SolveSettings settings;
        settings.seed = seed;
        settings.width = width;
        solution = analysis::solve(read.messages, read.method, settings, [&](double share) {
            const int percent = int(share * 100);
            if (percent / 5 != shown / 5) {
                shown = percent;
                err << QStringLiteral("Fortschritt: %1 %").arg(percent) << Qt::endl;
            }
            return clock.elapsed() < qint64(seconds * 1000);
        });
    }
    if (!solution.found) {
        err << QStringLiteral("Nicht gefunden: kein Klartext liest sich als Deutsch.") << Qt::endl;
        return 1;
    }
    out << QStringLiteral("Schlüssellänge: %1\n").arg(solution.width)
        << QStringLiteral("Spaltenfolge: %1\n").arg(orderText(solution.order))
        << QStringLiteral("Transpositions-Keyword: %1\n").arg(QString::fromLatin1(solution.keyword.c_str()))
        << QStringLiteral("Quadrat: %1\n").arg(QString::fromLatin1(solution.square.c_str()))
        << QStringLiteral("Klartext: %1\n").arg(QString::fromLatin1(solution.plaintext.c_str()));
    return 0;
}
