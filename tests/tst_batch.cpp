#include "PdfReading.h"
#include "exercise/Exercises.h"
#include "exercise/SheetCode.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The program without a window: exercise sheets for a class from the command line.
class tst_Batch : public QObject {
    Q_OBJECT

private slots:
    void writesTheSheets_data();
    void writesTheSheets();
    void everyPageSaysItsTask_data();
    void everyPageSaysItsTask();
    void sameSeedSameFile();
    void aTaskKeepsToItsPage_data();
    void aTaskKeepsToItsPage();
    void badOptionsWriteNothing_data();
    void badOptionsWriteNothing();
    void helpListsEveryOption();
    void analysesCiphertexts_data();
    void analysesCiphertexts();
    void inEnglish_data();
    void inEnglish();
    void checksAnswers_data();
    void checksAnswers();
    void worksWithKeys_data();
    void worksWithKeys();
    void enciphersWhatItDeciphers();
    void decipheresWhatTheAnalysisPrints();
    void judgesAReadingInEitherLanguage_data();
    void judgesAReadingInEitherLanguage();
    void theArchivesJob_data();
    void theArchivesJob();
    void resultsAsJson_data();
    void resultsAsJson();
    void anEvenWidthGivesTheSecondKey();
    void aMessageOfAnotherKeyIsSetAside();
    void aPeriodBrokenFromTheArchive();
};

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

// The program run on a desktop of the language given (German unless said otherwise), with
// settings of its own that remember no language.
Run runProgram(const QStringList &arguments, const QString &desktopLanguage = QStringLiteral("de_DE.UTF-8"),
               const QByteArray &input = {})
{
    static QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program needs no display of its own here
    env.remove(QStringLiteral("DISPLAY"));
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), desktopLanguage);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR")); // as a script run by root without a desktop session has it
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(WORKBENCH_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000 * TEST_TIME_FACTOR))
        qFatal("the program did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The creation date a PDF carries, the one thing that may differ between two runs.
const QRegularExpression &creationDate()
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    return date;
}

QByteArray dateRemoved(QByteArray bytes)
{
    return QString::fromLatin1(bytes).remove(creationDate()).toLatin1();
}

// The program's own line on standard error (Qt may add warnings of the machine around it).
QString message(const Run &run)
{
    for (const QString &line : run.err.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("adfgvx-workbench: ")))
            return line;
    return {};
}

// A file of the test's own, written whole.
QString writtenFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

void tst_Batch::writesTheSheets_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("ten of the default kind") << QStringList{"--seed", "5"} << 10
                                             << QStringList{"Verschlüsseln · ADFGVX · Startwert 5", "Lösung zu Aufgabe 10"}
                                             << QStringList{"Entschlüsseln"};
    QTest::newRow("deciphering ADFGX, medium, from Z, no solutions")
        << QStringList{"--anzahl", "2", "--art", "entschluesseln", "--verfahren", "adfgx", "--laenge", "mittel",
                       "--keylaenge", "8", "--richtung", "za", "--ohne-loesungen", "--seed", "6"}
        << 2 << QStringList{"Entschlüsseln · ADFGX", "von Z nach A", "Aufgabe 2"} << QStringList{"Lösung zu Aufgabe"};
    QTest::newRow("long texts take the shortest key that holds them")
        << QStringList{"--anzahl=1", "--laenge=lang", "--art=gemischt"} << 1 << QStringList{"Lösung zu Aufgabe 1"}
        << QStringList{"Aufgabe 2"};
}

void tst_Batch::writesTheSheets()
{
    QFETCH(QStringList, options);
    QFETCH(int, tasks);
    QFETCH(QStringList, found);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    const Run run = runProgram(QStringList{"--uebungsblaetter", path} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("Startwert")));
    QVERIFY2(run.out.startsWith(tasks == 1 ? QStringLiteral("1 Übungsblatt geschrieben") : QStringLiteral("%1 Übungsblätter geschrieben").arg(tasks)),
             qPrintable(run.out));
    QVERIFY(pdfInfo(path).contains(QStringLiteral("(A4)")));
    const bool solutions = !options.contains(QStringLiteral("--ohne-loesungen"));
    QVERIFY(pageCount(path) >= tasks * (solutions ? 2 : 1));
    const QString text = pdfText(path);
    for (const QString &t : found)
        QVERIFY2(text.contains(t), qPrintable(t));
    for (const QString &t : absent)
        QVERIFY2(!text.contains(t), qPrintable(t));
    QVERIFY(inkOnPage(path, 1) > 0.01);
}

void tst_Batch::everyPageSaysItsTask_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("key");
    QTest::newRow("kurz") << "kurz" << "5";
    QTest::newRow("mittel") << "mittel" << "8";
    QTest::newRow("lang, the longest texts under the shortest key") << "lang" << "14";
    QTest::newRow("lang under a long key") << "lang" << "24";
}

void tst_Batch::everyPageSaysItsTask()
{
    // Each task and each solution starts on a page of its own, takes at most two pages, and every
    // page says at its top which task it belongs to; a task's pages carry the name line.
    QFETCH(QString, length);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    const int tasks = 8;
    QCOMPARE(runProgram({"--uebungsblaetter", path, "--anzahl", QString::number(tasks), "--laenge", length, "--keylaenge", key,
                         "--art", "gemischt", "--seed", "11"})
                 .exitCode,
             0);
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    pages.removeAll(QString());
    QCOMPARE(pages.size(), pageCount(path));
    // The teacher's page comes first, with the seed; a task page has the code and never the seed.
    const QString teacher = pages.takeFirst();
    QVERIFY2(teacher.trimmed().startsWith(QStringLiteral("Für die Lehrkraft")) && teacher.contains(QStringLiteral("Startwert")),
             qPrintable(teacher.left(200)));
    static const QRegularExpression code(QStringLiteral("Code der Aufgabenblätter:\\s*([0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4})"));
    const QString setCode = code.match(teacher).captured(1);
    QVERIFY2(!setCode.isEmpty(), qPrintable(teacher));
    static const QRegularExpression top(QStringLiteral("^(Lösung zu )?Aufgabe (\\d+)( \\(Fortsetzung\\))?"));
    QMap<QString, int> pagesOf;
    QString last;
    for (const QString &page : pages) {
        const QRegularExpressionMatch m = top.match(page.trimmed());
        QVERIFY2(m.hasMatch(), qPrintable(page.left(80)));
        const QString task = m.captured(1) + m.captured(2);
        // A continuation only follows its own task's page; a new task starts on a page of its own.
        QCOMPARE(!m.captured(3).isEmpty(), task == last);
        if (m.captured(1).isEmpty()) {
            QVERIFY2(page.contains(QStringLiteral("Name: ")), qPrintable(page.left(80)));
            QVERIFY2(!page.contains(QStringLiteral("Startwert")), qPrintable(page.left(200)));
            QVERIFY2(!m.captured(3).isEmpty() || page.contains(setCode), qPrintable(page.left(200)));
        }
        ++pagesOf[task];
        last = task;
    }
    QCOMPARE(pagesOf.size(), 2 * tasks);
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it)
        QVERIFY2(it.value() <= 2, qPrintable(QStringLiteral("%1: %2 pages").arg(it.key()).arg(it.value())));
}

void tst_Batch::sameSeedSameFile()
{
    QTemporaryDir dir;
    const QStringList options{"--anzahl", "4", "--art", "gemischt", "--seed", "1918"};
    QCOMPARE(runProgram(QStringList{"--uebungsblaetter", dir.filePath("a.pdf")} + options).exitCode, 0);
    // Made again until the file carries another creation time, so that the date is the one
    // difference left to take out: however fast or slow the machine, the second turns.
    const auto creation = [&](const char *name) { return creationDate().match(QString::fromLatin1(contents(dir.filePath(name)))).captured(); };
    do
        QCOMPARE(runProgram(QStringList{"--uebungsblaetter", dir.filePath("b.pdf")} + options).exitCode, 0);
    while (creation("b.pdf") == creation("a.pdf"));
    QVERIFY(!creation("a.pdf").isEmpty());
    QCOMPARE(dateRemoved(contents(dir.filePath("a.pdf"))), dateRemoved(contents(dir.filePath("b.pdf"))));
    QCOMPARE(runProgram(QStringList{"--uebungsblaetter", dir.filePath("c.pdf"), "--seed", "1919"} + options.mid(0, 4)).exitCode, 0);
    QVERIFY(pdfText(dir.filePath("a.pdf")) != pdfText(dir.filePath("c.pdf")));
}

void tst_Batch::aTaskKeepsToItsPage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages"); // at most, the teacher's page among them
    // Ten tasks: a short or medium task and its answer's lines on one page each, the square beside
    // the board where the width takes both; a long one on two.
    QTest::newRow("kurz") << QStringList{"--laenge", "kurz"} << 11;
    QTest::newRow("mittel") << QStringList{"--laenge", "mittel"} << 11;
    QTest::newRow("mittel, 8 columns") << QStringList{"--laenge", "mittel", "--keylaenge", "8"} << 11;
    QTest::newRow("mittel, 25 columns: the square over the board") << QStringList{"--laenge", "mittel", "--keylaenge", "25"} << 11;
    QTest::newRow("mittel, deciphering, ADFGX") << QStringList{"--laenge", "mittel", "--art", "entschluesseln", "--verfahren", "adfgx"}
                                                << 11;
    QTest::newRow("lang") << QStringList{"--laenge", "lang"} << 21;
}

void tst_Batch::aTaskKeepsToItsPage()
{
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    const Run run = runProgram(QStringList{"--uebungsblaetter", path, "--anzahl", "10", "--ohne-loesungen", "--seed", "3"} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(pageCount(path) <= pages, qPrintable(QString::number(pageCount(path))));
    // Every task on a page of its own still says which it is, at its head.
    const QString text = pdfText(path);
    for (int task = 1; task <= 10; ++task)
        QVERIFY(text.contains(QStringLiteral("Aufgabe %1").arg(task)));
}

void tst_Batch::badOptionsWriteNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"--farbe", "rot"} << "Unbekannte Option „--farbe“.";
    QTest::newRow("a value missing") << QStringList{"--anzahl"} << "„--anzahl“";
    QTest::newRow("no sheet") << QStringList{"--anzahl", "0"} << "--anzahl";
    QTest::newRow("41 sheets") << QStringList{"--anzahl", "41"} << "--anzahl";
    QTest::newRow("a word for a number") << QStringList{"--anzahl", "zehn"} << "zehn";
    QTest::newRow("unknown kind") << QStringList{"--art", "raten"} << "raten";
    QTest::newRow("unknown method") << QStringList{"--verfahren", "ADFGVY"} << "ADFGVY";
    QTest::newRow("unknown direction") << QStringList{"--richtung", "oben"} << "oben";
    QTest::newRow("unknown length") << QStringList{"--laenge", "riesig"} << "riesig";
    QTest::newRow("key of 2") << QStringList{"--keylaenge", "2"} << "--schluessellaenge";
    QTest::newRow("key of 26") << QStringList{"--schluessellaenge", "26"} << "--schluessellaenge";
    QTest::newRow("a crib for sheets") << QStringList{"--klartext", "crib.txt"} << "Die Option --klartext gehört nicht zu --uebungsblaetter.";
    QTest::newRow("a time for sheets") << QStringList{"--zeit", "5"} << "Die Option --zeit gehört nicht zu --uebungsblaetter.";
    QTest::newRow("key too short for long texts") << QStringList{"--laenge", "lang", "--keylaenge", "13"} << "mindestens 14";
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << "--seed";
    QTest::newRow("seed of ten digits") << QStringList{"--seed", "1000000000"} << "999999999";
    QTest::newRow("a stray argument") << QStringList{"klasse7"} << "klasse7";
}

void tst_Batch::badOptionsWriteNothing()
{
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pdf"));
    const Run run = runProgram(QStringList{"--uebungsblaetter", path} + options);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(message(run).contains(named), qPrintable(run.err));
    QVERIFY(!QFile::exists(path));
    QVERIFY(run.out.isEmpty());

    // A file that was there stays as it was.
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("Hausaufgaben");
    existing.close();
    QCOMPARE(runProgram(QStringList{"--uebungsblaetter", path} + options).exitCode, 2);
    QCOMPARE(contents(path), QByteArray("Hausaufgaben"));
}

void tst_Batch::helpListsEveryOption()
{
    // The program's help names every job and, for the form without one, the option of each job
    // with the options that belong to it; each job's help lists its own, the other language's
    // name beside each; every line fits a terminal of 80 columns, in both languages.
    const Run run = runProgram({"--help"});
    QCOMPARE(run.exitCode, 0);
    for (const char *named : {"verschluesseln (encipher)", "entschluesseln (decipher)", "reparieren (repair)",
                              "analysieren (analyze)", "uebungsblaetter (worksheets)", "pruefen (check)", "archiv (archive)",
                              "--uebungsblaetter DATEI.pdf", "--analyse DATEI", "--pruefen CODE", "--ohne-loesungen", "--klartext",
                              "--help", "--version"})
        QVERIFY2(run.out.contains(QLatin1String(named)), named);
    const QList<std::pair<QStringList, QStringList>> jobHelps{
        {{"uebungsblaetter", "--help"}, {"--anzahl <n>", "--schluessellaenge <n>", "Auch --key-length.", "Exit-Status:"}},
        {{"analysieren", "--help"}, {"--klartext <datei>", "--zeit <sekunden>", "--leise", "Beispiel:"}},
        {{"pruefen", "--help"}, {"Aufruf: adfgvx-workbench pruefen [Optionen] CODE", "--aufgabe <n>", "--antwort <text>"}},
        {{"archiv", "--help"}, {"--liste-2017", "--sortieren <nach>", "--call-sign."}},
        {{"verschluesseln", "-h"}, {"--quadrat <felder>", "Auch --square.", "\\\n      --quadrat NACHTIGALL"}}};
    for (const auto &[arguments, shown] : jobHelps) {
        const Run help = runProgram(arguments);
        QCOMPARE(help.exitCode, 0);
        for (const QString &s : shown)
            QVERIFY2(help.out.contains(s), qPrintable(arguments.front() + QStringLiteral(": ") + s));
    }
    for (const QString &desktop : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("en_GB.UTF-8")})
        for (const QStringList &arguments : {QStringList{"--help"}, QStringList{"entschluesseln", "--help"},
                                             QStringList{"uebungsblaetter", "--help"}, QStringList{"archiv", "--help"}}) {
            const Run help = runProgram(arguments, desktop);
            for (const QString &line : help.out.split(QLatin1Char('\n')))
                QVERIFY2(line.size() <= 80, qPrintable(line));
        }
    const Run missing = runProgram({"--anzahl", "3"});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(message(missing).contains(QStringLiteral("--uebungsblaetter")));
    // An option of the analysis alone names the analysis, not the sheets.
    const Run cribAlone = runProgram({"--klartext", "crib.txt"});
    QCOMPARE(cribAlone.exitCode, 2);
    QCOMPARE(message(cribAlone), QStringLiteral("adfgvx-workbench: Die Option --klartext gilt nur mit --analyse."));
    // A path that cannot be written says why, in German and nothing else.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.pdf")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gesperrt")));
    QFile::setPermissions(dir.filePath(QStringLiteral("gesperrt")), QFile::ReadOwner | QFile::ExeOwner);
    const bool root = QFileInfo(dir.filePath(QStringLiteral("gesperrt"))).isWritable(); // root may write anywhere
    const QList<std::pair<QString, QString>> unwritable{
        {QStringLiteral("/kein/ordner/klasse.pdf"), QStringLiteral("Den Ordner „/kein/ordner“ gibt es nicht.")},
        {dir.filePath(QStringLiteral("ordner.pdf")), QStringLiteral("ist ein Ordner.")},
        {dir.filePath(QStringLiteral("gesperrt/klasse.pdf")), QStringLiteral("Keine Berechtigung")}};
    for (const auto &[path, why] : unwritable) {
        if (root && why.startsWith(QStringLiteral("Keine")))
            continue;
        const Run run = runProgram({"--uebungsblaetter", path});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("nicht geschrieben werden: ")) && run.err.contains(why), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("QPainter")), qPrintable(run.err));
    }
}

void tst_Batch::analysesCiphertexts_data()
{
    const QString fixtures = QStringLiteral(FIXTURES "/");
    const QString three = fixtures + QStringLiteral("three-messages-18-columns.txt");
    const QString crib = fixtures + QStringLiteral("three-messages-crib.txt");
    // Files as they come from elsewhere, written for the test.
    static QTemporaryDir made;
    const auto written = [](const QString &name, const QByteArray &bytes) { return writtenFile(made.filePath(name), bytes); };
    QByteArray original = contents(three);
    const QString text = QString::fromUtf8(original);
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QString inUtf16 = written(QStringLiteral("utf16.txt"), utf16(text));
    const QString invisible = written(QStringLiteral("invisible.txt"), QString(text).insert(7, QChar(0x200B)).insert(3, QChar(0xFEFF)).toUtf8());
    const QString snowman = written(QStringLiteral("snowman.txt"), QString(text).insert(7, QChar(0x2603)).toUtf8());
    const QString wrongCrib = written(QStringLiteral("wrong-crib.txt"), "DIESERTEXTSTEHTNICHTINDERNACHRICHTUNDPASSTDAHERZUKEINERFOLGEAMENDE");
    const auto shortCrib = [&](int letters) { return written(QStringLiteral("crib-%1.txt").arg(letters), contents(crib).left(letters)); };
    // A pipe no one writes to: opening it to read would wait for good.
    const QString pipe = made.filePath(QStringLiteral("fifo.txt"));
    if (!QFileInfo::exists(pipe) && mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        qFatal("cannot make a pipe");
    const QString tooLarge = written(QStringLiteral("riesig.txt"), QByteArray(16 * 1024 * 1024 + 1, 'A'));

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");  // on standard error
    QTest::addColumn<QString>("shown"); // on standard output; empty: nothing there
    QTest::newRow("known plaintext") << QStringList{"--analyse", three, "--klartext", crib} << 0 << ""
                                     << "Klartext der Nachricht 1: MUNITIONDRINGENDERBETENANGRIFF";
    QTest::newRow("a crib that fits one order proves it and the cells it reaches")
        << QStringList{"--analyse", three, "--klartext", crib} << 0 << ""
        << "19 Zellen aus dem bekannten Klartext, 17 geschätzt\nBewiesen: die Spaltenfolge";
    QTest::newRow("a crib that fits two orders says so")
        << QStringList{"--analyse", three, "--klartext", shortCrib(25), "--laenge", "18"} << 0 << ""
        << "Der bekannte Klartext passt zu 2 Spaltenfolgen; gezeigt ist die beste";
    QTest::newRow("the length given, the rest searched")
        << QStringList{"--analyse", three, "--laenge", "18", "--seed", "2"} << 0 << "Schritt: Spaltenfolge suchen, k = 18"
        << "NACHSCHUBKOMMTMORGENFRUEH";
    QTest::newRow("every step said") << QStringList{"--analyse", three, "--seed", "2"} << 0 << "Schritt: Schlüssellängen prüfen"
                                     << "Schlüssellänge: 18";
    QTest::newRow("UTF-16 with a byte-order mark") << QStringList{"--analyse", inUtf16, "--klartext", crib} << 0 << ""
                                                   << "Klartext der Nachricht 1: MUNITIONDRINGENDERBETENANGRIFF";
    QTest::newRow("invisible characters are blanks") << QStringList{"--analyse", invisible, "--klartext", crib} << 0 << ""
                                                     << "Klartext der Nachricht 1: MUNITIONDRINGENDERBETENANGRIFF";
    QTest::newRow("no time to find it") << QStringList{"--analyse", three, "--zeit", "0.05"} << 1
                                        << "Zeit abgelaufen nach 0,05 s" << "";
    QTest::newRow("a crib that is not in the message")
        << QStringList{"--analyse", three, "--klartext", wrongCrib} << 1 << "Nicht gefunden" << "";
    QTest::newRow("a crib of 2 letters") << QStringList{"--analyse", three, "--klartext", shortCrib(2)} << 2 << "mindestens 25" << "";
    QTest::newRow("a crib of 16 letters") << QStringList{"--analyse", three, "--klartext", shortCrib(16)} << 2 << "mindestens 25" << "";
    QTest::newRow("a crib of 16 letters under 18 columns")
        << QStringList{"--analyse", three, "--laenge", "18", "--klartext", shortCrib(16)} << 2 << "mindestens 18" << "";
    QTest::newRow("a foreign letter") << QStringList{"--analyse", fixtures + "foreign-letter.txt"} << 2 << "Nachricht 1, Stelle 15" << "";
    QTest::newRow("a character named as typed") << QStringList{"--analyse", snowman} << 2 << "„☃“" << "";
    QTest::newRow("a width over 25") << QStringList{"--analyse", three, "--laenge", "26"} << 2
                                     << "Unzulässige Schlüssellänge „26“: die Nachrichten erlauben 1 bis 25." << "";
    QTest::newRow("no such file") << QStringList{"--analyse", fixtures + "fehlt.txt"} << 2 << "gibt es nicht" << "";
    QTest::newRow("a named pipe") << QStringList{"--analyse", pipe} << 2 << "keine gewöhnliche Datei" << "";
    QTest::newRow("a device without end") << QStringList{"--analyse", "/dev/zero"} << 2 << "keine gewöhnliche Datei" << "";
    QTest::newRow("a crib from a pipe") << QStringList{"--analyse", three, "--klartext", pipe} << 2 << "fifo.txt" << "";
    QTest::newRow("a byte over the limit")
        << QStringList{"--analyse", tooLarge} << 2 << "Die Datei ist mit 16777217 Bytes zu groß (höchstens 16777216 Bytes)." << "";
    QTest::newRow("the key length by its name") << QStringList{"--analyse", three, "--schluessellaenge", "18", "--seed", "2"} << 0
                                                << "Schritt: Spaltenfolge suchen, k = 18" << "Schlüssellänge: 18";
    QTest::newRow("a count for sheets") << QStringList{"--analyse", three, "--anzahl", "5"} << 2
                                        << "Die Option --anzahl gehört nicht zu --analyse." << "";
    QTest::newRow("sheets without solutions")
        << QStringList{"--analyse", three, "--ohne-loesungen"} << 2 << "Die Option --ohne-loesungen gehört nicht zu --analyse." << "";
    QTest::newRow("the key length twice") << QStringList{"--analyse", three, "--laenge", "18", "--schluessellaenge", "18"} << 2
                                          << "nur einmal" << "";
    QTest::newRow("both tasks at once") << QStringList{"--analyse", three, "--uebungsblaetter", "x.pdf"} << 2 << "gehen nicht zusammen" << "";
}

void tst_Batch::analysesCiphertexts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, shown);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    if (shown.isEmpty())
        QVERIFY2(run.out.isEmpty() || exitCode == 1, qPrintable(run.out));
    else
        QVERIFY2(run.out.contains(shown), qPrintable(run.out + run.err));
    if (exitCode == 0) {
        QVERIFY(run.out.contains(QStringLiteral("Schlüssellänge: 18")));
        QVERIFY(run.out.contains(QStringLiteral("Transpositions-Keyword: ")));
        QVERIFY(!run.out.contains(QStringLiteral("Bester Versuch")));
    }
    if (exitCode == 1 && !run.out.isEmpty()) // a best attempt is said to be one
        QVERIFY(run.out.startsWith(QStringLiteral("Bester Versuch (nicht gefunden")));
    if (exitCode == 2)
        QVERIFY(run.out.isEmpty());
}

void tst_Batch::inEnglish_data()
{
    const QString english = QStringLiteral(FIXTURES "/english-three-messages-13-columns.txt");
    const QString crib = QStringLiteral(FIXTURES "/english-crib.txt");
    QTest::addColumn<QStringList>("arguments"); // "SHEETS" stands for a PDF file of the test's own
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");  // on standard output and error
    QTest::addColumn<QStringList>("onPaper"); // in the PDF
    QTest::addColumn<QStringList>("notOnPaper");
    const QStringList englishOptions{"--worksheets", "SHEETS", "--count", "2", "--kind", "decipher", "--method", "adfgx",
                                     "--length", "medium", "--key-length", "8", "--direction", "za", "--without-solutions",
                                     "--seed", "6"};
    QTest::newRow("English names and values, German desktop")
        << englishOptions << "de_DE.UTF-8" << 0 << QStringList{"2 Übungsblätter geschrieben"}
        << QStringList{"Entschlüsseln · ADFGX · Code ", "von Z nach A", "Aufgabe 2"} << QStringList{"Lösung zu Aufgabe", "Task"};
    QTest::newRow("English sheets asked for") << englishOptions + QStringList{"--language", "en"} << "de_DE.UTF-8" << 0
                                              << QStringList{"2 exercise sheets written"}
                                              << QStringList{"Decipher · ADFGX · code ", "from Z to A", "Task 2", "Date:", "For the teacher"}
                                              << QStringList{"Solution", "Aufgabe", "Datum"};
    QTest::newRow("German names on an English desktop")
        << QStringList{"--uebungsblaetter", "SHEETS", "--anzahl", "1", "--art", "verschluesseln", "--seed", "7"} << "en_GB.UTF-8" << 0
        << QStringList{"1 exercise sheet written"} << QStringList{"Encipher · ADFGVX · seed 7", "Solution to task 1"}
        << QStringList{"Aufgabe"};
    QTest::newRow("a bad value, said in English")
        << QStringList{"--worksheets", "SHEETS", "--kind", "translate"} << "en_US.UTF-8" << 2
        << QStringList{"Invalid value “translate” for --kind. Allowed: encipher, decipher, mixed."} << QStringList{} << QStringList{};
    QTest::newRow("an unknown option, said in English")
        << QStringList{"--worksheets", "SHEETS", "--colour", "red"} << "en_US.UTF-8" << 2
        << QStringList{"Unknown option “--colour”."} << QStringList{} << QStringList{};
    QTest::newRow("a bad language") << QStringList{"--worksheets", "SHEETS", "--sprache", "fr"} << "de_DE.UTF-8" << 2
                                    << QStringList{"Unzulässiger Wert „fr“ für --sprache. Erlaubt: de, en."} << QStringList{}
                                    << QStringList{};
    QTest::newRow("help in English") << QStringList{"--help"} << "en_US.UTF-8" << 0
                                     << QStringList{"worksheets (uebungsblaetter)", "--worksheets", "--without-solutions",
                                                    "--analyze", "--crib", "--time", "--language", "Writes exercise sheets"}
                                     << QStringList{} << QStringList{};
    QTest::newRow("an English ciphertext, its language found")
        << QStringList{"--analyze", english, "--key-length", "13"} << "de_DE.UTF-8" << 0
        << QStringList{"Sprache: Englisch", "Klartext der Nachricht 1: AMMUNITIONURGENTLYREQUIRED"} << QStringList{} << QStringList{};
    QTest::newRow("an English ciphertext on an English desktop")
        << QStringList{"--analyze", english, "--language", "en", "--crib", crib} << "en_US.UTF-8" << 0
        << QStringList{"Language: English", "Plaintext of message 1: AMMUNITIONURGENTLYREQUIRED", "Key length: 13"} << QStringList{}
        << QStringList{};
    QTest::newRow("an English ciphertext read as German only")
        << QStringList{"--analyze", english, "--length", "13", "--sprache", "de", "--zeit", QString::number(20 * TEST_TIME_FACTOR)}
        << "de_DE.UTF-8" << 1
        << QStringList{"Bester Versuch (nicht gefunden, liest sich nicht als Deutsch)"} << QStringList{} << QStringList{};
}

void tst_Batch::inEnglish()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QFETCH(QStringList, onPaper);
    QFETCH(QStringList, notOnPaper);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    arguments.replaceInStrings(QStringLiteral("SHEETS"), path);
    const Run run = runProgram(arguments, desktop);
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &s : said)
        QVERIFY2(run.out.contains(s) || run.err.contains(s), qPrintable(s + QStringLiteral(" in: ") + run.out + run.err));
    if (onPaper.isEmpty() && exitCode == 2)
        QVERIFY(!QFile::exists(path));
    if (onPaper.isEmpty())
        return;
    const QString text = pdfText(path);
    for (const QString &t : onPaper)
        QVERIFY2(text.contains(t), qPrintable(t));
    for (const QString &t : notOnPaper)
        QVERIFY2(!text.contains(t), qPrintable(t));
}

QTEST_GUILESS_MAIN(tst_Batch)
void tst_Batch::aMessageOfAnotherKeyIsSetAside()
{
    // Four messages, the third under other keys: it is named on standard error, the plaintexts
    // keep the numbers of the messages as they stand in the file, and the JSON says which is missing.
    const QString file = QStringLiteral(FIXTURES "/day-with-another-key.txt");
    const QStringList analyse{"analysieren", file, "--schluessellaenge", "13"};
    const Run text = runProgram(analyse);
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.err.contains(QStringLiteral("Nachricht 3 gehört wohl nicht dazu")), qPrintable(text.err));
    QVERIFY2(text.out.contains(QStringLiteral("Klartext der Nachricht 4: VORPOSTENMELDEN")), qPrintable(text.out));
    QVERIFY(!text.out.contains(QStringLiteral("Klartext der Nachricht 3")));
    const Run json = runProgram(analyse + QStringList{"--json", "--leise"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY(json.err.isEmpty());
    const QJsonObject result = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(result.value(QStringLiteral("messages")).toArray().size(), 3);
    QCOMPARE(result.value(QStringLiteral("leftOut")).toArray(),
             (QJsonArray{QJsonObject{{QStringLiteral("message"), 3}, {QStringLiteral("why"), QStringLiteral("notBelonging")}}}));
}

void tst_Batch::aPeriodBrokenFromTheArchive()
{
    // The period goes to the analysis as a file of ciphertexts would: its time limit ends the
    // search (here before anything is found, whatever the machine), quiet keeps the progress back.
    const Run run = runProgram({"archiv", "--schluessel", "Nov19-21", "--brechen", "--zeit", "0.001", "--leise"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Zeit abgelaufen nach 0,001 s")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("Fortschritt")));
}

#include "tst_batch.moc"

void tst_Batch::checksAnswers_data()
{
    exercise::Settings settings;
    settings.kind = exercise::Kind::Mixed;
    settings.count = 4;
    settings.seed = 1918;
    const QString code = QString::fromStdString(exercise::sheetCode(settings));
    const std::vector<exercise::Task> tasks = exercise::makeTasks(settings);
    const QString ciphertext = QString::fromLatin1(tasks[0].ciphertext.c_str()); // task 1 enciphers
    const QString plaintext = QString::fromLatin1(tasks[1].plaintext.c_str());   // task 2 deciphers
    QString slipped = ciphertext;
    slipped[3] = slipped[3] == QLatin1Char('A') ? QLatin1Char('D') : QLatin1Char('A');
    QString wrong = slipped;
    for (int i : {7, 11})
        wrong[i] = wrong[i] == QLatin1Char('A') ? QLatin1Char('D') : QLatin1Char('A');
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("the ciphertext, right") << QStringList{"--pruefen", code, "--aufgabe", "1", "--antwort", ciphertext}
                                           << "de_DE.UTF-8" << 0 << "Richtig!";
    QTest::newRow("the plaintext as written, small code")
        << QStringList{"--pruefen", code.toLower(), "--aufgabe", "2", "--antwort", plaintext} << "de_DE.UTF-8" << 0 << "Richtig!";
    QTest::newRow("one slip") << QStringList{"--pruefen", code, "--aufgabe", "1", "--antwort", slipped} << "de_DE.UTF-8" << 0
                              << "Fast richtig: ein kleiner Fehler an Stelle 4";
    QTest::newRow("three slips") << QStringList{"--pruefen", code, "--aufgabe", "1", "--antwort", wrong} << "de_DE.UTF-8" << 1
                                 << "Noch nicht richtig: das erste falsche Zeichen steht an Stelle 4";
    QTest::newRow("in English") << QStringList{"--check", code, "--task", "1", "--answer", slipped} << "en_GB.UTF-8" << 0
                                << "Nearly right: 1 small slip, the first at position 4";
    QTest::newRow("a code mistyped") << QStringList{"--pruefen", QString(code).replace(0, 1, code[0] == QLatin1Char('Z') ? "Y" : "Z"),
                                                    "--aufgabe", "1", "--antwort", ciphertext}
                                     << "de_DE.UTF-8" << 2 << "ist kein Code von Übungsblättern";
    QTest::newRow("a task the set has not") << QStringList{"--pruefen", code, "--aufgabe", "5", "--antwort", ciphertext}
                                            << "de_DE.UTF-8" << 2 << "Eine Aufgabe 5 haben diese Blätter nicht; sie haben 4 Aufgaben.";
    QTest::newRow("no answer") << QStringList{"--pruefen", code, "--aufgabe", "1", "--antwort", " "} << "de_DE.UTF-8" << 2
                               << "keine Symbole";
    QTest::newRow("an option of the sheets") << QStringList{"--pruefen", code, "--aufgabe", "1", "--antwort", ciphertext, "--seed", "3"}
                                             << "de_DE.UTF-8" << 2 << "Die Option --seed gehört nicht zu --pruefen.";
}

void tst_Batch::checksAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const Run run = runProgram(arguments, desktop);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((exitCode == 2 ? run.err : run.out).contains(said), qPrintable(run.out + run.err));
    // The solution is never shown, not even in part.
    const QString solution = arguments.at(arguments.indexOf(QRegularExpression(QStringLiteral("--(antwort|answer)"))) + 1);
    if (solution.size() > 10)
        QVERIFY(!run.out.contains(solution.mid(5)) && !run.err.contains(solution.mid(5)));
}

namespace {

// Two messages of November 1918 as transcribed, with the keys of their days (see the archive).
const char *const p217 = "DXXXG GVXAX ADXVD GDAAA DGXAG AVDGV FAFAA DFFFG XFVXD DVDVF GFVVV AADXG AAVAV AAXDG VADDD DVADG "
                         "FAGVV GVVGD AVXFF DAADV FFAXG VDVDD AGDVF XAAVA ADDAF FDFAA GXVAA GAFXD ADFFX AVDAA DADXX AADVA "
                         "XVVAD FDVAA";
const char *const p217Square = "TRUPE4 N?SC2H ?I???G 6A?D?F ???KL? O?WX?Z";
const char *const p217Ranks = "16 13 17 11 12 3 9 19 4 14 15 2 7 8 5 1 18 10 6";
const char *const p100 = "VDDAD AADFG VVVAV GDAFV VAFGV DDVXF DFGGA AGXAA GGVAD XGAXV XAXGA XAGAX DDGDG VFFAX GDFGF DVGFA "
                         "ADVVG VXGDV GGDDA DAVAG FXDFV ADVDG FGDDF GDAVG AA";
const char *const p170 = "AAGVG VVDAG GAGAV AGGAA VAXGV AAAXF AAXAF AGVGV VVVVG DADAF GDVGV GVGAD XAGAA GXGGA GVFVG XGXAG "
                         "GGAFA XGFXX AGXVG VFDVX VDFGX V";
const char *const nov1Square = "UILOF9RCZVSX02G7QTD8WNB5JMHEKPY41A36";
const char *const nov1Ranks = "3 16 4 15 7 12 18 6 17 8 19 1 13 10 2 14 11 9 5";

} // namespace

void tst_Batch::worksWithKeys_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the message's file
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QStringList p217Keys{"--quadrat", p217Square, "--spaltenfolge", p217Ranks};
    const QStringList nov1Keys{"--quadrat", nov1Square, "--spaltenfolge", nov1Ranks};
    QTest::newRow("a message that reads as it came") << QStringList{"--entschluesseln", "@"} + p217Keys << QByteArray(p217) << 0
                                                     << "EINENGLISCHERKREUZEREINLIEGXSEWASTOPOL" << "";
    QTest::newRow("from standard input, in English") << QStringList{"--decipher", "-", "--square", p217Square, "--columns", p217Ranks}
                                                     << QByteArray(p217) << 0 << "EINENGLISCHERKREUZER" << "";
    QTest::newRow("two messages, one of another key") << QStringList{"--entschluesseln", "@"} + p217Keys
                                                      << QByteArray(p217) + "\n\n" + QByteArray(p100) << 1
                                                      << "EINENGLISCHERKREUZER" << "Nachricht 2 liest sich nicht";
    QTest::newRow("a message the radio damaged") << QStringList{"--entschluesseln", "@"} + nov1Keys << QByteArray(p100) << 1 << ""
                                                 << "liest sich nicht als Deutsch";
    QTest::newRow("its repair") << QStringList{"--reparieren", "@"} + nov1Keys << QByteArray(p100) << 0
                                << "2 Symbole fehlen vor Symbol" << "";
    QTest::newRow("an unsolved message under another day's key") << QStringList{"--reparieren", "@"} + nov1Keys << QByteArray(p170)
                                                                 << 1 << "" << "Keine Reparatur ergibt einen Text";
    QTest::newRow("a rank twice") << QStringList{"--entschluesseln", "@", "--quadrat", nov1Square, "--spaltenfolge", "1 2 2"}
                                  << QByteArray(p100) << 2 << "" << "Die Rangzahl 2 kommt zweimal vor";
    QTest::newRow("a square a cell short") << QStringList{"--entschluesseln", "@", "--quadrat", "ABC?EFGHIJKLMNOPQRSTUVWXYZ01234567",
                                                          "--spaltenfolge", nov1Ranks}
                                           << QByteArray(p100) << 2 << "" << "Das Quadrat hat 34 Felder, es braucht 36";
    QTest::newRow("the transposition given twice")
        << QStringList{"--entschluesseln", "@", "--quadrat", nov1Square, "--spaltenfolge", "2 1", "--keyword", "AB"}
        << QByteArray(p100) << 2 << "" << "Bitte genau eines von --spaltenfolge und --keyword angeben, nicht beide.";
    QTest::newRow("no transposition") << QStringList{"--entschluesseln", "@", "--quadrat", nov1Square} << QByteArray(p100) << 2
                                      << "" << "Die Transposition fehlt: --spaltenfolge";
    QTest::newRow("an empty file") << QStringList{"--entschluesseln", "@"} + nov1Keys << QByteArray("\n \n") << 2 << ""
                                   << "enthält keinen Geheimtext.";
    QTest::newRow("as a subcommand, the same") << QStringList{"entschluesseln", "@"} + nov1Keys << QByteArray(p100) << 1 << ""
                                               << "liest sich nicht als Deutsch";
    QTest::newRow("as a subcommand in English, quiet")
        << QStringList{"decipher", "-", "--square", p217Square, "--columns", p217Ranks, "--quiet"} << QByteArray(p217) << 0
        << "EINENGLISCHERKREUZER" << "";
    QTest::newRow("a subcommand's option of another job") << QStringList{"entschluesseln", "@", "--anzahl", "3"} + nov1Keys
                                                          << QByteArray(p100) << 2 << "" << "Unbekannte Option „--anzahl“.";
    QTest::newRow("a subcommand without its file") << QStringList{"reparieren"} + nov1Keys << QByteArray() << 2 << ""
                                                   << "DATEI fehlt: adfgvx-workbench reparieren DATEI.";
    QTest::newRow("a character no symbol") << QStringList{"--entschluesseln", "@"} + nov1Keys << QByteArray("ADFGQ") << 2 << ""
                                           << "An Stelle 5 steht „Q“";
    QTest::newRow("an option of another job") << QStringList{"--entschluesseln", "@", "--anzahl", "3"} + nov1Keys
                                              << QByteArray(p100) << 2 << "" << "Die Option --anzahl gehört nicht zu --entschluesseln.";
}

void tst_Batch::worksWithKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("funkspruch.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(message);
    file.close();
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^@$")), path);
    const Run run = runProgram(arguments, QStringLiteral("de_DE.UTF-8"), message);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out + run.err));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    if (exitCode == 2)
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

void tst_Batch::enciphersWhatItDeciphers()
{
    QTemporaryDir dir;
    const QString plain = writtenFile(dir.filePath(QStringLiteral("klartext.txt")), "Feindliche Division im Marsch auf Belgrad, 2 Uhr.");
    const QStringList keys{"--quadrat", nov1Square, "--spaltenfolge", nov1Ranks};
    const Run enciphered = runProgram(QStringList{"--verschluesseln", plain} + keys);
    QCOMPARE(enciphered.exitCode, 0);
    QCOMPARE(enciphered.err, QString()); // nothing but the program's own messages, and here none
    QVERIFY2(QRegularExpression(QStringLiteral("^([ADFGVX]{5} )+[ADFGVX]{1,5}\n$")).match(enciphered.out).hasMatch(),
             qPrintable(enciphered.out));
    const QString cipher = writtenFile(dir.filePath(QStringLiteral("geheim.txt")), enciphered.out.toLatin1());
    const Run deciphered = runProgram(QStringList{"--entschluesseln", cipher} + keys);
    QCOMPARE(deciphered.out.trimmed(), QStringLiteral("FEINDLICHEDIVISIONIMMARSCHAUFBELGRAD2UHR"));
    // A keyword square and a keyword transposition, as the workbench makes them.
    const Run byKeywords = runProgram({"--verschluesseln", plain, "--quadrat", "SCHWARZWALD", "--keyword", "NACHTIGALL"});
    QCOMPARE(byKeywords.exitCode, 0);
    QVERIFY(byKeywords.out != enciphered.out);
}

void tst_Batch::decipheresWhatTheAnalysisPrints()
{
    const QString fixtures = QStringLiteral(FIXTURES "/");
    const QString three = fixtures + QStringLiteral("three-messages-18-columns.txt");
    const Run analysed = runProgram({"--analyse", three, "--klartext", fixtures + QStringLiteral("three-messages-crib.txt")});
    QCOMPARE(analysed.exitCode, 0);
    const auto line = [&](const QString &label) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^%1: (.*)$").arg(label), QRegularExpression::MultilineOption)
                                              .match(analysed.out);
        if (!m.hasMatch())
            qFatal("no line %s in %s", qPrintable(label), qPrintable(analysed.out));
        return m.captured(1);
    };
    // The order as printed, pasted back: the same plaintexts, and they read.
    const Run deciphered = runProgram({"--entschluesseln", three, "--quadrat", line(QStringLiteral("Quadrat")),
                                       "--spaltenfolge", line(QStringLiteral("Spaltenfolge"))});
    QCOMPARE(deciphered.exitCode, 0);
    QCOMPARE(deciphered.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{line(QStringLiteral("Klartext der Nachricht 1")), line(QStringLiteral("Klartext der Nachricht 2")),
                          line(QStringLiteral("Klartext der Nachricht 3"))}));
}

void tst_Batch::judgesAReadingInEitherLanguage_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("none asked: either") << QStringList{} << 0 << "";
    QTest::newRow("English asked") << QStringList{"--sprache", "en"} << 0 << "";
    QTest::newRow("German asked") << QStringList{"--sprache", "de"} << 1 << "liest sich nicht als Deutsch";
}

void tst_Batch::judgesAReadingInEitherLanguage()
{
    QFETCH(QStringList, language);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QTemporaryDir dir;
    // A new user's letter that reads as English and not as German.
    const QString plain = writtenFile(dir.filePath(QStringLiteral("letter.txt")),
                                      "Hello, my name is Peter and I would like to know how this works. Thank you very much for "
                                      "your help with the key.");
    const QStringList keys{"--quadrat", "SCHWARZWALD", "--keyword", "NACHTIGALL"};
    const Run enciphered = runProgram(QStringList{"--verschluesseln", plain} + keys);
    QCOMPARE(enciphered.exitCode, 0);
    const QString cipher = writtenFile(dir.filePath(QStringLiteral("cipher.txt")), enciphered.out.toLatin1());
    const Run deciphered = runProgram(QStringList{"--entschluesseln", cipher} + keys + language);
    QCOMPARE(deciphered.exitCode, exitCode);
    QVERIFY(deciphered.out.startsWith(QStringLiteral("HELLOMYNAMEISPETER")));
    QVERIFY2(deciphered.err.contains(err), qPrintable(deciphered.err));
}

void tst_Batch::theArchivesJob_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of a line of standard output, or empty
    QTest::addColumn<int>("lines");   // of standard output; -1: any number
    QTest::addColumn<QString>("err"); // part of standard error, or empty for none at all
    QTest::newRow("the list of 2017, one a line, beginning with the page")
        << QStringList{"archiv", "--liste-2017"} << 0
        << "p176b\t176\t10. November 1918\t220 (der Kopf nennt 240)\tNov10-12\tgelesen nach Reparatur\tListe 2017" << 22 << "";
    QTest::newRow("in English, by key and state")
        << QStringList{"archive", "--key", "Nov1-3", "--state", "as-transcribed"} << 0 << "p87A1\t87\t" << -1 << "";
    QTest::newRow("one message with what is known of it")
        << QStringList{"archiv", "p176b"} << 0 << "Dieselbe Aufnahme: p176B1 im Protokoll" << -1 << "";
    QTest::newRow("deciphered under its key, and it reads")
        << QStringList{"archiv", "--entschluesseln", "p217"} << 0
        << "EINENGLISCHERKREUZEREINLIEGXSEWASTOPOLXS4STENXEINGESCHWADERDERXALLIIERTENFOLGT26STENX" << 1 << "";
    QTest::newRow("deciphered under its key, four groups lost: it does not read")
        << QStringList{"archiv", "--entschluesseln", "p176B1"} << 1 << "" << 1 << "--reparieren";
    QTest::newRow("no key known: nothing to read")
        << QStringList{"archiv", "--entschluesseln", "p73"} << 1 << "" << 0 << "Für p73 ist kein Schlüssel bekannt.";
    QTest::newRow("nothing found") << QStringList{"archiv", "--suche", "QQQQQQ"} << 1 << "" << 0 << "Kein Funkspruch";
    QTest::newRow("no such message") << QStringList{"archiv", "p999"} << 2 << "" << 0 << "keinen Funkspruch „p999“";
    QTest::newRow("no such key") << QStringList{"archiv", "--schluessel", "Nov99"} << 2 << "" << 0 << "Nov10-12";
    QTest::newRow("a filter with a name") << QStringList{"archiv", "p100", "--liste-2017"} << 2 << "" << 0 << "ohne NAME";
    QTest::newRow("deciphering without a name") << QStringList{"archiv", "--entschluesseln"} << 2 << "" << 0 << "braucht den Namen";
    QTest::newRow("breaking without a key") << QStringList{"archiv", "--brechen"} << 2 << "" << 0 << "braucht einen Schlüssel";
    QTest::newRow("breaking a message") << QStringList{"archiv", "p217", "--brechen", "--schluessel", "Nov1-3"} << 2 << "" << 0
                                        << "keinen NAME";
    QTest::newRow("breaking an unknown key") << QStringList{"archiv", "--brechen", "--schluessel", "Nov99"} << 2 << "" << 0
                                             << "Nov10-12";
    QTest::newRow("breaking part of a period") << QStringList{"archiv", "--brechen", "--schluessel", "Nov1-3", "--stand", "nicht-gelesen"}
                                               << 2 << "" << 0 << "gilt nicht mit --brechen";
    QTest::newRow("a search's option without breaking") << QStringList{"archiv", "--schluessel", "Nov1-3", "--zeit", "5"} << 2 << ""
                                                        << 0 << "gilt nur mit --brechen";
}

void tst_Batch::theArchivesJob()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(int, lines);
    QFETCH(QString, err);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines >= 0)
        QCOMPARE(printed.size(), lines);
    if (!out.isEmpty())
        QVERIFY2(std::any_of(printed.begin(), printed.end(), [&](const QString &line) { return line.startsWith(out); }),
                 qPrintable(run.out));
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

namespace {

// A field of a JSON result by its path, "messages/0/readings/0/edits/0/kind", as compact JSON.
QString fieldAt(const QJsonValue &root, const QString &path)
{
    QJsonValue value = root;
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool index = false;
        const int n = step.toInt(&index);
        value = index ? value.toArray().at(n) : value.toObject().value(step);
    }
    if (value.isObject() || value.isArray())
        return QString::fromUtf8(QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact));
    return value.isString() ? value.toString() : value.isBool() ? (value.toBool() ? "true" : "false") : QString::number(value.toDouble());
}

} // namespace

void tst_Batch::anEvenWidthGivesTheSecondKey()
{
    // Broken under 18 columns: the result names the other key of the same text, in the text and
    // in the JSON, and deciphering with it gives the same plaintexts.
    const QString file = QStringLiteral(FIXTURES "/three-messages-18-columns.txt");
    const QStringList analyse{"analysieren", file, "--schluessellaenge", "18", "--leise"};
    const Run text = runProgram(analyse, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains(QStringLiteral("Ebenso gut: Spaltenfolge ")), qPrintable(text.out));
    const Run json = runProgram(analyse + QStringList{"--json"}, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(json.exitCode, 0);
    const QJsonObject result = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonObject mirrored = result.value(QStringLiteral("mirrored")).toObject();
    QStringList ranks;
    for (const QJsonValue &rank : mirrored.value(QStringLiteral("columnRanks")).toArray())
        ranks << QString::number(rank.toInt());
    QCOMPARE(ranks.size(), 18);
    const QString cells = mirrored.value(QStringLiteral("square")).toObject().value(QStringLiteral("cells")).toString();
    const Run deciphered = runProgram({"entschluesseln", file, "--quadrat", cells, "--spaltenfolge", ranks.join(QLatin1Char(' ')), "--json"},
                                      QStringLiteral("de_DE.UTF-8"));
    QStringList plaintexts;
    for (const QJsonValue &m : QJsonDocument::fromJson(deciphered.out.toUtf8()).object().value(QStringLiteral("messages")).toArray())
        plaintexts << m.toObject().value(QStringLiteral("plaintext")).toString();
    QStringList found;
    for (const QJsonValue &m : result.value(QStringLiteral("messages")).toArray())
        found << m.toString();
    QCOMPARE(found.size(), 3);
    QCOMPARE(plaintexts, found);
    QVERIFY(ranks.join(QLatin1Char(' ')) != text.out.section(QStringLiteral("Spaltenfolge: "), 1).section(QLatin1Char('\n'), 0, 0));
}

void tst_Batch::resultsAsJson_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("fields"); // path=value
    const QStringList p217Keys{"--quadrat", p217Square, "--spaltenfolge", p217Ranks};
    QTest::newRow("deciphered, and it reads") << QStringList{"entschluesseln", "-", "--json"} + p217Keys << QByteArray(p217) << 0
        << QStringList{"job=decipher", "keyLength=19", "columnRanks/0=16", "columnRanks/18=6", "square/unknown/0=8",
                       "messages/0/language=de", "messages/0/reads=true", "messages/0/line=-6", "reads=true"};
    QTest::newRow("deciphered, and it does not read: exit 1 as without JSON")
        << QStringList{"--entschluesseln", "-", "--json", "--quadrat", nov1Square, "--spaltenfolge", nov1Ranks} << QByteArray(p100)
        << 1 << QStringList{"messages/0/reads=false", "reads=false"};
    QTest::newRow("repaired: the edit, where and how many")
        << QStringList{"reparieren", "-", "--json", "--quadrat", nov1Square, "--spaltenfolge", nov1Ranks} << QByteArray(p100) << 0
        << QStringList{"job=repair", "messages/0/readings/0/edits/0/kind=lost", "messages/0/readings/0/edits/0/count=2",
                       "messages/0/readings/0/reads=true", "reads=true"};
    QTest::newRow("broken without keys, quietly")
        << QStringList{"analysieren", QStringLiteral(FIXTURES "/english-three-messages-13-columns.txt"), "--schluessellaenge", "13",
                       "--json", "--leise"}
        << QByteArray() << 0
        << QStringList{"job=analyze", "outcome=found", "found=true", "keyLength=13", "language=en", "square/unknown/0=15"};
    exercise::Settings settings;
    settings.count = 2;
    settings.seed = 1918;
    const std::vector<exercise::Task> tasks = exercise::makeTasks(settings);
    QTest::newRow("an answer checked") << QStringList{"pruefen", QString::fromStdString(exercise::sheetCode(settings)), "--aufgabe", "1",
                                                      "--antwort", QString::fromLatin1(tasks[0].ciphertext.c_str()), "--json"}
                                       << QByteArray() << 0 << QStringList{"job=check", "task=1", "verdict=right", "slips=0"};
}

void tst_Batch::resultsAsJson()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QStringList, fields);
    const Run run = runProgram(arguments, QStringLiteral("de_DE.UTF-8"), input);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.endsWith(QLatin1Char('\n')) && run.out.count(QLatin1Char('\n')) == 1, qPrintable(run.out)); // one line
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(run.out));
    for (const QString &field : fields) {
        const QString path = field.section(QLatin1Char('='), 0, 0), expected = field.section(QLatin1Char('='), 1);
        QCOMPARE(fieldAt(document.object(), path), expected);
    }
}
