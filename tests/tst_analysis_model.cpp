// The analysis's state and rules without its window: results belong to their input, a run
// tagged with the input it began from, how a run ended, letters set by hand, and the known
// plaintext as both the window and the command line take it.
#include "CipherFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/Attack.h"
#include "cipher/Cleaning.h"

#include <QTest>


using namespace analysis;

Q_DECLARE_METATYPE(CribRefusal)
Q_DECLARE_METATYPE(RunRefusal)

namespace {

const std::vector<std::string> &cipher()
{
    static const std::vector<std::string> c = enciphered(plaintexts(3, 100), "FUNKSPRUCH", "BERGWACHT", Method::Adfgvx);
    return c;
}

Ciphertexts readOf(const std::vector<std::string> &messages)
{
    Ciphertexts read;
    read.messages = messages;
    read.method = Method::Adfgvx;
    return read;
}

} // namespace

class tst_AnalysisModel : public QObject {
    Q_OBJECT

private slots:
    void resultsBelongToTheirInput();
    void aRunOfAnOldInputIsStale();
    void messagesSetAsideBelongToTheirResults();
    void howARunEnded_data();
    void howARunEnded();
    void progressNeverGoesBack();
    void lettersSetByHand();
    void lengthForTheOrderSearch();
    void cribChecked_data();
    void cribChecked();
    void cribSolves();
    void settingsCarriedToTheRun_data();
    void settingsCarriedToTheRun();
    void settingsChecked_data();
    void settingsChecked();
    void oneAttackForWindowAndCommandLine_data();
    void oneAttackForWindowAndCommandLine();
};

void tst_AnalysisModel::resultsBelongToTheirInput()
{
    AnalysisModel model;
    QVERIFY(model.take(readOf(cipher())));
    model.takeResult({0, 1, 2}, std::string(36, 'A'), Language::German, true);
    QVERIFY(!model.take(readOf(cipher()))); // the same messages: the result stays theirs
    QCOMPARE(model.order(), (std::vector<int>{0, 1, 2}));
    QVERIFY(model.take(readOf({cipher().front()})));
    QVERIFY(model.order().empty());
    QVERIFY(model.square().empty());
    QVERIFY(!model.resultReady());
}

void tst_AnalysisModel::aRunOfAnOldInputIsStale()
{
    AnalysisModel model;
    model.take(readOf(cipher()));
    const AnalysisModel::Run run = model.startRun();
    QVERIFY(model.running());
    QVERIFY(model.current(run));
    model.inputEdited();
    QVERIFY(!model.current(run));
    model.endRun();
    QVERIFY(model.current(model.startRun())); // a run of the new input is current
    // Nothing is handed on or saved while a run goes on, even a finished result.
    model.takeResult({0, 1}, std::string(36, 'A'), Language::German, true);
    QVERIFY(!model.resultReady());
    model.endRun();
    QVERIFY(model.resultReady());
}

// An order search that sets messages aside leaves the steps the others, with the set-aside ones
// said as left out under their numbers as typed, for as long as its results stand.
void tst_AnalysisModel::messagesSetAsideBelongToTheirResults()
{
    const Ciphertexts typed = readCiphertexts("ADF\n\n" + cipher()[0] + "\n\n" + cipher()[1] + "\n\n" + cipher()[2]);
    QCOMPARE(typed.numbers, (std::vector<std::size_t>{2, 3, 4}));
    AnalysisModel model;
    model.take(typed);
    WidthSearched searched;
    searched.orders = {{orderOfKeyword("BERGWACHT"), 0}};
    searched.candidates = {orderOfKeyword("BERGWACHT")};
    searched.setAside = {1};
    model.takeOrders(searched);
    const auto leftOut = [&] {
        std::vector<std::pair<std::size_t, LeftOut::Why>> said;
        for (const LeftOut &l : model.read().leftOut)
            said.emplace_back(l.message, l.why);
        return said;
    };
    const std::vector<std::pair<std::size_t, LeftOut::Why>> aside{{1, LeftOut::Why::OddLength}, {3, LeftOut::Why::NotBelonging}};
    QCOMPARE(model.read().messages, (std::vector<std::string>{cipher()[0], cipher()[2]}));
    QCOMPARE(leftOut(), aside);
    QCOMPARE(model.letters(), std::size_t(200));
    QCOMPARE(model.orders().front().score, orderScore({cipher()[0], cipher()[2]}, orderOfKeyword("BERGWACHT"), Method::Adfgvx));
    QCOMPARE(model.typed().messages.size(), std::size_t(3));
    // The same text read again keeps them aside; the next set aside counts among those left.
    QVERIFY(!model.take(typed));
    QCOMPARE(leftOut(), aside);
    model.setAside({1});
    QCOMPARE(model.read().messages, std::vector<std::string>{cipher()[0]});
    QCOMPARE(model.read().leftOut.back().message, std::size_t(4));
    // A new start takes every message again.
    model.clearResults();
    QCOMPARE(model.read().messages, typed.messages);
    QCOMPARE(model.read().leftOut.size(), std::size_t(1));
}

void tst_AnalysisModel::howARunEnded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("outcome"); // -1: ran to its end
    QTest::newRow("to its end") << "end" << -1;
    QTest::newRow("stopped") << "stop" << int(Outcome::Stopped);
    QTest::newRow("time up") << "time" << int(Outcome::TimeUp);
}

void tst_AnalysisModel::howARunEnded()
{
    QFETCH(QString, how);
    QFETCH(int, outcome);
    AnalysisModel model;
    const AnalysisModel::Run run = model.startRun();
    const Progress progress = AnalysisModel::progressOf(run);
    if (how == QLatin1String("stop"))
        model.stop();
    if (how == QLatin1String("time")) { // a limit already past, whatever the machine's speed
        const auto now = Stopping::Clock::now();
        run.stopping->setDeadline(now - std::chrono::seconds(2), now - std::chrono::seconds(1));
    }
    QCOMPARE(progress(0.5), how == QLatin1String("end"));
    const std::optional<Outcome> ended = model.endRun();
    QCOMPARE(ended ? int(*ended) : -1, outcome);
    QVERIFY(!model.running());
}

void tst_AnalysisModel::progressNeverGoesBack()
{
    AnalysisModel model;
    const AnalysisModel::Run run = model.startRun();
    std::vector<int> reported;
    const Progress progress = AnalysisModel::progressOf(run, [&](int percent) { reported.push_back(percent); });
    for (double share : {0.1, 0.3, 0.2, 0.3, 1.0})
        QVERIFY(progress(share));
    QCOMPARE(reported, (std::vector<int>{10, 30, 99})); // never back, never 100 before the end
    QCOMPARE(run.percent->load(), 99);
}

void tst_AnalysisModel::lettersSetByHand()
{
    AnalysisModel model;
    model.take(readOf(cipher()));
    std::string square = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    model.takeResult({0, 1, 2}, square, Language::German, false);
    model.setPairLetter(0, 'Q'); // Q moves to cell 0, A to Q's cell
    QCOMPARE(model.square().substr(0, 1), std::string("Q"));
    QCOMPARE(model.square()[16], 'A');
    QCOMPARE(model.fixed()[0], 'Q');
    model.setPairLetter(1, 'Q'); // set for another pair, it is no longer fixed at the first
    QCOMPARE(model.fixed()[0], char(0));
    QCOMPARE(model.fixed()[1], 'Q');
    model.setPairLetter(1, 0);
    QCOMPARE(model.fixed(), std::string(36, char(0)));
    // Cleared with the results, and back for the same messages.
    model.setPairLetter(2, 'E');
    const std::string kept = model.fixed();
    model.clearResults();
    QCOMPARE(model.fixed(), std::string(36, char(0)));
    model.restoreFixed(kept);
    QCOMPARE(model.fixed()[2], 'E');
}

void tst_AnalysisModel::lengthForTheOrderSearch()
{
    AnalysisModel model;
    model.take(readOf(cipher()));
    QCOMPARE(model.widthFor(0), 0); // nothing rated, nothing given
    model.takeRatings({{7, 1, 1, 0.1}, {9, 2, 1, 0.9}, {12, 2, 1, 0.4}});
    QCOMPARE(model.widthFor(0), 9);
    QCOMPARE(model.widthFor(12), 12); // a length given wins
    // Cleared with the other results: a new input's search takes no old likeliest length.
    model.clearResults();
    QVERIFY(model.ratings().empty());
    QCOMPARE(model.widthFor(0), 0);
}

void tst_AnalysisModel::cribChecked_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("width");
    QTest::addColumn<CribRefusal>("refusal");
    const std::size_t needed = checkCrib(cipher(), 0, 9).needed;
    QTest::newRow("exactly enough") << int(needed) << 9 << CribRefusal::None;
    QTest::newRow("one short") << int(needed) - 1 << 9 << CribRefusal::TooShort;
    QTest::newRow("none") << 0 << 0 << CribRefusal::TooShort;
    QTest::newRow("as long as the message") << int(cipher().front().size() / 2) << 9 << CribRefusal::None;
    QTest::newRow("longer than the message") << int(cipher().front().size() / 2) + 1 << 9 << CribRefusal::TooLong;
}

void tst_AnalysisModel::cribChecked()
{
    QFETCH(int, letters);
    QFETCH(int, width);
    QFETCH(CribRefusal, refusal);
    const CribCheck check = checkCrib(cipher(), std::size_t(letters), width);
    QCOMPARE(check.refusal, refusal);
    QCOMPARE(check.widest, width > 0 ? width : 25);
}

void tst_AnalysisModel::cribSolves()
{
    const std::string crib = plaintexts(1, 70).front();
    const Solution solved = solveWithCrib(cipher(), crib, Method::Adfgvx, 0, Language::German);
    QCOMPARE(solved.outcome, Outcome::Found);
    QCOMPARE(solved.width, 9);
    QCOMPARE(solved.plaintext.substr(0, crib.size()), crib); // what the crib proves
    // The same through the one result builder, as the window shows and saves it.
    QCOMPARE(solutionOf(cipher(), Method::Adfgvx, solved.order, solved.square, Language::German).plaintext, solved.plaintext);
    // A crib of another text fits no order; a stop ends as stopped, with nothing found.
    const std::string other = cleanInput("Dieser Text steht nicht in der Nachricht und passt daher zu keiner Folge", Method::Adfgvx);
    const Solution none = solveWithCrib(cipher(), other, Method::Adfgvx, 0, Language::German);
    QCOMPARE(none.outcome, Outcome::NotFound);
    QVERIFY(none.order.empty());
    const Solution stopped = solveWithCrib(cipher(), crib, Method::Adfgvx, 0, Language::German, [](double) { return false; });
    QCOMPARE(stopped.outcome, Outcome::Stopped);
    QVERIFY(stopped.order.empty());
}

void tst_AnalysisModel::settingsCarriedToTheRun_data()
{
    QTest::addColumn<int>("language"); // -1: none asked
    QTest::addColumn<int>("width");
    QTest::newRow("either language, width rated") << -1 << 0;
    QTest::newRow("German, 9 columns") << int(Language::German) << 9;
    QTest::newRow("English, 7 columns") << int(Language::English) << 7;
}

void tst_AnalysisModel::settingsCarriedToTheRun()
{
    QFETCH(int, language);
    QFETCH(int, width);
    AnalysisModel model;
    model.take(readOf(cipher()));
    RunSettings settings;
    settings.language = language < 0 ? std::nullopt : std::optional<Language>(Language(language));
    settings.width = width;
    settings.seed = 7;
    model.setSettings(settings);
    model.takeResult({0, 1, 2}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", Language::German, false);
    model.setPairLetter(4, 'E');
    const SolveSettings run = model.solveSettings();
    QCOMPARE(run.language, settings.language);
    QCOMPARE(run.width, width);
    QCOMPARE(run.seed, 7u);
    QCOMPARE(run.squares.seed, 7u);
    QCOMPARE(run.squares.fixed[4], 'E');
    QCOMPARE(model.squareSettings().fixed, model.fixed());
}

void tst_AnalysisModel::settingsChecked_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("crib");
    QTest::addColumn<RunRefusal>("refusal");
    QTest::addColumn<CribRefusal>("cribRefusal");
    const QByteArray enough = QByteArray::fromStdString(plaintexts(1, 70).front());
    QTest::newRow("nothing asked") << 0 << QByteArray() << RunRefusal::None << CribRefusal::None;
    QTest::newRow("a crib of blanks is none") << 0 << QByteArray(" \n ") << RunRefusal::None << CribRefusal::None;
    QTest::newRow("the right length") << 9 << enough << RunRefusal::None << CribRefusal::None;
    QTest::newRow("more columns than the board has") << 26 << QByteArray() << RunRefusal::Width << CribRefusal::None;
    QTest::newRow("a crib that cleans to nothing") << 0 << QByteArray("!?! …") << RunRefusal::Crib << CribRefusal::TooShort;
    QTest::newRow("a crib too short") << 0 << enough.left(10) << RunRefusal::Crib << CribRefusal::TooShort;
    QTest::newRow("a crib longer than the message") << 9 << enough.repeated(3) << RunRefusal::Crib << CribRefusal::TooLong;
}

void tst_AnalysisModel::settingsChecked()
{
    QFETCH(int, width);
    QFETCH(QByteArray, crib);
    QFETCH(RunRefusal, refusal);
    QFETCH(CribRefusal, cribRefusal);
    AnalysisModel model;
    model.take(readOf(cipher()));
    RunSettings settings;
    settings.width = width;
    settings.crib = crib.toStdString();
    model.setSettings(settings);
    const RunCheck check = model.checkSettings();
    QCOMPARE(check.refusal, refusal);
    QCOMPARE(check.crib.refusal, cribRefusal);
    QCOMPARE(check.mostWidth, 25);
}

void tst_AnalysisModel::oneAttackForWindowAndCommandLine_data()
{
    QTest::addColumn<bool>("crib");
    QTest::newRow("from a known plaintext") << true;
    QTest::newRow("by the solver's steps") << false;
}

void tst_AnalysisModel::oneAttackForWindowAndCommandLine()
{
    QFETCH(bool, crib);
    AnalysisModel model;
    model.take(readOf(cipher()));
    RunSettings settings;
    settings.width = 9;
    settings.language = Language::German;
    if (crib)
        settings.crib = plaintexts(1, 70).front();
    model.setSettings(settings);
    Attack attack(model);
    QCOMPARE(attack.fromCrib(), crib);
    const Attack::Phase first = attack.phase();
    QCOMPARE(first, crib ? Attack::Phase::FromCrib : Attack::Phase::SearchOrders); // the length given: nothing rated
    // A stop keeps the step due, and nothing is found.
    QVERIFY(!attack.step([](double) { return false; }));
    QCOMPARE(attack.phase(), first);
    QCOMPARE(attack.stopped(Outcome::TimeUp).outcome, Outcome::TimeUp);
    QVERIFY(!attack.stopped(Outcome::TimeUp).found);
    int steps = 0;
    for (; attack.phase() != Attack::Phase::Finished && steps < 50; ++steps)
        QVERIFY(attack.step());
    QCOMPARE(attack.phase(), Attack::Phase::Finished);
    QCOMPARE(attack.best().outcome, Outcome::Found);
    QCOMPARE(attack.best().plaintext.substr(0, 100), plaintexts(3, 100).front());
    if (crib)
        QCOMPARE(steps, 1); // the known plaintext needs no search
}

QTEST_APPLESS_MAIN(tst_AnalysisModel)
#include "tst_analysis_model.moc"
