#include "app/analysis/words/AnalysisTexts.h"
#include "app/support/Language.h"
#include "app/support/Messages.h"

#include <QTest>

// What the messages and explanations say with their counts, in German and English: the counts in
// their places, one and many in their own forms, sentences ending with their stop.
class tst_Words : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::apply(Language::German); }
    void columnsExplained_data();
    void columnsExplained();
    void reasonsEndAsSentences_data();
    void reasonsEndAsSentences();
    void anEndSaysWhatTheAttemptIs_data();
    void anEndSaysWhatTheAttemptIs();
};

void tst_Words::columnsExplained_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<QString>("says");
    QTest::newRow("one long column, eight short") << Language::German << 9 << 100
                                                  << "Nachricht 1: 1 lange Spalte zu 12 Symbolen, 8 kurze zu 11 Symbolen.";
    QTest::newRow("eight long, one short") << Language::German << 9 << 107
                                           << "Nachricht 1: 8 lange Spalten zu 12 Symbolen, 1 kurze zu 11 Symbolen.";
    QTest::newRow("every column as high") << Language::German << 9 << 99 << "Nachricht 1: alle 9 Spalten zu 11 Symbolen.";
    QTest::newRow("columns of one symbol") << Language::German << 4 << 5 << "Nachricht 1: 1 lange Spalte zu 2 Symbolen, 3 kurze zu 1 Symbol.";
    QTest::newRow("in English") << Language::English << 9 << 100 << "Message 1: 1 long column of 12 symbols, 8 short ones of 11 symbols.";
}

void tst_Words::columnsExplained()
{
    QFETCH(Language, language);
    QFETCH(int, width);
    QFETCH(int, symbols);
    QFETCH(QString, says);
    language::apply(language);
    const QString text = analysisTexts::widthsRated({width}, {std::string(std::size_t(symbols), 'A')});
    QVERIFY2(text.endsWith(says), qPrintable(text));
}

void tst_Words::reasonsEndAsSentences_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("says");
    QTest::newRow("Qt's reason without a stop") << "Keine Berechtigung"
                                                << "Die Datei „/x/a.adfgvx“ konnte nicht geschrieben werden: Keine Berechtigung. "
                                                   "Bitte einen anderen Ort oder Namen wählen.";
    QTest::newRow("our own with its stop") << "Den Ordner „/x“ gibt es nicht."
                                           << "Die Datei „/x/a.adfgvx“ konnte nicht geschrieben werden: Den Ordner „/x“ gibt es "
                                              "nicht. Bitte einen anderen Ort oder Namen wählen.";
}

void tst_Words::reasonsEndAsSentences()
{
    QFETCH(QString, why);
    QFETCH(QString, says);
    QCOMPARE(messages::fileNotWritten(QStringLiteral("/x/a.adfgvx"), why), says);
}

void tst_Words::anEndSaysWhatTheAttemptIs_data()
{
    QTest::addColumn<analysis::Outcome>("outcome");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("heading"); // of the result as the command line prints it
    QTest::addColumn<QString>("ending");  // the window's explanation
    const analysis::Outcome timeUp = analysis::Outcome::TimeUp;
    // Above the German line but under the sure one: taken only once the other likely lengths
    // were tried, which the time cut short.
    QTest::newRow("time up on a reading not yet confirmed")
        << timeUp << -4.72 << "Bester Versuch (liest sich als Deutsch, aber noch nicht gegen die übrigen wahrscheinlichen Schlüssellängen geprüft)"
        << "Die Zeit ist abgelaufen (120 s), bevor der beste Versuch bestätigt war. Gezeigt ist der beste Versuch bis dahin; "
           "er liest sich als Deutsch, ist aber noch nicht gegen die übrigen wahrscheinlichen Schlüssellängen geprüft.";
    QTest::newRow("time up on letters thrown together")
        << timeUp << -6.5 << "Bester Versuch (nicht gefunden, liest sich nicht als Deutsch)"
        << "Die Zeit ist abgelaufen (120 s), bevor ein Schlüssel einen Text ergab, der sich als Deutsch liest. Gezeigt ist der "
           "beste Versuch bis dahin; er liest sich nicht als Deutsch.";
    QTest::newRow("every round tried") << analysis::Outcome::NotFound << -5.2
                                       << "Bester Versuch (nicht gefunden, liest sich nicht als Deutsch)"
                                       << "Nicht gefunden: alle Versuche sind gemacht";
}

void tst_Words::anEndSaysWhatTheAttemptIs()
{
    QFETCH(analysis::Outcome, outcome);
    QFETCH(double, score);
    QFETCH(QString, heading);
    QFETCH(QString, ending);
    analysis::Solution attempt;
    attempt.width = 3;
    attempt.order = {0, 1, 2};
    attempt.plaintext = std::string(300, 'E');
    attempt.score = score;
    attempt.outcome = outcome;
    analysis::Ciphertexts read;
    read.messages = {std::string(600, 'A')};
    const QString printed = analysisTexts::solutionText(attempt, read);
    QVERIFY2(printed.startsWith(heading + QLatin1Char('\n')), qPrintable(printed));
    const QString explained = analysisTexts::ended(outcome, true, 120, 300, Language::German, Language::German,
                                                   analysisTexts::readsUnconfirmed(attempt));
    QVERIFY2(explained.startsWith(ending), qPrintable(explained));
}

QTEST_GUILESS_MAIN(tst_Words)
#include "tst_words.moc"
