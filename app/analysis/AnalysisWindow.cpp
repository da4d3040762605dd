#include "app/analysis/AnalysisWindow.h"
#include "ui_AnalysisWindow.h"

#include "app/analysis/AnalysisCharts.h"
#include "app/analysis/words/AnalysisMessages.h"
#include "app/analysis/words/AnalysisTexts.h"
#include "app/support/DecipherHandOver.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/support/Language.h"
#include "app/widgets/LanguageMenu.h"
#include "app/support/Messages.h"
#include "app/widgets/MessageBox.h"
#include "app/support/TextCodec.h"
#include "analysis/Scoring.h"
#include "analysis/SquareSearch.h"
#include "cipher/Grouping.h"
#include "cipher/Transposition.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent>

namespace texts = analysisTexts;
using analysis::AnalysisModel;

namespace {

constexpr BoardCanvas::Look boardLook{0.6, true, 9};

// A reading that reads under an even width names the other key of the same text too.
QString solvedWith(const QString &said, bool reads, const std::vector<int> &order, const std::string &square, Method method)
{
    const QString second = reads ? texts::secondKey(order, square, method) : QString();
    return second.isEmpty() ? said : said + QLatin1Char(' ') + second;
}

// The order search's explanation names the messages it set aside, with why.
QString orderFoundWith(int width, const analysis::Ciphertexts &read)
{
    const QString aside = messages::setAsideMessages(read);
    return aside.isEmpty() ? texts::orderFound(width) : texts::orderFound(width) + QLatin1Char(' ') + aside;
}

} // namespace

AnalysisWindow::AnalysisWindow(HandOver handOver, QWidget *parent)
    : QMainWindow(parent)
    , m_handOver(std::move(handOver))
    , m_ui(std::make_unique<Ui::AnalysisWindow>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::Window);
    char fill = 0;
    m_boards = Boards::create(fill, [](int) { return 0; });
    m_board = BoardCanvas::transpositionBoard(m_boards, m_ui->BoardGroup, boardLook);
    m_board->setAccessibleDescription(tr("Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, "
                                         "ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort."));
    m_ui->BoardLayout->addWidget(m_board);
    connect(m_board, &BoardCanvas::columnMoveRequested, this, &AnalysisWindow::columnMoved);

    connect(m_ui->ActionOpenCiphertexts, &QAction::triggered, this, &AnalysisWindow::openCiphertextsFromDialog);
    connect(m_ui->ActionSaveResult, &QAction::triggered, this, &AnalysisWindow::saveResultFromDialog);
    connect(m_ui->ActionClose, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->CountButton, &QPushButton::clicked, this, &AnalysisWindow::countSymbols);
    connect(m_ui->WidthsButton, &QPushButton::clicked, this, &AnalysisWindow::rateWidths);
    connect(m_ui->OrderButton, &QPushButton::clicked, this, &AnalysisWindow::searchOrder);
    connect(m_ui->PairsButton, &QPushButton::clicked, this, &AnalysisWindow::countPairs);
    connect(m_ui->SquareButton, &QPushButton::clicked, this, &AnalysisWindow::searchSquare);
    connect(m_ui->AutoButton, &QPushButton::clicked, this, &AnalysisWindow::runAll);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &AnalysisWindow::cancel);
    connect(m_ui->HandOverButton, &QPushButton::clicked, this, &AnalysisWindow::handOverToDecoder);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &AnalysisWindow::stepEnded);
    connect(m_ui->PairsTable, &PairTable::letterSet, this, &AnalysisWindow::letterSet);
    connect(m_ui->LanguageBox, &QComboBox::currentIndexChanged, this, &AnalysisWindow::languageChosen);
    m_ui->MenuBar->addMenu(language::makeMenu(this, language::MenuTitle::OtherWindow));
    // What was found belongs to the texts it was found in: a run over texts changed since it
    // started stops, and what it found is dropped when it ends.
    for (QPlainTextEdit *input : {m_ui->CiphertextsMemo, m_ui->CribMemo})
        connect(input, &QPlainTextEdit::textChanged, this, [this] {
            m_model.inputEdited();
            if (busy())
                cancel();
            else
                clearResults();
        });
    connect(m_ui->OrdersList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !busy()) {
            m_model.chooseOrder(std::size_t(row));
            showOrder(m_model.order());
            if (!m_model.square().empty())
                showSquare();
        }
    });
    clearResults();
    setBusy(false);
    // Fits a 1366 x 768 screen, and opens inside any other.
    const QRect available = screen()->availableGeometry();
    resize(QSize(1340, 700).boundedTo(available.size() - QSize(16, 40)));
    move(available.center() - rect().center());
}

AnalysisWindow::~AnalysisWindow()
{
    m_model.stop();
    m_watcher.waitForFinished();
}

void AnalysisWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int chosen = m_ui->LanguageBox->currentIndex();
        m_ui->retranslateUi(this);
        m_ui->LanguageBox->setCurrentIndex(chosen);
        m_board->setAccessibleDescription(tr("Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, "
                                             "ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort."));
        m_wordings.rewriteAll();
    }
    QMainWindow::changeEvent(event);
}

std::optional<Language> AnalysisWindow::chosenLanguage() const
{
    switch (m_ui->LanguageBox->currentIndex()) {
    case 1: return Language::German;
    case 2: return Language::English;
    default: return std::nullopt;
    }
}

// A language fixed by hand scores the reading shown in it; "selbst erkennen" keeps the one the
// search took.
void AnalysisWindow::languageChosen()
{
    if (busy())
        return;
    analysis::RunSettings settings = m_model.settings();
    settings.language = chosenLanguage();
    m_model.setSettings(settings);
    if (const std::optional<Language> chosen = settings.language) {
        m_model.setLanguage(*chosen);
        if (!m_model.square().empty())
            showSquare();
    }
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    cancel(); // a search nobody sees any more stops
    QMainWindow::closeEvent(event);
}

void AnalysisWindow::waitForStep()
{
    while (busy()) {
        m_watcher.waitForFinished();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

void AnalysisWindow::setBusy(bool busy)
{
    for (QPushButton *step : {m_ui->CountButton, m_ui->WidthsButton, m_ui->OrderButton, m_ui->PairsButton, m_ui->SquareButton, m_ui->AutoButton})
        step->setEnabled(!busy);
    m_ui->HandOverButton->setEnabled(m_model.resultReady());
    m_ui->CancelButton->setEnabled(busy);
    // Another input or a result to save waits until the run has ended.
    m_ui->ActionOpenCiphertexts->setEnabled(!busy);
    m_ui->ActionSaveResult->setEnabled(!busy);
    // Nothing can be typed while a search runs, and the fields show it.
    for (QWidget *input : std::initializer_list<QWidget *>{m_ui->CiphertextsMemo, m_ui->CribMemo, m_ui->WidthSpin, m_ui->TimeSpin, m_ui->LanguageBox, m_ui->PairsTable, m_ui->OrdersList})
        input->setEnabled(!busy);
}

void AnalysisWindow::explain(Wording text)
{
    m_wordings.write(m_ui->StepInfo, [this, text] {
        const QString shown = text();
        m_ui->StepInfo->setText(shown);
        m_ui->StepInfo->setAccessibleDescription(shown);
    });
}

void AnalysisWindow::refuse(const QString &why)
{
    messages::show(this, why);
}

// Everything found so far: it belonged to an input that is no longer the one shown.
void AnalysisWindow::clearResults()
{
    m_model.clearResults();
    m_attack.reset();
    m_ui->OrdersList->clearOrders();
    m_ui->PairsTable->clearPairs();
    m_ui->OrderEdit->clear();
    m_ui->KeywordEdit->clear();
    m_ui->SquareEdit->clear();
    m_wordings.write(m_ui->ScoreEdit, [this] { setFieldText(m_ui->ScoreEdit, QString()); });
    m_ui->PlaintextMemo->clear();
    m_ui->Chart->showChart(nullptr);
    clearBoard();
    m_board->setMovableColumns(0);
    m_ui->ProgressBar->setValue(0);
    m_ui->HandOverButton->setEnabled(false);
    explain(texts::start);
}

// The whole board empty, as before any order was shown.
void AnalysisWindow::clearBoard()
{
    m_wordings.write(m_ui->BoardGroup, [this] { m_ui->BoardGroup->setTitle(texts::boardTitle(0, std::size_t(Boards::GridSide))); });
    for (std::size_t column = 0; column < std::size_t(Boards::GridSide); ++column) {
        m_boards.KeyLetterLabels.setCaption(column, "");
        m_boards.KeyLetterLabels.setVisible(column, true);
        m_boards.ColumnNumberLabels.setCaption(column, std::to_string(column + 1));
        m_boards.ColumnNumberLabels.setVisible(column, true);
        m_boards.RowNumberLabels.setVisible(column, true);
    }
    for (std::size_t cell = 0; cell < m_boards.GridCells.size(); ++cell) {
        m_boards.GridCells.setCaption(cell, "");
        m_boards.GridCells.setVisible(cell, true);
    }
}

// The input as it stands, read anew before every step; what the user typed stays as typed.
bool AnalysisWindow::readInputs()
{
    const QString typed = blankedInvisibles(m_ui->CiphertextsMemo->toPlainText());
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(typed));
    if (read.refusal != analysis::InputRefusal::None) {
        refuse(messages::ciphertextsRefusal(read, typed));
        return false;
    }
    if (m_model.take(read))
        clearResults();
    m_model.setSettings(settingsShown());
    return true;
}

// The run's settings as the fields show them; the model is their owner from here on.
analysis::RunSettings AnalysisWindow::settingsShown() const
{
    analysis::RunSettings settings;
    settings.language = chosenLanguage();
    settings.width = m_ui->WidthSpin->value();
    settings.crib = toWindows1252(m_ui->CribMemo->toPlainText());
    settings.seconds = m_ui->TimeSpin->value();
    settings.seed = AnalysisModel::Seed;
    return settings;
}

// ---- running off the window's thread ----

// A run: one step, or all of "Alles automatisch", with one bar and one stop.
void AnalysisWindow::beginRun()
{
    m_model.startRun();
    m_ui->ProgressBar->setValue(0);
    setBusy(true);
}

void AnalysisWindow::runInBackground(Wording what, const Job &job)
{
    explain(std::move(what));
    // Never 100 before the run has ended, never back within a run.
    const analysis::Progress progress = AnalysisModel::progressOf(*m_model.run(), [this](int value) {
        QMetaObject::invokeMethod(this, [this, value] { m_ui->ProgressBar->setValue(std::max(value, m_ui->ProgressBar->value())); },
                                  Qt::QueuedConnection);
    });
    m_watcher.setFuture(QtConcurrent::run([this, job, progress] { m_finish = job(progress); }));
}

void AnalysisWindow::stepEnded()
{
    std::function<void()> finish = std::move(m_finish);
    m_finish = nullptr;
    if (!m_model.run())
        return;
    if (!m_model.current(*m_model.run())) { // the input changed while the step ran
        m_model.endRun();
        m_attack.reset();
        setBusy(false);
        clearResults();
        return;
    }
    if (finish)
        finish();
}

bool AnalysisWindow::stopped() const
{
    return m_model.run() && m_model.run()->stopping->reason() != analysis::Stopping::Reason::None;
}

AnalysisWindow::Wording AnalysisWindow::stopText() const
{
    const bool time = m_model.run() && m_model.run()->stopping->reason() == analysis::Stopping::Reason::Time;
    return [outcome = time ? analysis::Outcome::TimeUp : analysis::Outcome::Stopped, seconds = m_model.settings().seconds,
            letters = m_model.letters(), asked = m_model.settings().language] {
        return texts::ended(outcome, false, seconds, letters, Language::German, asked);
    };
}

// The run is over: the bar full only when it ran to its end.
void AnalysisWindow::endRun(Wording text)
{
    const bool complete = !m_model.endRun();
    if (!complete)
        showFinishedOrder();
    setBusy(false);
    if (complete)
        m_ui->ProgressBar->setValue(m_ui->ProgressBar->maximum());
    explain(std::move(text));
}

// A search stopped half-way leaves the board as the last finished step had it, or empty.
void AnalysisWindow::showFinishedOrder()
{
    if (!m_model.order().empty())
        return showOrder(m_model.order());
    clearBoard();
    m_board->setMovableColumns(0);
    m_ui->OrderEdit->clear();
    m_ui->KeywordEdit->clear();
    m_wordings.write(m_ui->ScoreEdit, [this] { setFieldText(m_ui->ScoreEdit, QString()); });
}

void AnalysisWindow::cancel()
{
    m_model.stop();
}

// ---- the steps ----

bool AnalysisWindow::countSymbols()
{
    if (!readInputs())
        return false;
    const analysis::Ciphertexts &read = m_model.read();
    m_ui->Chart->showChart([counts = analysis::symbolCounts(read.messages), method = read.method] { return symbolChart(counts, method); });
    explain([read] {
        const QString leftOut = messages::leftOutMessages(read);
        return leftOut.isEmpty() ? texts::symbolsCounted(read) : texts::symbolsCounted(read) + QLatin1Char(' ') + leftOut;
    });
    m_ui->ProgressBar->setValue(m_ui->ProgressBar->maximum());
    return true;
}

bool AnalysisWindow::rateWidths()
{
    if (!countSymbols())
        return false;
    const std::vector<std::string> messages = m_model.read().messages;
    const Method method = m_model.read().method;
    beginRun();
    runInBackground(texts::ratingWidths, [=, this](const analysis::Progress &progress) {
        auto ratings = std::make_shared<std::vector<analysis::WidthRating>>(
            analysis::rateWidths(messages, method, AnalysisModel::Seed, progress));
        return std::function<void()>([this, ratings] {
            if (stopped() || ratings->empty())
                return endRun(stopText());
            m_model.takeRatings(*ratings);
            const std::vector<int> likely = analysis::likelyWidths(*ratings, 3);
            m_ui->Chart->showChart([ratings = *ratings, likely] { return widthChart(ratings, likely); });
            endRun([likely, messages = m_model.read().messages] { return texts::widthsRated(likely, messages); });
        });
    });
    return true;
}

bool AnalysisWindow::searchOrder()
{
    if (!readInputs())
        return false;
    const int width = m_model.widthFor(m_ui->WidthSpin->value());
    const std::vector<std::string> messages = m_model.read().messages;
    const std::vector<int> possible = analysis::possibleWidths(messages);
    if (width == 0 || std::find(possible.begin(), possible.end(), width) == possible.end()) {
        refuse(messages::analysisNeedsWidth(possible.empty() ? 1 : possible.back()));
        return false;
    }
    const Method method = m_model.read().method;
    analysis::SolveSettings settings = m_model.solveSettings();
    // The board follows the search as it improves.
    settings.orders.improved = [this](const analysis::OrderFound &found) {
        QMetaObject::invokeMethod(this, [this, order = found.order] { if (busy()) showOrder(order); }, Qt::QueuedConnection);
    };
    beginRun();
    runInBackground([width] { return texts::searchingOrder(width, 0); }, [=, this](const analysis::Progress &progress) {
        auto searched = std::make_shared<analysis::WidthSearched>(analysis::searchWidth(messages, method, width, settings, 0, progress));
        return std::function<void()>([this, searched, width] {
            if (stopped() || searched->candidates.empty())
                return endRun(stopText());
            listOrders(*searched);
            m_ui->PairsTable->clearPairs();
            showOrder(m_model.order());
            endRun([width, read = m_model.read()] { return orderFoundWith(width, read); });
        });
    });
    return true;
}

bool AnalysisWindow::readInputsWithOrder()
{
    if (!readInputs())
        return false;
    if (m_model.order().empty()) {
        refuse(messages::analysisNeedsOrder());
        return false;
    }
    return true;
}

bool AnalysisWindow::countPairs()
{
    if (!readInputsWithOrder())
        return false;
    m_model.guessSquare(m_model.settings().language);
    showPairs();
    showSquare();
    m_ui->HandOverButton->setEnabled(m_model.resultReady());
    explain([language = m_model.language()] { return texts::countingPairs(language); });
    return true;
}

// The pair table and chart for the order and square shown.
void AnalysisWindow::showPairs()
{
    const analysis::Ciphertexts &read = m_model.read();
    std::vector<std::string> rows;
    for (const std::string &m : read.messages)
        rows.push_back(analysis::rowsOf(m, m_model.order()));
    const std::vector<int> counts = analysis::pairCounts(rows, read.method);
    m_ui->Chart->showChart([counts, language = m_model.language()] { return pairChart(counts, language); });
    m_ui->PairsTable->showPairs(counts, m_model.squareAsFixed(), read.method);
}

void AnalysisWindow::letterSet(std::size_t cell, char letter)
{
    if (m_model.square().empty())
        return;
    m_model.setPairLetter(cell, letter);
    m_ui->PairsTable->showLetters(m_model.squareAsFixed());
    showSquare();
}

bool AnalysisWindow::searchSquare()
{
    if (!readInputsWithOrder())
        return false;
    const std::vector<std::string> messages = m_model.read().messages;
    const Method method = m_model.read().method;
    const std::vector<int> order = m_model.order();
    const analysis::SquareSearchSettings settings = m_model.squareSettings();
    const std::optional<Language> language = m_model.settings().language;
    beginRun();
    runInBackground([width = int(order.size()), language] { return texts::searchingSquare(0, 1, width, language); },
                    [=, this](const analysis::Progress &progress) {
        auto found = std::make_shared<analysis::SquareFound>(
            analysis::searchSquareIn(messages, order, method, settings, language, progress));
        return std::function<void()>([this, found, method, languages = language ? 1 : 2] {
            if (stopped() || found->square.empty())
                return endRun(stopText());
            m_model.takeResult(found->order, found->square, found->language, true);
            showResult();
            const std::size_t letters = m_model.letters();
            endRun([reads = analysis::readsAs(found->score, letters, found->language, languages), letters,
                    language = found->language, order = found->order, square = m_model.squareAsFixed(), method] {
                return solvedWith(texts::squareFound(reads, letters, language), reads, order, square, method);
            });
        });
    });
    return true;
}

void AnalysisWindow::listOrders(const analysis::WidthSearched &searched)
{
    m_model.takeOrders(searched);
    m_ui->OrdersList->showOrders(m_model.orders(), m_model.read().messages, m_model.read().method);
}

// A column of the board moved by hand: the order follows the board, and the scores show at once.
void AnalysisWindow::columnMoved(int from, int to)
{
    const analysis::Ciphertexts &read = m_model.read();
    const int width = int(m_model.order().size());
    if (busy() || from >= width || to >= width)
        return;
    const double before = analysis::orderScore(read.messages, m_model.order(), read.method);
    const int place = m_model.moveColumn(from, to);
    const double after = analysis::orderScore(read.messages, m_model.order(), read.method);
    m_ui->OrdersList->setCurrentRow(-1);
    showOrder(m_model.order());
    if (!m_model.square().empty())
        showSquare();
    explain([=] { return texts::columnMoved(place, to, before, after); });
}

// ---- "Alles automatisch" ----

void AnalysisWindow::runAll()
{
    if (busy())
        return;
    // A new run replaces every result; only the letters the user set for pairs stay.
    const std::vector<std::string> messages = m_model.typed().messages;
    const std::string fixed = m_model.fixed();
    clearResults();
    if (!countSymbols())
        return;
    if (m_model.typed().messages == messages)
        m_model.restoreFixed(fixed);
    if (const analysis::RunCheck check = m_model.checkSettings(); check.refusal != analysis::RunRefusal::None)
        return refuse(messages::runRefusal(check, m_model.read()));
    // The board follows the order search as it improves.
    m_attack = std::make_unique<analysis::Attack>(m_model, [this](const analysis::OrderFound &found) {
        QMetaObject::invokeMethod(this, [this, order = found.order] { if (busy()) showOrder(order); }, Qt::QueuedConnection);
    });
    beginRun();
    autoStep();
}

// "Alles automatisch": the attack's next step off the window's thread, then what it left shown.
void AnalysisWindow::autoStep()
{
    using Phase = analysis::Attack::Phase;
    analysis::Attack *attack = m_attack.get();
    const Phase phase = attack->phase();
    if (phase == Phase::Finished)
        return attack->fromCrib() ? cribEnded() : autoEnded(attack->best().outcome);
    const analysis::Solver *solver = attack->solver();
    Wording what = texts::ratingWidths;
    if (phase == Phase::FromCrib)
        what = texts::derivingFromCrib;
    else if (phase == Phase::SearchOrders)
        what = [width = solver->widthDue(), round = solver->round()] { return texts::searchingOrder(width, round); };
    else if (phase == Phase::SearchSquare)
        what = [candidate = solver->candidate(), count = solver->searched().candidates.size(), width = solver->width(),
                language = m_model.settings().language] { return texts::searchingSquare(candidate, count, width, language); };
    runInBackground(what, [this, attack, phase](const analysis::Progress &progress) {
        const bool ran = attack->step(progress); // false only when stopped
        return std::function<void()>([this, ran, phase] {
            if (!ran && phase == Phase::FromCrib)
                return endRun(stopText());
            if (!ran)
                return autoEnded(m_model.run()->stopping->reason() == analysis::Stopping::Reason::Time ? analysis::Outcome::TimeUp
                                                                                                       : analysis::Outcome::Stopped);
            if (phase != Phase::FromCrib)
                autoStepShown(phase);
            autoStep();
        });
    });
}

// What the solver's last step left, as the step by hand would show it.
void AnalysisWindow::autoStepShown(analysis::Attack::Phase phase)
{
    using Phase = analysis::Attack::Phase;
    const analysis::Solver &solver = *m_attack->solver();
    if (phase == Phase::RateWidths) {
        m_model.takeRatings(solver.ratings());
        const std::vector<int> likely = analysis::likelyWidths(solver.ratings(), 3);
        m_ui->Chart->showChart([ratings = solver.ratings(), likely] { return widthChart(ratings, likely); });
        explain([likely, messages = m_model.read().messages] { return texts::widthsRated(likely, messages); });
    } else if (phase == Phase::SearchOrders) {
        listOrders(solver.searched());
        showOrder(m_model.order());
        explain([width = solver.width(), read = m_model.read()] { return orderFoundWith(width, read); });
    } else if (phase == Phase::SearchSquare) {
        const analysis::SquareFound &found = solver.square();
        m_model.takeResult(found.order, found.square, found.language, false);
        showResult();
        const std::size_t letters = m_model.letters();
        explain([reads = analysis::readsAs(found.score, letters, found.language, solver.best().languagesTried), letters,
                  language = found.language, order = found.order, square = m_model.squareAsFixed(), method = m_model.read().method] {
            return solvedWith(texts::squareFound(reads, letters, language), reads, order, square, method);
        });
    }
    m_ui->HandOverButton->setEnabled(false);
}

// The end of "Alles automatisch": the best result of every try, the lists and chart its own.
void AnalysisWindow::autoEnded(analysis::Outcome outcome)
{
    const analysis::Solution best = m_attack->best();
    const bool shown = !best.order.empty();
    if (shown) {
        if (!m_model.orders().empty() && m_model.orders().front().order.size() != best.order.size()) // another length's orders
            m_ui->OrdersList->clearOrders();
        m_model.takeResult(best.order, best.square, best.language, outcome == analysis::Outcome::Found);
        showResult();
    } else {
        showFinishedOrder();
    }
    analysis::Solution ending = best;
    ending.outcome = outcome;
    const Wording text = [outcome, attempt = shown && outcome != analysis::Outcome::Found, seconds = m_model.settings().seconds,
                          letters = m_model.letters(), found = best.language, asked = m_model.settings().language,
                          reads = texts::readsUnconfirmed(ending), order = best.order,
                          square = shown ? m_model.squareAsFixed() : std::string(), read = m_model.read()] {
        const QString said = solvedWith(texts::ended(outcome, attempt, seconds, letters, found, asked, reads),
                                        outcome == analysis::Outcome::Found, order, square, read.method);
        // The messages the search set aside stay said at its end: the plaintext is of the others.
        const QString aside = messages::setAsideMessages(read);
        return aside.isEmpty() ? said : said + QLatin1Char(' ') + aside;
    };
    if (outcome == analysis::Outcome::Stopped || outcome == analysis::Outcome::TimeUp) {
        m_model.endRun();
        setBusy(false); // the best attempt stays on the board, the bar where the run stopped
        explain(text);
        return;
    }
    endRun(text);
}

// With a known plaintext no search was needed: the orders that agree with it, the one that reads
// best in the crib's language.
void AnalysisWindow::cribEnded()
{
    const analysis::Solution solved = m_attack->best();
    if (solved.order.empty())
        return endRun(texts::noOrderFitsCrib);
    m_model.takeResult(solved.order, solved.square, solved.language, solved.found);
    showResult();
    markGuessedLetters(solved);
    endRun([solved] { return texts::cribSolved(solved); });
}

// ---- showing ----

void AnalysisWindow::showOrder(const std::vector<int> &order)
{
    const analysis::Ciphertexts &read = m_model.read();
    m_board->setMovableColumns(int(order.size()));
    m_ui->OrderEdit->setText(texts::columnRanks(order));
    const std::string keyword = analysis::keywordOfOrder(order);
    m_ui->KeywordEdit->setText(QString::fromLatin1(keyword.c_str()));
    if (read.messages.empty())
        return;
    transposition::setKeyword(m_boards, keyword);
    transposition::insertSymbols(m_boards, analysis::rowsOf(read.messages.front(), order));
    transposition::cutRest(m_boards);
    const std::size_t rows = (read.messages.front().size() + order.size() - 1) / order.size();
    m_wordings.write(m_ui->BoardGroup, [this, rows] { m_ui->BoardGroup->setTitle(texts::boardTitle(rows, std::size_t(Boards::GridSide))); });
    if (m_model.square().empty()) {
        const double score = analysis::orderScore(read.messages, order, read.method);
        const double chance = analysis::orderScore(analysis::shuffledMessages(read.messages, AnalysisModel::Seed), order, read.method);
        m_wordings.write(m_ui->ScoreEdit, [this, score, chance] { setFieldText(m_ui->ScoreEdit, texts::pairSentence(score, chance)); });
        m_ui->SquareEdit->clear();
        m_ui->PlaintextMemo->clear();
    }
}

// An order and a square as a finished step left them: board, fields, pairs and plaintext.
void AnalysisWindow::showResult()
{
    showOrder(m_model.order());
    showPairs();
    showSquare();
}

void AnalysisWindow::showSquare()
{
    const std::string fixed = m_model.squareAsFixed();
    m_ui->SquareEdit->setText(QString::fromLatin1(fixed.c_str()));
    m_wordings.write(m_ui->SquareEdit, [this, guessed = std::count(fixed.begin(), fixed.end(), '?')] {
        m_ui->SquareEdit->setAccessibleDescription(texts::guessedCells(std::size_t(guessed)));
        m_ui->SquareEdit->setToolTip(texts::guessedCells(std::size_t(guessed)));
    });
    const analysis::Solution shown = m_model.solution();
    m_ui->PlaintextMemo->setPlainText(texts::plaintextLines(shown.plaintext, m_model.read().messages));
    const int languages = m_model.settings().language ? 1 : 2;
    m_wordings.write(m_ui->ScoreEdit, [this, score = shown.score, reads = analysis::readsAs(shown.score, m_model.letters(), shown.language, languages),
                                 line = analysis::foundLine(m_model.letters(), shown.language, languages), letters = m_model.letters(),
                                 language = shown.language] {
        setFieldText(m_ui->ScoreEdit, texts::readingSentence(score, reads, language, line, letters));
    });
}

// After a known plaintext: the letters whose cells the crib did not reach are guesses, and look it.
void AnalysisWindow::markGuessedLetters(const analysis::Solution &solution)
{
    std::vector<bool> guessedCells;
    for (bool proven : solution.cribCells)
        guessedCells.push_back(!proven);
    const std::vector<bool> guessed = analysis::lettersFromCells(m_model.read().messages, solution.order, m_model.read().method, guessedCells);
    QTextCharFormat mark;
    mark.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    mark.setUnderlineStyle(QTextCharFormat::DotLine);
    QTextCursor cursor(m_ui->PlaintextMemo->document());
    int at = 0;
    for (std::size_t letter = 0; letter < guessed.size(); ++letter, ++at) {
        while (m_ui->PlaintextMemo->document()->characterAt(at) == QChar::ParagraphSeparator)
            ++at; // the line between two messages
        if (!guessed[letter])
            continue;
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
}

bool AnalysisWindow::handOverToDecoder()
{
    if (!m_model.resultReady() || m_model.read().messages.empty()) {
        refuse(messages::analysisNeedsOrder());
        return false;
    }
    DecipherHandOver handed;
    handed.ciphertext = fromWindows1252(groupedForm(m_model.read().messages.front(), 5));
    handed.substitutionKeyword = QString::fromLatin1(m_model.squareAsFixed().c_str());
    handed.transpositionKeyword = QString::fromLatin1(analysis::keywordOfOrder(m_model.order()).c_str());
    handed.method = m_model.read().method;
    handed.direction = FillDirection::AtoZ;
    m_handOver(handed);
    return true;
}
