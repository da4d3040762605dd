#include "app/analysis/AnalysisWindow.h"

#include "analysis/BlockOrder.h"
#include "analysis/KnownPlaintext.h"
#include "analysis/Scoring.h"
#include "app/analysis/AnalysisCharts.h"
#include "app/decipher/DecipherWindow.h"
#include "app/widgets/BoardCanvas.h"
#include "app/widgets/FieldText.h"
#include "app/widgets/FormSetup.h"
#include "app/widgets/Messages.h"
#include "app/widgets/TextCodec.h"
#include "cipher/Cleaning.h"
#include "cipher/Grouping.h"
#include "cipher/SquareLayout.h"
#include "cipher/Transposition.h"

#include <QChartView>
#include <QHeaderView>
#include <QScreen>
#include <QtConcurrent>

#include <random>

namespace {

constexpr std::uint32_t seed = 1; // every run of a step on the same input gives the same result
constexpr BoardCanvas::Look boardLook{0.6, true, 9};

QString numbers(const std::vector<int> &order)
{
    QStringList columns;
    for (int c : order)
        columns << QString::number(c + 1);
    return columns.join(QLatin1Char(' '));
}

QString germanSentence(double score)
{
    const QString value = QLocale(QLocale::German).toString(score, 'f', 2);
    if (score >= analysis::foundScore)
        return QStringLiteral("%1: liest sich wie deutscher Text (Deutsch um −4,2, Buchstabensalat um −7)").arg(value);
    return QStringLiteral("%1: noch kein Deutsch (Deutsch um −4,2, Buchstabensalat um −7)").arg(value);
}

// The pair score of an order beside what the same symbols in random order give under it.
QString pairSentence(const std::vector<std::string> &messages, const std::vector<int> &order, Method method)
{
    std::vector<std::string> shuffled = messages;
    std::mt19937 random(seed);
    for (std::string &m : shuffled)
        std::shuffle(m.begin(), m.end(), random);
    const double score = analysis::orderScore(messages, order, method);
    const double chance = analysis::orderScore(shuffled, order, method);
    return QStringLiteral("Paarbewertung %1, Zufall %2: je weiter darüber, desto eher stehen die Spalten richtig")
        .arg(score, 0, 'f', 0)
        .arg(chance, 0, 'f', 0);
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
    for (int column = 0; column < Boards::GridSide; ++column)
        m_boards.KeyLetterLabels.setCaption(std::size_t(column), "");
    for (std::size_t cell = 0; cell < m_boards.GridCells.size(); ++cell)
        m_boards.GridCells.setCaption(cell, ""); // empty until an order is shown
    m_board = BoardCanvas::transpositionBoard(m_boards, BoardGroup, boardLook);
    m_board->setAccessibleDescription(QStringLiteral("Strg+Pfeil links oder rechts verschiebt die Spalte, in der man steht, "
                                                     "ebenso Ziehen mit der Maus; die Bewertung ändert sich sofort."));
    BoardLayout->addWidget(m_board);
    connect(m_board, &BoardCanvas::columnMoveRequested, this, &AnalysisWindow::columnMoved);
    m_chart = new QChartView(ChartHolder);
    m_chart->setAccessibleName(QStringLiteral("Diagramm"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    auto *chartLayout = new QVBoxLayout(ChartHolder);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart);
    PairsTable->setColumnCount(4);
    PairsTable->setHorizontalHeaderLabels({QStringLiteral("Paar"), QStringLiteral("Anzahl"), QStringLiteral("Anteil"),
                                           QStringLiteral("Buchstabe")});
    PairsTable->verticalHeader()->setVisible(false);
    PairsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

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
    connect(OrdersList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && std::size_t(row) < m_orders.size() && !m_running) {
            m_order = m_orders[std::size_t(row)].order;
            showOrder(m_order);
            if (!m_square.empty())
                showSquare(m_square);
        }
    });
    setBusy(false);
    ProgressBar->setValue(0);
    explain(QStringLiteral("Geheimtexte einfügen, die unter denselben Schlüsseln verschlüsselt wurden (mehrere Nachrichten "
                           "durch eine Leerzeile getrennt), dann Schritt für Schritt vorgehen oder „Alles automatisch“ wählen."));
    // Fits a 1366 x 768 screen, and opens inside any other.
    const QRect available = screen()->availableGeometry();
    resize(QSize(1340, 700).boundedTo(available.size() - QSize(16, 40)));
    move(available.center() - rect().center());
}

AnalysisWindow::~AnalysisWindow()
{
    m_cancel = true;
    m_watcher.waitForFinished();
}

void AnalysisWindow::waitForStep()
{
    m_watcher.waitForFinished();
    QCoreApplication::processEvents();
}

void AnalysisWindow::setBusy(bool busy)
{
    m_running = busy;
    for (QPushButton *step : {CountButton, WidthsButton, OrderButton, PairsButton, SquareButton, AutoButton})
        step->setEnabled(!busy);
    HandOverButton->setEnabled(!busy && !m_order.empty() && !m_square.empty());
    CancelButton->setEnabled(busy);
    CiphertextsMemo->setReadOnly(busy);
    CribMemo->setReadOnly(busy);
    if (!busy)
        ProgressBar->setValue(ProgressBar->maximum());
}

void AnalysisWindow::explain(const QString &text)
{
    StepInfo->setText(text);
    StepInfo->setAccessibleDescription(text);
}

void AnalysisWindow::refuse(const QString &why)
{
    m_auto = false;
    messages::show(this, why);
}

// The input as it stands, read anew before every step; what the user typed stays as typed.
bool AnalysisWindow::readInputs()
{
    const analysis::Ciphertexts read = analysis::readCiphertexts(toWindows1252(CiphertextsMemo->toPlainText()));
    if (read.refusal != analysis::InputRefusal::None) {
        refuse(messages::ciphertextsRefusal(read));
        return false;
    }
    if (read.messages != m_read.messages) {
        m_ratings.clear();
        m_orders.clear();
        m_order.clear();
        m_square.clear();
        m_fixed.assign(std::size_t(square::symbolCount(read.method)), 0);
        OrdersList->clear();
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

void AnalysisWindow::runInBackground(const QString &what, const Job &job)
{
    m_cancel = false;
    setBusy(true);
    ProgressBar->setValue(0);
    explain(what);
    const analysis::Progress progress = [this](double share) {
        QMetaObject::invokeMethod(this, [this, share] { ProgressBar->setValue(int(share * 100)); }, Qt::QueuedConnection);
        return !m_cancel.load();
    };
    m_watcher.setFuture(QtConcurrent::run([this, job, progress] { m_finish = job(progress); }));
}

void AnalysisWindow::stepEnded()
{
    setBusy(false);
    if (std::function<void()> finish = std::move(m_finish)) {
        m_finish = nullptr;
        finish();
    }
    HandOverButton->setEnabled(!m_order.empty() && !m_square.empty());
}

void AnalysisWindow::cancel()
{
    m_auto = false;
    m_cancel = true;
}

bool AnalysisWindow::countSymbols()
{
    if (!readInputs())
        return false;
    const std::array<int, 6> counts = analysis::symbolCounts(m_read.messages);
    QChart *old = m_chart->chart();
    m_chart->setChart(symbolChart(counts, m_read.method));
    delete old;
    QStringList lengths;
    for (const std::string &m : m_read.messages)
        lengths << QString::number(m.size());
    const bool six = m_read.method == Method::Adfgvx;
    explain(QStringLiteral("%1 Nachricht(en) mit %2 Symbolen. Es kommen %3 verschiedene Symbole vor (%4): also ein %5-Quadrat, "
                           "jedes Zeichen des Klartextes ist ein Paar davon. Die Symbole allein sind fast gleich häufig – "
                           "die Sprache steckt erst in den Paaren, wenn die Spalten wieder in der richtigen Folge stehen.")
                .arg(m_read.messages.size())
                .arg(lengths.join(QStringLiteral(", ")))
                .arg(six ? 6 : 5)
                .arg(six ? QStringLiteral("A D F G V X") : QStringLiteral("A D F G X"))
                .arg(six ? QStringLiteral("6 × 6") : QStringLiteral("5 × 5")));
    ProgressBar->setValue(ProgressBar->maximum());
    return true;
}

bool AnalysisWindow::rateWidths()
{
    if (!countSymbols())
        return false;
    const std::vector<std::string> messages = m_read.messages;
    const Method method = m_read.method;
    runInBackground(QStringLiteral("Jede mögliche Schlüssellänge wird kurz ausprobiert …"), [=, this](const analysis::Progress &progress) {
        auto ratings = std::make_shared<std::vector<analysis::WidthRating>>(analysis::rateWidths(messages, method, seed, progress));
        return std::function<void()>([this, ratings] {
            if (ratings->empty())
                return explain(QStringLiteral("Abgebrochen."));
            m_ratings = *ratings;
            const std::vector<int> likely = analysis::likelyWidths(m_ratings, 3);
            QChart *old = m_chart->chart();
            m_chart->setChart(widthChart(m_ratings, likely));
            delete old;
            const int k = likely.front();
            QStringList heights;
            for (std::size_t i = 0; i < m_read.messages.size(); ++i) {
                const std::size_t length = m_read.messages[i].size();
                heights << QStringLiteral("Nachricht %1: %2 lange Spalten zu %3, %4 kurze zu %5")
                               .arg(i + 1)
                               .arg(length % std::size_t(k))
                               .arg(length / std::size_t(k) + 1)
                               .arg(std::size_t(k) - length % std::size_t(k))
                               .arg(length / std::size_t(k));
            }
            QStringList shown;
            for (int w : likely)
                shown << QString::number(w);
            WidthSpin->setValue(k);
            if (m_auto)
                m_autoWidths.assign(likely.begin() + 1, likely.end());
            explain(QStringLiteral("Für jede Länge k wurden die Spalten kurz umsortiert und die Paare gezählt; verglichen wird mit "
                                   "denselben Symbolen in zufälliger Folge. Am weitesten über dem Zufall: %1 (Vielfache einer "
                                   "geraden Länge erscheinen oft auch). Weiter mit k = %2. %3.")
                        .arg(shown.join(QStringLiteral(", ")))
                        .arg(k)
                        .arg(heights.join(QStringLiteral("; "))));
            if (m_auto)
                searchOrder();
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
    runInBackground(QStringLiteral("Die Spaltenfolge für k = %1 wird gesucht: die Spalten werden vertauscht, verschoben und "
                                   "umgedreht, solange die Paare dadurch ungleicher verteilt werden …").arg(width),
                    [=, this](const analysis::Progress &progress) {
                        analysis::OrderSearch search;
                        search.width = width;
                        search.seed = seed;
                        search.improved = [this](const analysis::OrderFound &found) {
                            const std::vector<int> order = found.order;
                            QMetaObject::invokeMethod(this, [this, order] { showOrder(order); }, Qt::QueuedConnection);
                        };
                        const std::vector<analysis::OrderFound> found = analysis::searchOrders(messages, method, search, progress);
                        // The likeliest orders first, under an even width with their blocks arranged.
                        analysis::SolveSettings settings;
                        settings.seed = seed;
                        auto orders = std::make_shared<std::vector<analysis::OrderFound>>();
                        for (std::vector<int> &order : analysis::candidateOrders(messages, method, found, settings))
                            orders->push_back({order, analysis::orderScore(messages, order, method)});
                        const std::size_t likely = orders->size();
                        for (const analysis::OrderFound &f : found)
                            if (std::none_of(orders->begin(), orders->end(), [&](const analysis::OrderFound &o) { return o.order == f.order; }))
                                orders->push_back(f);
                        return std::function<void()>([this, orders, width, likely] {
                            if (orders->empty())
                                return explain(QStringLiteral("Abgebrochen."));
                            listOrders(*orders);
                            m_likelyOrders = likely;
                            m_autoOrder = 0;
                            m_order = m_orders.front().order;
                            m_square.clear();
                            OrdersList->setCurrentRow(0);
                            showOrder(m_order);
                            QString text = QStringLiteral("Beste Spaltenfolge gefunden: die Paare sind so ungleich verteilt wie "
                                                          "Buchstaben einer Sprache.");
                            if (width % 2 == 0)
                                text += QStringLiteral(" Bei gerader Länge bilden je zwei Spalten einen Block: Blöcke lassen sich "
                                                       "vertauschen, ohne dass sich ein Paar ändert, und beide Spalten jedes Blocks "
                                                       "zugleich zu tauschen gibt mit gespiegeltem Quadrat denselben Text. Die Blöcke "
                                                       "sind darum nach ihren Nachbarn geordnet: deutsche Buchstaben folgen einander "
                                                       "so ungleich, wie sie vorkommen, die Paare benachbarter Blöcke also auch. "
                                                       "Oben in der Liste stehen die wahrscheinlichsten Anordnungen; welche stimmt, "
                                                       "entscheidet die Quadratsuche mit der Sprache.");
                            explain(text);
                            if (m_auto) {
                                m_square.clear();
                                countPairs() && searchSquare();
                            }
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
    std::vector<std::string> rows;
    for (const std::string &m : m_read.messages)
        rows.push_back(analysis::rowsOf(m, m_order));
    const std::vector<int> counts = analysis::pairCounts(rows, m_read.method);
    QChart *old = m_chart->chart();
    m_chart->setChart(pairChart(counts));
    delete old;
    if (m_square.empty())
        m_square = analysis::frequencyGuess(m_read.messages, m_order, m_read.method);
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
        PairsTable->setItem(int(cell), 2, fixedItem(QStringLiteral("%1 %").arg(total ? 100.0 * counts[cell] / total : 0.0, 0, 'f', 1)));
        PairsTable->setItem(int(cell), 3, new QTableWidgetItem(QString(QLatin1Char(m_square[cell]))));
    }
    m_fillingPairs = false;
    showSquare(m_square);
    explain(QStringLiteral("Die häufigsten Paare stehen wahrscheinlich für E, N, I, S, R … – ein erster Versuch, der den Text "
                           "unten ergibt. Einem Paar kann in der Tabelle ein Buchstabe zugewiesen werden; er bleibt dann "
                           "auch bei der Quadratsuche fest."));
    return true;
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
    runInBackground(QStringLiteral("Das Quadrat wird gesucht: Zuordnungen von Paaren zu Buchstaben werden getauscht, solange der "
                                   "Text mehr nach Deutsch klingt (gemessen an Folgen von vier Buchstaben) …"),
                    [=, this](const analysis::Progress &progress) {
                        auto found = std::make_shared<analysis::SquareFound>(analysis::searchSquare(messages, order, method, settings, progress));
                        return std::function<void()>([this, found] { squareSearched(*found); });
                    });
    return true;
}

void AnalysisWindow::squareSearched(const analysis::SquareFound &found)
{
    if (found.square.empty()) {
        m_auto = false;
        return explain(QStringLiteral("Abgebrochen."));
    }
    if (found.order != m_order) {
        m_order = found.order;
        showOrder(m_order);
    }
    m_square = found.square;
    showSquare(m_square);
    const bool german = found.score >= analysis::foundScore;
    if (m_auto) {
        if (found.score > m_autoBest.score) {
            m_autoBest.order = m_order;
            m_autoBest.square = m_square;
            m_autoBest.score = found.score;
            m_autoBest.found = german;
        }
        std::size_t letters = 0;
        for (const std::string &m : m_read.messages)
            letters += m.size() / 2;
        if (!german)
            return tryNextAutomatically(false);
        if (letters < analysis::trustedLetters) // too short to trust: the other likely lengths too
            return tryNextAutomatically(true);
        m_auto = false;
    }
    explain(german ? QStringLiteral("Gelöst: der Klartext liest sich als Deutsch. Das Quadrat und die Spaltenfolge können an "
                                    "den Decodierer übergeben werden.")
                   : QStringLiteral("Noch kein deutscher Text. Eine andere Spaltenfolge aus der Liste, eine andere "
                                    "Schlüssellänge oder mehr Nachrichten unter denselben Schlüsseln helfen."));
}

// After a square search that did not settle it: the next likely order of the list (unless the
// length is settled), else the next likely key length, else the best result of all that were tried.
void AnalysisWindow::tryNextAutomatically(bool lengthSettled)
{
    if (!lengthSettled && m_autoOrder + 1 < std::min(m_likelyOrders, m_orders.size())) {
        m_square.clear();
        OrdersList->setCurrentRow(int(++m_autoOrder));
        countPairs() && searchSquare();
        return;
    }
    if (!m_autoWidths.empty()) {
        WidthSpin->setValue(m_autoWidths.front());
        m_autoWidths.erase(m_autoWidths.begin());
        searchOrder();
        return;
    }
    m_auto = false;
    if (m_autoBest.order.empty())
        return;
    if (m_autoBest.order.size() != m_order.size()) { // the list holds the orders of another length
        m_orders.clear();
        OrdersList->clear();
    }
    WidthSpin->setValue(int(m_autoBest.order.size()));
    m_order = m_autoBest.order;
    m_square = m_autoBest.square;
    showOrder(m_order);
    countPairs(); // the pairs, their chart and the plaintext of the order kept
    explain(m_autoBest.found ? QStringLiteral("Gelöst: von allen versuchten Schlüsseln liest sich dieser Klartext am ehesten als "
                                              "Deutsch. Das Quadrat und die Spaltenfolge können an den Decodierer übergeben werden.")
                             : QStringLiteral("Kein Schlüssel ergab deutschen Text; gezeigt ist der beste Versuch. Mehr Nachrichten "
                                              "unter denselben Schlüsseln oder eine Schlüssellänge von Hand helfen."));
}

void AnalysisWindow::listOrders(const std::vector<analysis::OrderFound> &orders)
{
    m_orders = orders;
    OrdersList->clear();
    const bool blocks = !orders.empty() && orders.front().order.size() % 2 == 0;
    for (const analysis::OrderFound &o : m_orders) {
        QString item = QStringLiteral("%1   (Paarbewertung %2").arg(numbers(o.order)).arg(o.score, 0, 'f', 1);
        if (blocks)
            item += QStringLiteral(", Nachbarn %1").arg(analysis::followScore(m_read.messages, o.order, m_read.method), 0, 'f', 1);
        OrdersList->addItem(item + QLatin1Char(')'));
    }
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
    explain(QStringLiteral("Die %1. gelesene Spalte steht jetzt an Stelle %2. Paarbewertung vorher %3, jetzt %4: je höher, "
                           "desto ungleicher die Paare, desto eher stehen die Spalten richtig.")
                .arg(place + 1)
                .arg(to + 1)
                .arg(before, 0, 'f', 1)
                .arg(after, 0, 'f', 1));
}

void AnalysisWindow::runAll()
{
    if (!countSymbols())
        return;
    const std::string crib = cleanInput(toWindows1252(CribMemo->toPlainText()), m_read.method);
    m_autoWidths.clear();
    m_autoBest = {};
    if (crib.empty()) {
        m_auto = true;
        if (WidthSpin->value() > 0)
            searchOrder();
        else
            rateWidths();
        return;
    }
    const std::string first = m_read.messages.front();
    const Method method = m_read.method;
    const int width = WidthSpin->value();
    runInBackground(QStringLiteral("Die Schlüssel werden aus dem bekannten Klartext abgeleitet …"), [=, this](const analysis::Progress &) {
        auto known = std::make_shared<std::vector<analysis::KnownSolution>>(analysis::solveKnownPlaintext(first, crib, method));
        return std::function<void()>([this, known, width] {
            const auto match = std::find_if(known->begin(), known->end(),
                                            [width](const analysis::KnownSolution &k) { return width == 0 || k.width == width; });
            if (match == known->end())
                return explain(QStringLiteral("Keine Spaltenfolge passt zum bekannten Klartext. Stimmt er mit dem Anfang der ersten Nachricht überein?"));
            WidthSpin->setValue(match->width);
            m_order = match->order;
            m_square = match->square;
            showOrder(m_order);
            showSquare(m_square);
            explain(QStringLiteral("Ohne Suche aus dem bekannten Klartext: für jede Länge werden die Spalten in Lesefolge so gelegt, "
                                   "dass derselbe Buchstabe immer dasselbe Paar ergibt und zwei Buchstaben nie dasselbe. Nur eine "
                                   "Folge der Länge %1 passt; das Quadrat ergibt sich aus den Paaren der bekannten Buchstaben.")
                        .arg(match->width));
        });
    });
}

void AnalysisWindow::showOrder(const std::vector<int> &order)
{
    m_board->setMovableColumns(int(order.size()));
    OrderEdit->setText(numbers(order));
    const std::string keyword = analysis::keywordOfOrder(order);
    KeywordEdit->setText(QString::fromLatin1(keyword.c_str()));
    if (!m_read.messages.empty()) {
        const std::string rows = analysis::rowsOf(m_read.messages.front(), order);
        transposition::setKeyword(m_boards, keyword);
        transposition::insertSymbols(m_boards, rows);
        transposition::cutRest(m_boards);
        if (m_square.empty())
            setFieldText(ScoreEdit, pairSentence(m_read.messages, order, m_read.method));
    }
}

void AnalysisWindow::showSquare(const std::string &square)
{
    SquareEdit->setText(QString::fromLatin1(square.c_str()));
    const std::string text = analysis::decipherWith(m_read.messages, m_order, square, m_read.method);
    PlaintextMemo->setPlainText(QString::fromLatin1(text.c_str()));
    setFieldText(ScoreEdit, germanSentence(analysis::germanScore(text)));
    HandOverButton->setEnabled(!m_running && !m_order.empty());
}

bool AnalysisWindow::handOverToDecoder()
{
    if (m_order.empty() || m_square.empty() || m_read.messages.empty()) {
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
