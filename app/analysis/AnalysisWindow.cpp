#include "app/analysis/AnalysisWindow.h"

#include "analysis/BlockOrder.h"
#include "analysis/KnownPlaintext.h"
#include "analysis/Scoring.h"
#include "app/analysis/AnalysisCharts.h"
#include "app/analysis/AnalysisTexts.h"
#include "app/decipher/DecipherHandOver.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/Language.h"
#include "app/widgets/Messages.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Grouping.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"
#include "app/analysis/AnalysisMessages.h"

#include <QChartView>
#include <QCloseEvent>
#include <QHeaderView>
#include <QScreen>
#include <QtConcurrent>

#include <random>

namespace texts = analysisTexts;

namespace {

constexpr std::uint32_t seed = 1; // every run of a step on the same input gives the same result
constexpr BoardCanvas::Look boardLook{0.6, true, 9};

// The pair score of an order beside what the same symbols in random order give under it.
QString pairSentence(const std::vector<std::string> &messages, const std::vector<int> &order, Method method)
{
    std::vector<std::string> shuffled = messages;
    std::mt19937 random(seed);
    for (std::string &m : shuffled)
        std::shuffle(m.begin(), m.end(), random);
    return texts::pairSentence(analysis::orderScore(messages, order, method), analysis::orderScore(shuffled, order, method));
}

} // namespace

AnalysisWindow::AnalysisWindow(HandOver handOver, QWidget *parent)
    : QMainWindow(parent)
    , m_handOver(std::move(handOver))
{
    setupUi(this);
    setWindowFlag(Qt::Window);
    char fill = 0;
    m_boards = Boards::create(fill, [](int) { return 0; });
    m_board = BoardCanvas::transpositionBoard(m_boards, BoardGroup, boardLook);
    BoardLayout->addWidget(m_board);
    connect(m_board, &BoardCanvas::columnMoveRequested, this, &AnalysisWindow::columnMoved);
    m_chart = new QChartView(ChartHolder);
    m_chart->setRenderHint(QPainter::Antialiasing);
    auto *chartLayout = new QVBoxLayout(ChartHolder);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart);
    PairsTable->setColumnCount(4);
    setPairHeaders();
    PairsTable->verticalHeader()->setVisible(false);
    PairsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ActionOpenCiphertexts, &QAction::triggered, this, &AnalysisWindow::openCiphertextsFromDialog);
    connect(ActionSaveResult, &QAction::triggered, this, &AnalysisWindow::saveResultFromDialog);
    connect(ActionClose, &QAction::triggered, this, &QWidget::close);
    connect(CountButton, &QPushButton::clicked, this, &AnalysisWindow::countSymbols);
    connect(WidthsButton, &QPushButton::clicked, this, &AnalysisWindow::rateWidths);
    connect(OrderButton, &QPushButton::clicked, this, &AnalysisWindow::searchOrder);
    connect(PairsButton, &QPushButton::clicked, this, &AnalysisWindow::countPairs);
    connect(SquareButton, &QPushButton::clicked, this, &AnalysisWindow::searchSquare);
    connect(AutoButton, &QPushButton::clicked, this, &AnalysisWindow::runAll);
    connect(CancelButton, &QPushButton::clicked, this, &AnalysisWindow::cancel);
    connect(HandOverButton, &QPushButton::clicked, this, &AnalysisWindow::handOverToDecoder);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &AnalysisWindow::stepEnded);
    connect(PairsTable, &QTableWidget::cellChanged, this, &AnalysisWindow::pairEdited);
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, &AnalysisWindow::languageChosen);
    MenuBar->addMenu(language::makeMenu(this, language::MenuTitle::OtherWindow));
    // What was found belongs to the texts it was found in: a run over texts changed since it
    // started stops, and what it found is dropped when it ends.
    for (QPlainTextEdit *input : {CiphertextsMemo, CribMemo})
        connect(input, &QPlainTextEdit::textChanged, this, [this] {
            ++m_inputGeneration;
            if (m_running)
                cancel();
            else
                clearResults();
        });
    connect(OrdersList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && std::size_t(row) < m_orders.size() && !m_running) {
            m_order = m_orders[std::size_t(row)].order;
            showOrder(m_order);
            if (!m_square.empty())
                showSquare(m_square);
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
    if (m_stopping)
        m_stopping->stopByUser();
    m_watcher.waitForFinished();
}

// The texts that are not the form's own: the board's and chart's names, the table's heads, and
// what the steps wrote.
void AnalysisWindow::setPairHeaders()
{
    m_board->setAccessibleDescription(tr("Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, "
                                         "ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort."));
    m_chart->setAccessibleName(tr("Diagramm"));
    PairsTable->setHorizontalHeaderLabels({tr("Paar"), tr("Anzahl"), tr("Anteil"), tr("Buchstabe")});
}

void AnalysisWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int chosen = LanguageBox->currentIndex();
        retranslateUi(this);
        LanguageBox->setCurrentIndex(chosen);
        setPairHeaders();
        m_wordings.rewriteAll();
        if (!m_square.empty() && PairsTable->rowCount() > 0)
            fillPairs(); // shares as the language writes numbers
    }
    QMainWindow::changeEvent(event);
}

std::optional<Language> AnalysisWindow::chosenLanguage() const
{
    switch (LanguageBox->currentIndex()) {
    case 1: return Language::German;
    case 2: return Language::English;
    default: return std::nullopt;
    }
}

// A language fixed by hand scores the reading shown in it; "selbst erkennen" keeps the one the
// search took.
void AnalysisWindow::languageChosen()
{
    if (const std::optional<Language> chosen = chosenLanguage(); chosen && !m_running) {
        m_language = *chosen;
        if (!m_square.empty())
            showSquare(m_square);
    }
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    cancel(); // a search nobody sees any more stops
    QMainWindow::closeEvent(event);
}

void AnalysisWindow::waitForStep()
{
    while (m_running) {
        m_watcher.waitForFinished();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

void AnalysisWindow::setBusy(bool busy)
{
    m_running = busy;
    for (QPushButton *step : {CountButton, WidthsButton, OrderButton, PairsButton, SquareButton, AutoButton})
        step->setEnabled(!busy);
    HandOverButton->setEnabled(!busy && m_resultReady && !m_order.empty() && !m_square.empty());
    CancelButton->setEnabled(busy);
    // Another input or a result to save waits until the run has ended.
    ActionOpenCiphertexts->setEnabled(!busy);
    ActionSaveResult->setEnabled(!busy);
    // Nothing can be typed while a search runs, and the fields show it.
    for (QWidget *input : std::initializer_list<QWidget *>{CiphertextsMemo, CribMemo, WidthSpin, TimeSpin, LanguageBox, PairsTable, OrdersList})
        input->setEnabled(!busy);
}

void AnalysisWindow::explain(Wording text)
{
    m_wordings.write(StepInfo, [this, text] {
        const QString shown = text();
        StepInfo->setText(shown);
        StepInfo->setAccessibleDescription(shown);
    });
}

// A chart is made again when the language changes, with its titles in the new one.
void AnalysisWindow::setChart(std::function<QChart *()> chart)
{
    m_wordings.write(m_chart, [this, chart] {
        QChart *old = m_chart->chart();
        m_chart->setChart(chart ? chart() : new QChart);
        delete old;
    });
}

void AnalysisWindow::refuse(const QString &why)
{
    messages::show(this, why);
}

// Everything found so far: it belonged to an input that is no longer the one shown.
void AnalysisWindow::clearResults()
{
    m_ratings.clear();
    m_orders.clear();
    m_order.clear();
    m_square.clear();
    m_fixed.clear();
    m_read = {};
    m_solver.reset();
    m_resultReady = false;
    OrdersList->clear();
    PairsTable->setRowCount(0);
    OrderEdit->clear();
    KeywordEdit->clear();
    SquareEdit->clear();
    m_wordings.write(ScoreEdit, [this] { setFieldText(ScoreEdit, QString()); });
    PlaintextMemo->clear();
    setChart(nullptr);
    clearBoard();
    m_board->setMovableColumns(0);
    ProgressBar->setValue(0);
    HandOverButton->setEnabled(false);
    explain(texts::start);
}

// The whole board empty, as before any order was shown.
void AnalysisWindow::clearBoard()
{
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
    const QString typed = blankedInvisibles(CiphertextsMemo->toPlainText());
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(typed));
    if (read.refusal != analysis::InputRefusal::None) {
        refuse(messages::ciphertextsRefusal(read, typed));
        return false;
    }
    if (read.messages != m_read.messages || read.method != m_read.method) {
        clearResults();
        m_fixed.assign(std::size_t(square::symbolCount(read.method)), 0);
    }
    m_read = read;
    return true;
}

int AnalysisWindow::chosenWidth() const
{
    if (WidthSpin->value() > 0)
        return WidthSpin->value();
    const std::vector<int> likely = analysis::likelyWidths(m_ratings, 1);
    return likely.empty() ? 0 : likely.front();
}

analysis::SolveSettings AnalysisWindow::solveSettings() const
{
    analysis::SolveSettings settings;
    settings.seed = seed;
    settings.width = WidthSpin->value();
    settings.squares.fixed = m_fixed;
    return settings;
}

// A run: one step, or all of "Alles automatisch", with one bar and one stop.
void AnalysisWindow::beginRun()
{
    m_stopping = std::make_shared<analysis::Stopping>();
    m_stopping->setTimeLimit(TimeSpin->value());
    m_percent = std::make_shared<std::atomic<int>>(0);
    ProgressBar->setValue(0);
    setBusy(true);
}

void AnalysisWindow::runInBackground(Wording what, const Job &job)
{
    explain(std::move(what));
    const std::shared_ptr<analysis::Stopping> stopping = m_stopping;
    const std::shared_ptr<std::atomic<int>> percent = m_percent;
    // Never 100 before the run has ended, never back within a run; time counts as progress too,
    // so that a long search under a limit shows how much of it is left.
    const analysis::Progress progress = [this, stopping, percent](double share) {
        const int value = std::min(99, int(std::max(share, stopping->timeShare()) * 100));
        int seen = percent->load();
        while (value > seen && !percent->compare_exchange_weak(seen, value)) {
        }
        if (value > seen)
            QMetaObject::invokeMethod(this, [this, value] { ProgressBar->setValue(std::max(value, ProgressBar->value())); },
                                      Qt::QueuedConnection);
        return !stopping->due();
    };
    m_runGeneration = m_inputGeneration;
    m_watcher.setFuture(QtConcurrent::run([this, job, progress] { m_finish = job(progress); }));
}

void AnalysisWindow::stepEnded()
{
    std::function<void()> finish = std::move(m_finish);
    m_finish = nullptr;
    if (m_runGeneration != m_inputGeneration) { // the input changed while the step ran
        m_solver.reset();
        setBusy(false);
        clearResults();
        return;
    }
    if (finish)
        finish();
}

std::size_t AnalysisWindow::letters() const
{
    std::size_t letters = 0;
    for (const std::string &m : m_read.messages)
        letters += m.size() / 2;
    return letters;
}

bool AnalysisWindow::stopped() const
{
    return m_stopping && m_stopping->reason() != analysis::Stopping::Reason::None;
}

AnalysisWindow::Wording AnalysisWindow::stopText() const
{
    const bool time = m_stopping && m_stopping->reason() == analysis::Stopping::Reason::Time;
    return [outcome = time ? analysis::Outcome::TimeUp : analysis::Outcome::Stopped, seconds = TimeSpin->value(),
            letters = letters(), asked = chosenLanguage()] {
        return texts::ended(outcome, false, seconds, letters, Language::German, asked);
    };
}

// The run is over: the bar full only when it ran to its end.
void AnalysisWindow::endRun(Wording text)
{
    const bool complete = !stopped();
    if (!complete)
        showFinishedOrder();
    setBusy(false);
    if (complete)
        ProgressBar->setValue(ProgressBar->maximum());
    explain(std::move(text));
}

// A search stopped half-way leaves the board as the last finished step had it, or empty.
void AnalysisWindow::showFinishedOrder()
{
    if (!m_order.empty())
        return showOrder(m_order);
    clearBoard();
    m_board->setMovableColumns(0);
    OrderEdit->clear();
    KeywordEdit->clear();
    m_wordings.write(ScoreEdit, [this] { setFieldText(ScoreEdit, QString()); });
}

void AnalysisWindow::cancel()
{
    if (m_stopping && m_running)
        m_stopping->stopByUser();
}

bool AnalysisWindow::countSymbols()
{
    if (!readInputs())
        return false;
    setChart([counts = analysis::symbolCounts(m_read.messages), method = m_read.method] { return symbolChart(counts, method); });
    explain([read = m_read] { return texts::symbolsCounted(read); });
    ProgressBar->setValue(ProgressBar->maximum());
    return true;
}

bool AnalysisWindow::rateWidths()
{
    if (!countSymbols())
        return false;
    const std::vector<std::string> messages = m_read.messages;
    const Method method = m_read.method;
    beginRun();
    runInBackground(texts::ratingWidths, [=, this](const analysis::Progress &progress) {
        auto ratings = std::make_shared<std::vector<analysis::WidthRating>>(analysis::rateWidths(messages, method, seed, progress));
        return std::function<void()>([this, ratings] {
            if (stopped() || ratings->empty())
                return endRun(stopText());
            m_ratings = *ratings;
            const std::vector<int> likely = analysis::likelyWidths(m_ratings, 3);
            setChart([ratings = m_ratings, likely] { return widthChart(ratings, likely); });
            endRun([likely, messages = m_read.messages] { return texts::widthsRated(likely, messages); });
        });
    });
    return true;
}

bool AnalysisWindow::searchOrder()
{
    if (!readInputs())
        return false;
    const int width = chosenWidth();
    const std::vector<int> possible = analysis::possibleWidths(m_read.messages);
    if (width == 0 || std::find(possible.begin(), possible.end(), width) == possible.end()) {
        refuse(messages::analysisNeedsWidth(possible.empty() ? 25 : possible.front()));
        return false;
    }
    const std::vector<std::string> messages = m_read.messages;
    const Method method = m_read.method;
    analysis::SolveSettings settings = solveSettings();
    // The board follows the search as it improves.
    settings.orders.improved = [this](const analysis::OrderFound &found) {
        QMetaObject::invokeMethod(this, [this, order = found.order] { if (m_running) showOrder(order); }, Qt::QueuedConnection);
    };
    beginRun();
    runInBackground([width] { return texts::searchingOrder(width, 0); }, [=, this](const analysis::Progress &progress) {
        auto searched = std::make_shared<analysis::WidthSearched>(analysis::searchWidth(messages, method, width, settings, 0, progress));
        return std::function<void()>([this, searched, width] {
            if (stopped() || searched->candidates.empty())
                return endRun(stopText());
            listOrders(*searched);
            m_order = m_orders.front().order;
            m_square.clear();
            m_resultReady = false;
            PairsTable->setRowCount(0);
            showOrder(m_order);
            endRun([width] { return texts::orderFound(width); });
        });
    });
    return true;
}

bool AnalysisWindow::readInputsWithOrder()
{
    if (!readInputs())
        return false;
    if (m_order.empty()) {
        refuse(messages::analysisNeedsOrder());
        return false;
    }
    return true;
}

bool AnalysisWindow::countPairs()
{
    if (!readInputsWithOrder())
        return false;
    if (m_square.empty()) {
        std::vector<std::string> rows;
        for (const std::string &m : m_read.messages)
            rows.push_back(analysis::rowsOf(m, m_order));
        m_language = chosenLanguage().value_or(analysis::likelierLanguage(analysis::pairCounts(rows, m_read.method)));
        m_square = analysis::frequencyGuess(m_read.messages, m_order, m_read.method, m_language);
    }
    fillPairs();
    showSquare(m_square);
    m_resultReady = true;
    HandOverButton->setEnabled(!m_running);
    explain([language = m_language] { return texts::countingPairs(language); });
    return true;
}

// The pair table and chart for the order and square shown.
void AnalysisWindow::fillPairs()
{
    std::vector<std::string> rows;
    for (const std::string &m : m_read.messages)
        rows.push_back(analysis::rowsOf(m, m_order));
    const std::vector<int> counts = analysis::pairCounts(rows, m_read.method);
    setChart([counts, language = m_language] { return pairChart(counts, language); });
    int total = 0;
    for (int n : counts)
        total += n;
    const std::string_view letters = square::symbolLetters(m_read.method);
    m_fillingPairs = true;
    PairsTable->setRowCount(int(counts.size()));
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        const QString pair = QString(QLatin1Char(letters[cell / letters.size()])) + QLatin1Char(letters[cell % letters.size()]);
        const auto fixedItem = [](const QString &text) {
            auto *item = new QTableWidgetItem(text);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            return item;
        };
        PairsTable->setItem(int(cell), 0, fixedItem(pair));
        PairsTable->setItem(int(cell), 1, fixedItem(QString::number(counts[cell])));
        PairsTable->setItem(int(cell), 2, fixedItem(tr("%1 %").arg(texts::shownNumber(total ? 100.0 * counts[cell] / total : 0.0, 1))));
        PairsTable->setItem(int(cell), 3, new QTableWidgetItem(QString(QLatin1Char(m_square[cell]))));
    }
    m_fillingPairs = false;
}

void AnalysisWindow::pairEdited(int row, int column)
{
    if (m_fillingPairs || column != 3 || m_square.empty())
        return;
    QTableWidgetItem *item = PairsTable->item(row, column);
    const QString typed = item->text().trimmed().toUpper();
    const std::string alphabet = square::plainAlphabet(m_read.method, FillDirection::AtoZ);
    const std::size_t cell = std::size_t(row);
    if (typed.size() == 1 && alphabet.find(char(typed[0].unicode())) != std::string::npos) {
        const char letter = char(typed[0].unicode());
        const std::size_t at = m_square.find(letter);
        std::swap(m_square[at], m_square[cell]);
        // A letter stands for one pair only: set for this pair, it is no longer fixed at another.
        for (char &fixed : m_fixed)
            if (fixed == letter)
                fixed = 0;
        m_fixed[cell] = letter;
    } else {
        m_fixed[cell] = 0;
    }
    m_fillingPairs = true;
    for (int r = 0; r < PairsTable->rowCount(); ++r)
        PairsTable->item(r, 3)->setText(QString(QLatin1Char(m_square[std::size_t(r)])));
    m_fillingPairs = false;
    showSquare(m_square);
}

bool AnalysisWindow::searchSquare()
{
    if (!readInputsWithOrder())
        return false;
    const std::vector<std::string> messages = m_read.messages;
    const Method method = m_read.method;
    const std::vector<int> order = m_order;
    analysis::SquareSearchSettings settings;
    settings.seed = seed;
    settings.fixed = m_fixed;
    const std::optional<Language> language = chosenLanguage();
    beginRun();
    runInBackground([width = int(order.size()), language] { return texts::searchingSquare(0, 1, width, language); },
                    [=, this](const analysis::Progress &progress) {
        auto found = std::make_shared<analysis::SquareFound>(
            analysis::searchSquareIn(messages, order, method, settings, language, progress));
        return std::function<void()>([this, found] {
            if (stopped() || found->square.empty())
                return endRun(stopText());
            m_language = found->language;
            showResult(found->order, found->square);
            m_resultReady = true;
            endRun([reads = analysis::readsAs(found->score, letters(), found->language), letters = letters(),
                    language = found->language] { return texts::squareFound(reads, letters, language); });
        });
    });
    return true;
}

void AnalysisWindow::listOrders(const analysis::WidthSearched &searched)
{
    // The orders worth a square search first, then the search's other good orders.
    m_orders.clear();
    for (const std::vector<int> &order : searched.candidates)
        m_orders.push_back({order, analysis::orderScore(m_read.messages, order, m_read.method)});
    for (const analysis::OrderFound &f : searched.orders)
        if (std::none_of(m_orders.begin(), m_orders.end(), [&](const analysis::OrderFound &o) { return o.order == f.order; }))
            m_orders.push_back(f);
    OrdersList->clear();
    const bool blocks = !m_orders.empty() && m_orders.front().order.size() % 2 == 0;
    for (std::size_t i = 0; i < m_orders.size(); ++i)
        OrdersList->addItem(QString());
    // The list's words follow the language; its orders stay.
    m_wordings.write(OrdersList, [this, blocks] {
        for (int row = 0; row < OrdersList->count() && std::size_t(row) < m_orders.size(); ++row) {
            const analysis::OrderFound &o = m_orders[std::size_t(row)];
            OrdersList->item(row)->setText(texts::orderListItem(
                o.order, o.score, blocks, blocks ? analysis::followScore(m_read.messages, o.order, m_read.method) : 0));
        }
    });
    OrdersList->setCurrentRow(0);
}

// A column of the board moved by hand: the order follows the board, and the scores show at once.
void AnalysisWindow::columnMoved(int from, int to)
{
    const int width = int(m_order.size());
    if (m_running || from >= width || to >= width)
        return;
    const int place = analysis::placesOf(m_order)[std::size_t(from)];
    const double before = analysis::orderScore(m_read.messages, m_order, m_read.method);
    m_order = analysis::withColumnMoved(m_order, from, to);
    const double after = analysis::orderScore(m_read.messages, m_order, m_read.method);
    OrdersList->setCurrentRow(-1);
    showOrder(m_order);
    if (!m_square.empty())
        showSquare(m_square);
    explain([=] { return texts::columnMoved(place, to, before, after); });
}

void AnalysisWindow::runAll()
{
    if (m_running)
        return;
    // A new run replaces every result; only the letters the user set for pairs stay.
    const std::vector<std::string> messages = m_read.messages;
    const std::string fixed = m_fixed;
    clearResults();
    if (!countSymbols())
        return;
    if (m_read.messages == messages && fixed.size() == m_fixed.size())
        m_fixed = fixed;
    const std::string crib = cleanInput(toWindows1252(CribMemo->toPlainText()), m_read.method);
    if (!crib.empty())
        return solveWithCrib(crib);
    analysis::SolveSettings settings = solveSettings();
    settings.orders.improved = [this](const analysis::OrderFound &found) {
        QMetaObject::invokeMethod(this, [this, order = found.order] { if (m_running) showOrder(order); }, Qt::QueuedConnection);
    };
    m_solver = std::make_unique<analysis::Solver>(m_read.messages, m_read.method, settings);
    beginRun();
    autoStep();
}

// "Alles automatisch": the solver's next step off the window's thread, then what it left shown.
void AnalysisWindow::autoStep()
{
    using Phase = analysis::Solver::Phase;
    analysis::Solver *solver = m_solver.get();
    const Phase phase = solver->phase();
    if (phase == Phase::Finished)
        return autoEnded(solver->best().outcome);
    Wording what = texts::ratingWidths;
    if (phase == Phase::SearchOrders)
        what = [width = solver->widthDue(), round = solver->round()] { return texts::searchingOrder(width, round); };
    else if (phase == Phase::SearchSquare)
        what = [candidate = solver->candidate(), count = solver->searched().candidates.size(), width = solver->width(),
                language = chosenLanguage()] { return texts::searchingSquare(candidate, count, width, language); };
    runInBackground(what, [this, solver, phase](const analysis::Progress &progress) {
        const bool done = solver->step(progress);
        return std::function<void()>([this, done, phase] {
            if (!done)
                return autoEnded(m_stopping->reason() == analysis::Stopping::Reason::Time ? analysis::Outcome::TimeUp
                                                                                          : analysis::Outcome::Stopped);
            autoStepShown(phase);
            autoStep();
        });
    });
}

// What the solver's last step left, as the step by hand would show it.
void AnalysisWindow::autoStepShown(analysis::Solver::Phase phase)
{
    using Phase = analysis::Solver::Phase;
    const analysis::Solver &solver = *m_solver;
    if (phase == Phase::RateWidths) {
        m_ratings = solver.ratings();
        const std::vector<int> likely = analysis::likelyWidths(m_ratings, 3);
        setChart([ratings = m_ratings, likely] { return widthChart(ratings, likely); });
        explain([likely, messages = m_read.messages] { return texts::widthsRated(likely, messages); });
    } else if (phase == Phase::SearchOrders) {
        listOrders(solver.searched());
        m_order = m_orders.front().order;
        m_square.clear();
        showOrder(m_order);
        explain([width = solver.width()] { return texts::orderFound(width); });
    } else if (phase == Phase::SearchSquare) {
        const analysis::SquareFound &found = solver.square();
        m_language = found.language;
        showResult(found.order, found.square);
        explain([reads = analysis::readsAs(found.score, letters(), found.language), letters = letters(),
                 language = found.language] { return texts::squareFound(reads, letters, language); });
    }
    HandOverButton->setEnabled(false);
}

// The end of "Alles automatisch": the best result of every try, the lists and chart its own.
void AnalysisWindow::autoEnded(analysis::Outcome outcome)
{
    const analysis::Solution best = m_solver->best();
    const bool shown = !best.order.empty();
    if (shown) {
        if (!m_orders.empty() && m_orders.front().order.size() != best.order.size()) { // the list holds another length's orders
            m_orders.clear();
            OrdersList->clear();
        }
        m_language = best.language;
        showResult(best.order, best.square);
    } else {
        showFinishedOrder();
    }
    m_resultReady = outcome == analysis::Outcome::Found;
    const Wording text = [outcome, attempt = shown && outcome != analysis::Outcome::Found, seconds = TimeSpin->value(),
                          letters = letters(), found = best.language, asked = chosenLanguage()] {
        return texts::ended(outcome, attempt, seconds, letters, found, asked);
    };
    if (outcome == analysis::Outcome::Stopped || outcome == analysis::Outcome::TimeUp) {
        setBusy(false); // the best attempt stays on the board, the bar where the run stopped
        explain(text);
        return;
    }
    endRun(text);
}

// With a known plaintext no search is needed: the orders that agree with it, the one that reads
// best in the crib's language.
void AnalysisWindow::solveWithCrib(const std::string &crib)
{
    const std::string first = m_read.messages.front();
    const Method method = m_read.method;
    const int width = WidthSpin->value();
    const int widest = width > 0 ? width : analysis::possibleWidths({first}).back();
    const std::size_t needed = analysis::cribLettersNeeded(widest, first.size());
    if (crib.size() < needed || 2 * crib.size() > first.size()) {
        refuse(2 * crib.size() > first.size() ? messages::cribTooLong(first.size())
                                              : texts::cribTooShort(crib.size(), needed, widest));
        return;
    }
    const Language language = chosenLanguage().value_or(analysis::languageOfText(crib));
    beginRun();
    runInBackground(texts::derivingFromCrib, [=, this](const analysis::Progress &progress) {
        auto known = std::make_shared<std::vector<analysis::KnownSolution>>(
            analysis::solveKnownPlaintext(first, crib, method, language, transposition::MaxColumns, progress));
        return std::function<void()>([this, known, width, language] {
            if (stopped())
                return endRun(stopText());
            const auto match = std::find_if(known->begin(), known->end(),
                                            [width](const analysis::KnownSolution &k) { return width == 0 || k.width == width; });
            if (match == known->end())
                return endRun(texts::noOrderFitsCrib);
            const bool reads = match->score >= analysis::foundScore(language);
            m_language = language;
            showResult(match->order, match->square);
            m_resultReady = reads;
            endRun([width = match->width, reads, language] { return texts::cribSolved(width, reads, language); });
        });
    });
}

void AnalysisWindow::showOrder(const std::vector<int> &order)
{
    m_board->setMovableColumns(int(order.size()));
    OrderEdit->setText(texts::orderNumbers(order));
    const std::string keyword = analysis::keywordOfOrder(order);
    KeywordEdit->setText(QString::fromLatin1(keyword.c_str()));
    if (!m_read.messages.empty()) {
        const std::string rows = analysis::rowsOf(m_read.messages.front(), order);
        transposition::setKeyword(m_boards, keyword);
        transposition::insertSymbols(m_boards, rows);
        transposition::cutRest(m_boards);
        if (m_square.empty()) {
            m_wordings.write(ScoreEdit, [this, messages = m_read.messages, order, method = m_read.method] {
                setFieldText(ScoreEdit, pairSentence(messages, order, method));
            });
            SquareEdit->clear();
            PlaintextMemo->clear();
        }
    }
}

// An order and a square as a finished step left them: board, fields, pairs and plaintext.
void AnalysisWindow::showResult(const std::vector<int> &order, const std::string &square)
{
    m_order = order;
    m_square = square;
    showOrder(m_order);
    fillPairs();
    showSquare(m_square);
}

void AnalysisWindow::showSquare(const std::string &square)
{
    SquareEdit->setText(QString::fromLatin1(square.c_str()));
    const std::string text = analysis::decipherWith(m_read.messages, m_order, square, m_read.method);
    PlaintextMemo->setPlainText(QString::fromLatin1(text.c_str()));
    const double score = analysis::textScore(text, m_language);
    m_wordings.write(ScoreEdit, [this, score, reads = analysis::readsAs(score, letters(), m_language), language = m_language] {
        setFieldText(ScoreEdit, texts::readingSentence(score, reads, language));
    });
}

bool AnalysisWindow::handOverToDecoder()
{
    if (!m_resultReady || m_running || m_order.empty() || m_square.empty() || m_read.messages.empty()) {
        refuse(messages::analysisNeedsOrder());
        return false;
    }
    DecipherHandOver handed;
    handed.ciphertext = fromWindows1252(groupedForm(m_read.messages.front(), 5));
    handed.substitutionKeyword = QString::fromLatin1(m_square.c_str());
    handed.transpositionKeyword = QString::fromLatin1(analysis::keywordOfOrder(m_order).c_str());
    handed.method = m_read.method;
    handed.direction = FillDirection::AtoZ;
    m_handOver(handed);
    return true;
}
