#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Keeps the keyboard user on the road of the work: when a step disables the control that had
// the focus, the focus goes to the step that is now next, with its focus frame showing as
// after Tab. Left alone, Qt would pass it on in tab order, to the reset or the close button.
class StepFocus {
public:
    // alsoFrom: a control that stays enabled but still hands the focus on (the reset button).
    explicit StepFocus(QWidget *next, QWidget *alsoFrom = nullptr)
        : m_next(next), m_alsoFrom(alsoFrom), m_had(next->window()->focusWidget())
    {
    }
    ~StepFocus()
    {
        if (!m_had || !m_next->isEnabled())
            return;
        if (m_had->isEnabled() && m_had != m_alsoFrom)
            return;
        m_next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        m_next->setFocus(Qt::TabFocusReason);
    }
    StepFocus(const StepFocus &) = delete;
    StepFocus &operator=(const StepFocus &) = delete;

private:
    QWidget *m_next;
    QWidget *m_alsoFrom;
    QPointer<QWidget> m_had;
};

// Enter alone presses the push button that has the focus, in every window; true when it did.
inline bool enterPressesFocusedButton(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!button)
        return false;
    button->click();
    return true;
}
