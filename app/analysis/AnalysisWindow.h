#pragma once

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "board/Boards.h"
#include "ui_AnalysisWindow.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <atomic>
#include <functional>

class BoardCanvas;
class QChartView;
struct DecipherHandOver;

// How the cipher is broken without the keys, step by step: the symbols counted, the key length
// tried against chance, the column order searched, the pairs counted against German letters,
// the square searched; or all at once. The searches run off the window's thread on every core.
class AnalysisWindow : public QMainWindow, private Ui::AnalysisWindow {
    Q_OBJECT

public:
    using HandOver = std::function<void(const DecipherHandOver &)>;
    explicit AnalysisWindow(HandOver handOver, QWidget *parent = nullptr);
    ~AnalysisWindow() override;

    // The steps; each returns whether it started (false: refused with a message or nothing to do).
    bool countSymbols();
    bool rateWidths();
    bool searchOrder();
    bool countPairs();
    bool searchSquare();
    void runAll();
    void cancel();
    bool handOverToDecoder();

    bool busy() const { return m_running; }
    // Waits until the running step has ended (for tests and the end of the program).
    void waitForStep();

private:
    using Job = std::function<std::function<void()>(const analysis::Progress &)>;
    void runInBackground(const QString &what, const Job &job);
    void stepEnded();
    void setBusy(bool busy);
    void explain(const QString &text);
    void showOrder(const std::vector<int> &order);
    void showSquare(const std::string &square);
    void pairEdited(int row, int column);
    void columnMoved(int from, int to);
    void squareSearched(const analysis::SquareFound &found);
    void tryNextAutomatically(bool lengthSettled);
    void listOrders(const std::vector<analysis::OrderFound> &orders);
    bool readInputs();
    bool readInputsWithOrder(); // the steps after the order search: refused without an order
    int chosenWidth() const;
    void refuse(const QString &why);

    HandOver m_handOver;
    analysis::Ciphertexts m_read;
    std::vector<analysis::WidthRating> m_ratings;
    std::vector<analysis::OrderFound> m_orders;
    std::vector<int> m_order;
    std::string m_square;
    std::string m_fixed; // per cell: a character the user put there, or 0
    Boards m_boards;
    BoardCanvas *m_board = nullptr;
    QChartView *m_chart = nullptr;
    QFutureWatcher<void> m_watcher;
    std::function<void()> m_finish;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    bool m_auto = false;
    // "Alles automatisch": the likely widths not tried yet, the order of the list tried last, and
    // the best result so far, which stays when nothing reads as German.
    std::vector<int> m_autoWidths;
    std::size_t m_autoOrder = 0;
    std::size_t m_likelyOrders = 0; // how many at the top of the list are worth a square search
    analysis::Solution m_autoBest;
    bool m_fillingPairs = false;
};
