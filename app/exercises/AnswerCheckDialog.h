#pragma once

#include <QDialog>

#include <memory>

// "Antwort prüfen": a pupil types the code under a task, its number and the answer, and hears
// whether it is right, nearly right (two slips at most) or not yet, and where the first slip is;
// the solution is never shown.
namespace Ui {
class AnswerCheckDialog;
}

class AnswerCheckDialog : public QDialog {
    Q_OBJECT

public:
    explicit AnswerCheckDialog(QWidget *parent = nullptr);
    ~AnswerCheckDialog() override;

    // Shows the workbench's one dialog, made when first asked for.
    static void showFor(QWidget *owner);

    void check();

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearVerdict();
    void showVerdict(const QString &verdict);
    std::unique_ptr<Ui::AnswerCheckDialog> m_ui; // the generated form
};
