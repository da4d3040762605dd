#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/Attack.h"
#include "app/widgets/Wordings.h"
#include "board/Boards.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class BoardCanvas;
struct DecipherHandOver;

// How the cipher is broken without the keys, step by step: the symbols counted, the key length
// tried against chance, the column order searched, the pairs counted against the letters of the
// language, the square searched (in German, English or both); or all at once. The searches run
// off the window's thread on every core. The window shows its analysis (AnalysisModel), which
// drops whatever a run finds once the ciphertexts shown are no longer those it started from.
namespace Ui {
class AnalysisWindow;
}

class AnalysisWindow : public QMainWindow {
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
    // Ciphertexts handed over from elsewhere (the archive), replacing the field's text undoably.
    void takeCiphertexts(const QString &text);
    bool saveResult(const QString &path);

    bool busy() const { return m_model.running(); }
    // What the window shows; a run's stop and deadline are reached through it.
    const analysis::AnalysisModel &model() const { return m_model; }
    // Waits until the running step has ended (for tests and the end of the program).
    void waitForStep();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A step's work off the window's thread; what it returns shows its result on the window's.
    using Job = std::function<std::function<void()>(const analysis::Progress &)>;
    using Wording = std::function<QString()>;
    void beginRun();
    void runInBackground(Wording what, const Job &job);
    void stepEnded();
    void endRun(Wording text);
    bool stopped() const;
    Wording stopText() const;
    void setBusy(bool busy);
    void explain(Wording text);
    std::optional<Language> chosenLanguage() const;
    void languageChosen();
    void clearResults();
    void clearBoard();
    void showFinishedOrder();
    void showOrder(const std::vector<int> &order);
    void showSquare();
    void markGuessedLetters(const analysis::Solution &solution);
    void showResult();
    void showPairs();
    void letterSet(std::size_t cell, char letter);
    void columnMoved(int from, int to);
    void listOrders(const analysis::WidthSearched &searched);
    void autoStep();
    void autoStepShown(analysis::Attack::Phase phase);
    void autoEnded(analysis::Outcome outcome);
    void cribEnded();
    bool readInputs();
    bool readInputsWithOrder(); // the steps after the order search: refused without an order
    void refuse(const QString &why);
    analysis::RunSettings settingsShown() const;
    void openCiphertextsFromDialog();
    void saveResultFromDialog();

    HandOver m_handOver;
    analysis::AnalysisModel m_model;
    Boards m_boards; // the board shown: the first message under the order shown
    BoardCanvas *m_board = nullptr;
    QFutureWatcher<void> m_watcher;
    std::function<void()> m_finish;
    std::unique_ptr<analysis::Attack> m_attack; // "Alles automatisch": the attack it runs step by step
    Wordings m_wordings;
    std::unique_ptr<Ui::AnalysisWindow> m_ui; // the generated form
};
