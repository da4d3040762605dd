// An impatient user on the real window: random clicks, typing, pasting, keys and resets,
// seeded so that a failing run can be replayed with MONKEY_SEED=<seed>.
#include "FormFixture.h"

#include <QClipboard>
#include <QFileDialog>

#include <algorithm>
#include <random>

namespace {

// Answers every message box the moment it shows, so that nothing can hang on one.
class MessageBoxAnswerer : public QObject {
public:
    int answered = 0;
    MessageBoxAnswerer() { qApp->installEventFilter(this); }
    ~MessageBoxAnswerer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *files = qobject_cast<QFileDialog *>(watched)) // "Speichern" on a question about untitled work
                QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++answered;

                // A refusal has OK; a question gets each of its answers in turn.
                const int turn = answered;
                QMetaObject::invokeMethod(box, [box, turn] {
                    const QList<QAbstractButton *> answers = box->buttons();
                    QAbstractButton *ok = box->button(QMessageBox::Ok);
                    (ok ? ok : answers[turn % answers.size()])->click();
                }, Qt::QueuedConnection);
            }
        return false;
    }
};

const QString characterPool = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzJjJj0123456789"
                                             "     \n\n.,;-()!?ÄÖÜäöüßßéàñ€Ω中\u200b");

std::string sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

class Monkey {
public:
    Monkey(TForm1 &form, unsigned seed) : m_form(form), m_seed(seed), m_rng(seed)
    {
        const auto hook = [&](const char *name, auto after) {
            QObject::connect(control<QPushButton>(form, name), &QPushButton::clicked, &m_context, after);
        };
        // These run after the window's own handlers, so they see what a click has done.
        hook("Button4", [this] { if (!control(m_form, "Button4")->isEnabled()) m_loaded.reset(); });
        hook("Button5", [this] { if (!control(m_form, "Button5")->isEnabled()) m_loaded = m_form.workbench().SubstText; });
        hook("BitBtn1", [this] { m_loaded.reset(); });
        // A read-out that ran disables its own button; a refused click leaves it as it was.
        hook("Button7", [this] { if (!control(m_form, "Button7")->isEnabled()) checkReadOut(); });
    }

    int readOuts = 0;
    QString failure;

    void act(int step)
    {
        m_step = step;
        const int roll = pick(100);
        if (roll < 50)
            clickSomething();
        else if (roll < 68)
            typeSomewhere();
        else if (roll < 76)
            pasteSomewhere();
        else if (roll < 94)
            pressKey();
        else if (roll < 96)
            setLongInput();
        else if (roll < 99)
            clearSomewhere();
        else
            QCoreApplication::processEvents(); // let the boards repaint
        if (!m_form.isVisible())
            m_form.show(); // Alt+C or the close button: open the window again and go on
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    template<typename T>
    T *any(const QList<T *> &list) { return list.isEmpty() ? nullptr : list[pick(int(list.size()))]; }

    QString randomText(int maxLength)
    {
        QString s;
        for (int n = pick(maxLength) + 1; n > 0; --n)
            s += characterPool[pick(int(characterPool.size()))];
        return s;
    }

    QWidget *anyTextField()
    {
        static const char *const fields[] = {"Memo1", "Memo2", "Memo3", "ComboBox1", "ComboBox2", "Edit6",
                                             "Edit10", "Edit1", "Edit5", "Edit11"};
        return control(m_form, fields[pick(std::size(fields))]);
    }

    void clickSomething()
    {
        QList<QAbstractButton *> buttons, steps;
        for (QAbstractButton *b : m_form.findChildren<QAbstractButton *>())
            if (b->isEnabled() && b->isVisibleTo(&m_form) && b->objectName() != QLatin1String("BitBtn3"))
                buttons << b;
        for (const QString &name : wholePass)
            if (auto *b = control<QAbstractButton>(m_form, name); b->isEnabled())
                steps << b;
        // Mostly the next step of the pass, so that passes get read out; often any other button.
        const int roll = pick(8);
        // Mostly, too, a text before the cleaning, as a user types one after a reset.
        if (roll < 5 && !steps.isEmpty() && steps.front()->objectName() == QLatin1String("Button1")
            && control<QPlainTextEdit>(m_form, "Memo1")->toPlainText().isEmpty() && pick(2))
            setLongInput();
        QAbstractButton *b = roll < 5 && !steps.isEmpty() ? steps.front() : roll == 5 ? any(steps) : any(buttons);
        if (b)
            b->click();
    }

    void typeSomewhere()
    {
        QWidget *w = anyTextField();
        if (!w->isEnabled())
            return;
        w->setFocus();
        typeText(w, randomText(12));
    }

    void pasteSomewhere()
    {
        QWidget *w = anyTextField();
        if (!w->isEnabled())
            return;
        w->setFocus();
        QApplication::clipboard()->setText(randomText(pick(20) ? 30 : 2000));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    }

    // Select all and delete, as a user mends a keyword the board refused.
    void clearSomewhere()
    {
        QWidget *w = anyTextField();
        if (!w->isEnabled())
            return;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
    }

    void setLongInput()
    {
        control<QPlainTextEdit>(m_form, "Memo1")->setPlainText(randomText(pick(10) ? 300 : 20000));
    }

    void pressKey()
    {
        QList<QWidget *> focusable;
        for (QWidget *w : m_form.findChildren<QWidget *>())
            if (w->isEnabled() && w->isVisibleTo(&m_form) && (w->focusPolicy() & Qt::TabFocus))
                focusable << w;
        QWidget *w = any(focusable);
        if (!w)
            return;
        w->setFocus();
        switch (pick(7)) {
        case 0: QTest::keyClick(w, Qt::Key_Return); break;
        case 1: QTest::keyClick(w, Qt::Key_Enter); break;
        case 2: QTest::keyClick(w, Qt::Key_Escape); break;
        case 3: QTest::keyClick(w, Qt::Key_W); break;
        case 4: QTest::keyClick(w, Qt::Key_C); break;
        case 5: QTest::keyClick(w, Qt::Key_Tab); break;
        case 6:
            // An accelerator clicks after a short animation; the hooks see the click when it lands.
            QTest::keyClick(w, pick(8) ? Qt::Key_W : Qt::Key_C, Qt::AltModifier);
            break;
        }
    }

    void checkReadOut()
    {
        ++readOuts;
        const std::string &cipher = m_form.workbench().TransText;
        if (cipher.find_first_not_of("ADFGVX") != std::string::npos && failure.isEmpty())
            failure = QStringLiteral("seed %1, action %2: the ciphertext holds more than symbol letters: %3")
                          .arg(m_seed)
                          .arg(m_step)
                          .arg(QString::fromStdString(cipher).left(60));
        if (m_loaded && sorted(cipher) != sorted(*m_loaded) && failure.isEmpty())
            failure = QStringLiteral("seed %1, action %2: the ciphertext (%3 symbols) is not the loaded text (%4 symbols)")
                          .arg(m_seed)
                          .arg(m_step)
                          .arg(m_form.workbench().TransText.size())
                          .arg(m_loaded->size());
    }

    TForm1 &m_form;
    unsigned m_seed;
    std::mt19937 m_rng;
    QObject m_context;
    std::optional<std::string> m_loaded;
    int m_step = 0;
};

} // namespace

class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void randomUse_data();
    void randomUse();
};

// The offscreen platform says this for every window shown; it says nothing about the program.
QtMessageHandler testlibHandler = nullptr;
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        testlibHandler(type, context, message);
}

void tst_Monkey::randomUse_data()
{
    QTest::addColumn<unsigned>("seed");
    if (qEnvironmentVariableIsSet("MONKEY_SEED")) {
        QTest::newRow("replay") << unsigned(qEnvironmentVariableIntValue("MONKEY_SEED"));
        return;
    }
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_Monkey::randomUse()
{
    QFETCH(unsigned, seed);
    const int actions = qEnvironmentVariableIsSet("MONKEY_ACTIONS") ? qEnvironmentVariableIntValue("MONKEY_ACTIONS") : 3000;
    if (!testlibHandler)
        testlibHandler = qInstallMessageHandler(quietOffscreenNotes);
    MessageBoxAnswerer answerer;
    ShownForm shown;
    Monkey monkey(shown.form, seed);
    for (int step = 0; step < actions && monkey.failure.isEmpty(); ++step)
        monkey.act(step);
    QCoreApplication::processEvents();
    QVERIFY2(monkey.failure.isEmpty(), qPrintable(monkey.failure));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QStringLiteral("seed %1: a modal box stayed open").arg(seed)));
    // The checks above looked at passes read out to their end, not only at steps on the way.
    QVERIFY2(monkey.readOuts > 0, qPrintable(QStringLiteral("seed %1: no pass was read out in %2 actions").arg(seed).arg(actions)));
    qInfo("seed %u: %d actions, %d read-outs, %d message boxes answered", seed, actions, monkey.readOuts, answerer.answered);
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
