#include "app/exercises/AnswerCheckDialog.h"
#include "ui_AnswerCheckDialog.h"

#include "app/exercises/words/ExerciseMessages.h"
#include "app/support/TextCodec.h"
#include "exercise/AnswerCheck.h"

#include <QPushButton>

AnswerCheckDialog::AnswerCheckDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AnswerCheckDialog>())
{
    m_ui->setupUi(this);
    m_ui->TaskSpin->setMaximum(exercise::MaxCount);
    connect(m_ui->CheckButton, &QPushButton::clicked, this, &AnswerCheckDialog::check);
    // A verdict belongs to the answer it was given for.
    connect(m_ui->CodeEdit, &QLineEdit::textChanged, this, &AnswerCheckDialog::clearVerdict);
    connect(m_ui->TaskSpin, &QSpinBox::valueChanged, this, &AnswerCheckDialog::clearVerdict);
    connect(m_ui->AnswerMemo, &QPlainTextEdit::textChanged, this, &AnswerCheckDialog::clearVerdict);
}

AnswerCheckDialog::~AnswerCheckDialog() = default;

void AnswerCheckDialog::showFor(QWidget *owner)
{
    auto *dialog = owner->findChild<AnswerCheckDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new AnswerCheckDialog(owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void AnswerCheckDialog::check()
{
    const QString code = m_ui->CodeEdit->text().trimmed();
    const int task = m_ui->TaskSpin->value();
    const exercise::CodedAnswer checked =
        exercise::checkCodedAnswer(code.toStdString(), task, toWindows1252(m_ui->AnswerMemo->toPlainText()));
    QString verdict;
    switch (checked.refusal) {
    case exercise::CodedAnswer::Refusal::UnknownCode:
        verdict = messages::unknownSheetCode(code);
        break;
    case exercise::CodedAnswer::Refusal::NoSuchTask:
        verdict = messages::noSuchTask(task, checked.count);
        break;
    case exercise::CodedAnswer::Refusal::None:
        verdict = messages::answerVerdict(checked.check, checked.task);
        break;
    }
    showVerdict(verdict);
}

void AnswerCheckDialog::clearVerdict()
{
    showVerdict({});
}

// The label is named for what it holds; a screen reader hears the verdict as its description.
void AnswerCheckDialog::showVerdict(const QString &verdict)
{
    m_ui->VerdictLabel->setText(verdict);
    m_ui->VerdictLabel->setAccessibleDescription(verdict);
}

void AnswerCheckDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        clearVerdict(); // it was said in the other language
    }
    QDialog::changeEvent(event);
}
