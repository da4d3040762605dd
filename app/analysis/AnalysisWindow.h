#pragma once

#include "analysis/Analysis.h"
#include "analysis/Ciphertexts.h"
#include "analysis/Solver.h"
#include "app/widgets/Wordings.h"
#include "board/Boards.h"
#include "ui_AnalysisWindow.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BoardCanvas;
class QChartView;
class QChart;
struct DecipherHandOver;

// How the cipher is broken without the keys, step by step: the symbols counted, the key length
// tried against chance, the column order searched, the pairs counted against the letters of the
// language, the square searched (in German, English or both); or all at once. The searches run
// off the window's thread on every core.
// What the window shows always belongs to the ciphertexts shown: a changed input clears it.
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
    // The "Datei" menu: ciphertexts from a text file, the finished result to one.
    bool openCiphertexts(const QString &path);
    bool saveResult(const QString &path);

    bool busy() const { return m_running; }
    // Waits until the running step has ended (for tests and the end of the program).
    void waitForStep();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using Job = std::function<std::function<void()>(const analysis::Progress &)>;
    void beginRun();
    using Wording = std::function<QString()>;
    void runInBackground(Wording what, const Job &job);
    void stepEnded();
    void endRun(Wording text);
    bool stopped() const;
    std::size_t letters() const; // in the messages read
    Wording stopText() const;
    void setBusy(bool busy);
    void explain(Wording text);
    void setChart(std::function<QChart *()> chart);
    void setPairHeaders();
    std::optional<Language> chosenLanguage() const;
    void languageChosen();
    void clearResults();
    void clearBoard();
    void showFinishedOrder();
    void showOrder(const std::vector<int> &order);
    void showSquare(const std::string &square);
    void showResult(const std::vector<int> &order, const std::string &square);
    void fillPairs();
    void pairEdited(int row, int column);
    void columnMoved(int from, int to);
    void listOrders(const analysis::WidthSearched &searched);
    void autoStep();
    void autoStepShown(analysis::Solver::Phase phase);
    void autoEnded(analysis::Outcome outcome);
    void solveWithCrib(const std::string &crib);
    bool readInputs();
    bool readInputsWithOrder(); // the steps after the order search: refused without an order
    int chosenWidth() const;
    void refuse(const QString &why);
    analysis::SolveSettings solveSettings() const;
    void openCiphertextsFromDialog();
    void saveResultFromDialog();

    HandOver m_handOver;
    analysis::Ciphertexts m_read;
    std::vector<analysis::WidthRating> m_ratings;
    std::vector<analysis::OrderFound> m_orders;
    std::vector<int> m_order;
    std::string m_square;
    std::string m_fixed; // per cell: a character the user put there, or 0
    bool m_resultReady = false; // order and square are a finished result of the input shown
    Boards m_boards;
    BoardCanvas *m_board = nullptr;
    QChartView *m_chart = nullptr;
    QFutureWatcher<void> m_watcher;
    std::function<void()> m_finish;
    std::shared_ptr<analysis::Stopping> m_stopping; // the run's, shared with its threads
    std::shared_ptr<std::atomic<int>> m_percent;    // the bar's value, never going back within a run
    bool m_running = false;
    std::unique_ptr<analysis::Solver> m_solver; // "Alles automatisch": the strategy it runs step by step
    bool m_fillingPairs = false;
    std::uint64_t m_inputGeneration = 0; // counts the changes of the ciphertexts and the crib
    std::uint64_t m_runGeneration = 0;   // the count when the running step started
    Language m_language = Language::German; // the square's reading is scored in it
    Wordings m_wordings;
};
