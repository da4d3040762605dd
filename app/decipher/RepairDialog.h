#pragma once

#include "analysis/Repair.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <atomic>
#include <memory>

// "Fehlstellen suchen": what the radio did to a message whose keys are known, tried off the
// window's thread; the readings listed with their edits, for the user to take one. Closing the
// dialog stops the search at once.
namespace Ui {
class RepairDialog;
}

class RepairDialog : public QDialog {
    Q_OBJECT

public:
    struct Inputs {
        transcription::Reading message;
        std::vector<int> order;
        std::string cells;
        Method method = Method::Adfgvx;
        Language language = Language::German;
        std::optional<std::size_t> announced; // by the message's heading, where known
    };

    explicit RepairDialog(Inputs inputs, QWidget *parent = nullptr);
    ~RepairDialog() override;

    // Until its result is shown: the search's end reaches the dialog as an event, some time after
    // the search itself ended.
    bool running() const { return !m_done; }
    void stop();

signals:
    // The message with the edits of the reading taken, in groups of five.
    void taken(const QString &ciphertext);

protected:
    void changeEvent(QEvent *event) override;

private:
    void start();
    void finished();
    void headTable();
    void sayWhatIsLookedFor();
    void showResult();
    void showReading();
    void markFilled(const std::vector<bool> &filled);
    void take();

    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<double> share{0};
    };

    Inputs m_inputs;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QFutureWatcher<analysis::RepairResult> m_watcher;
    analysis::RepairResult m_result;
    bool m_done = false;
    QTimer m_poll;
    std::unique_ptr<Ui::RepairDialog> m_ui; // the generated form
};
