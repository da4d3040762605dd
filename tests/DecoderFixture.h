#pragma once

#include "FormFixture.h"

#include "app/decipher/DecipherWindow.h"

#include <QPushButton>
#include <QRadioButton>

// The decoder, found and driven as a screen reader user finds its controls: by their names.

template<typename T = QWidget>
T *named(const QWidget *root, const QString &name)
{
    for (T *w : root->findChildren<T *>())
        if (w->accessibleName() == name)
            return w;
    qFatal("nothing named %s", qPrintable(name));
}

inline QString valueOf(const QWidget *root, const QString &name)
{
    QWidget *w = named(root, name);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        return memo->toPlainText();
    return qobject_cast<QLineEdit *>(w)->text();
}

// Types the decoder's three inputs as a user pastes them.
inline void enterInputs(QWidget *decoder, const QString &ciphertext, const QString &squareKey, const QString &columnKey)
{
    named<QPlainTextEdit>(decoder, "Geheimtext")->setPlainText(ciphertext);
    named<QLineEdit>(decoder, "Substitutions-Keyword")->setText(squareKey);
    named<QLineEdit>(decoder, "Transpositions-Keyword")->setText(columnKey);
}

// Clicks a step; a step that shows a message fails the test.
inline bool press(QWidget *window, const QString &step)
{
    auto *button = named<QPushButton>(window, step);
    if (!button->isEnabled())
        return false;
    const auto message = answeringMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); });
    if (message)
        qFatal("%s refused: %s", qPrintable(step), qPrintable(message->text));
    return true;
}

// Opens the decoder from the menu; a question whether to replace its inputs gets the answer given.
inline DecipherWindow *openDecoder(TForm1 &form, const QString &answer = QStringLiteral("Behalten"))
{
    answeringQuestions(answer, [&] { menuItem(form, QStringLiteral("Entschlüsseln …"))->trigger(); });
    DecipherWindow *decoder = form.decipherWindow();
    if (!decoder || !decoder->isVisible())
        qFatal("the decoder did not open");
    return decoder;
}

// The decoder as the active window, where the keyboard goes.
inline void activate(DecipherWindow *decoder)
{
    QApplication::setActiveWindow(decoder);
    if (!QTest::qWaitForWindowActive(decoder))
        qFatal("the decoder did not become active");
}

// Clicks a radio button on its circle, as a user does.
inline void choose(QRadioButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    if (!radio->isChecked())
        qFatal("%s not chosen", qPrintable(radio->accessibleName()));
}
