#pragma once

#include "app/encipher/Unit1.h"
#include "app/widgets/Application.h"
#include "app/paper/Faces.h"
#include "app/support/Language.h"
#include "ControlText.h"

#include <QAbstractButton>
#include <QAction>
#include <QSettings>
#include <QStandardPaths>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The program prepares its application object before any window; so does every window test.
// The tests keep their settings (recent files, last folders) in a folder of their own, never the user's.
inline void useTestSettings()
{
    QStandardPaths::setTestModeEnabled(true);
}
// They find controls by their German names, whatever the machine's language.
inline void prepareGermanApplication()
{
    prepareApplication();
    language::apply(Language::German);
}
Q_COREAPP_STARTUP_FUNCTION(useTestSettings)
Q_COREAPP_STARTUP_FUNCTION(prepareGermanApplication)

// Finds a control of the window by its object name, as a user finds it by sight.
template<typename T = QWidget>
T *control(const QWidget &form, const QString &name)
{
    T *w = form.findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

inline QString panelText(const QWidget &form, int index)
{
    return control<QLabel>(form, QStringLiteral("StatusBar1Panel%1").arg(index))->text();
}

struct SeenMessage {
    QString title;
    QString text;
};

// Runs action and answers every message box it opens with OK; returns the last one seen.
// A box is never left open: the test goes on whatever the program showed.
inline std::optional<SeenMessage> answeringMessageBoxes(const std::function<void()> &action)
{
    std::optional<SeenMessage> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = SeenMessage{box->windowTitle(), box->text()};
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    });
    poll.start();
    action();
    return seen;
}

// Runs action and answers every question it asks with the button captioned answer (without its
// accelerator mark); returns the question's text, or nothing when none was asked.
inline std::optional<QString> answeringQuestions(const QString &answer, const std::function<void()> &action)
{
    std::optional<QString> asked;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == answer)
                    b->click();
        }
    });
    poll.start();
    action();
    return asked;
}

// Lets the layouts follow a change of size or captions: their requests are posted events, and a
// layout done may post the next (a scroll area's content, then its bars).
inline void settleLayouts()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Chooses a language from a window's "Sprache"/"Language" menu, as a user does.
inline void chooseFromMenu(QWidget *window, const QString &item)
{
    for (QMenu *menu : window->findChildren<QMenu *>(QStringLiteral("languageMenu")))
        for (QAction *action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == item) {
                action->trigger();
                QCoreApplication::processEvents(); // the windows retranslate on the change posted
                QCoreApplication::processEvents();
                return;
            }
    qFatal("no language menu with %s", qPrintable(item));
}

// A menu item of a window, found by what it says (its text without the mnemonic mark).
inline QAction *menuItem(const QWidget &window, const QString &name)
{
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text().remove(QLatin1Char('&')) == name)
            return action;
    qFatal("no menu item %s", qPrintable(name));
}

// Types text key by key, as a keyboard does, also characters outside ASCII.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

inline void click(const QWidget &form, const QString &name)
{
    auto *b = control<QAbstractButton>(form, name);
    if (!b->isEnabled())
        qFatal("%s is disabled", qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Each test starts as a first run: nothing remembered from another test (a window's place, the
// recent files). Made before the window, which reads them.
struct FirstRun {
    FirstRun()
    {
        QSettings().clear();
        // The file dialog's own memory (the last folder, its view), which every Qt program shares.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }
};

// A shown window with the focus where a user would find it at start.
struct ShownForm {
    FirstRun firstRun;
    TForm1 form;
    ShownForm()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("window did not become active");
    }
};

inline QString text(const QWidget &form, const QString &name)
{
    if (const std::optional<QString> shown = controlText(*control(form, name)))
        return *shown;
    qFatal("%s has no text", qPrintable(name));
}

// The first steps of a pass, each by its button; a step that shows a message fails the test.
inline void runSteps(const QWidget &form, const QStringList &buttons)
{
    for (const QString &b : buttons) {
        const auto message = answeringMessageBoxes([&] { click(form, b); });
        if (message)
            qFatal("%s showed: %s", qPrintable(b), qPrintable(message->text));
    }
}

// "Wiederholen", letting the pass shown go when the program asks whether to keep it.
inline void resetPass(const QWidget &form)
{
    answeringQuestions(QStringLiteral("Verwerfen"), [&] { click(form, "BitBtn1"); });
}

// The seven steps of a pass, each by its button, in their order.
inline const QStringList wholePass = {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6", "Button7"};

// The steps of a pass from its start up to and including the step last.
inline QStringList passUpTo(const QString &last)
{
    return wholePass.mid(0, wholePass.indexOf(last) + 1);
}

// A pass set up but not started: method, direction, input text and both keywords (an empty
// transposition keyword leaves the box as it is).
inline void startPass(const QWidget &form, const QString &input, const QString &keyword,
                      const QString &transpositionKeyword = {}, bool adfgx = false, bool zToA = false)
{
    if (adfgx)
        click(form, "RadioGroup2Item1");
    if (zToA)
        click(form, "RadioGroup3Item1");
    control<QPlainTextEdit>(form, "Memo1")->setPlainText(input);
    control<QComboBox>(form, "ComboBox1")->setEditText(keyword);
    if (!transpositionKeyword.isEmpty())
        control<QComboBox>(form, "ComboBox2")->setEditText(transpositionKeyword);
}
