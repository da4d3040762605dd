#pragma once

#include "exercise/Exercises.h"

#include <QDialog>

#include <memory>

// "Übungsblätter erstellen": the settings of a set of exercise sheets, then the PDF they go into.
// One dialog per workbench, made when first opened; it keeps its settings from one set to the next.
namespace Ui {
class ExerciseDialog;
}

class ExerciseDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExerciseDialog(QWidget *parent = nullptr);
    ~ExerciseDialog() override;

    exercise::Settings settings() const;
    bool withSolutions() const;

    // Asks for the settings and a file name and writes the sheets. Returns the path written, or
    // an empty string when the user cancelled or writing failed (the user has then been told).
    static QString run(QWidget *owner);

    // The choices are remembered between runs when a set is made.
    void rememberChoices() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    static void offerToOpen(QWidget *owner, const QString &path, int count);
    void retranslate();
    void keepKeyLongEnough();
    void restoreChoices();
    std::unique_ptr<Ui::ExerciseDialog> m_ui; // the generated form
};
