#include "FormFixture.h"

#include <QLineEdit>
#include <QComboBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

// The window on the screen it opens on: run once per screen size (see CMakeLists.txt).
class tst_ScreenFit : public QObject {
    Q_OBJECT

private slots:
    void windowOpensInsideTheScreen();
    void everyControlCanBeReached();
    void stepsScrollTheFocusIntoView();
    void aClickDoesNotScroll();
};

namespace {

// The stored window, 1358 x 981 inside, with the menu bar above the client area.
QRect storedOuter(const QWidget &form)
{
    return QRect(229, 0, 1374, 1019 + control(form, "MenuBar")->sizeHint().height());
}

bool bigScreen(const QWidget &form)
{
    return QGuiApplication::primaryScreen()->availableGeometry().contains(storedOuter(form));
}

QScrollArea *scrollArea(const QWidget &form)
{
    return control<QScrollArea>(form, "FormScroll");
}

// Whether a control shows whole in the scrolled view (as much of it as the view can hold).
bool inView(const QWidget &form, QWidget *w)
{
    QWidget *viewport = scrollArea(form)->viewport();
    const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size().boundedTo(viewport->size()));
    return viewport->rect().contains(shown);
}

} // namespace

void tst_ScreenFit::windowOpensInsideTheScreen()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const QRect available = form.screen()->availableGeometry();
    qInfo("screen %dx%d", available.width(), available.height());
    QScrollArea *scroll = scrollArea(form);
    if (bigScreen(form)) {
        QCOMPARE(form.pos(), QPoint(229, 0));
        QCOMPARE(form.size(), QSize(1358, 981 + control(form, "MenuBar")->height()));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        return;
    }
    QVERIFY2(available.contains(form.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(form.frameGeometry().x())
                                                                      .arg(form.frameGeometry().y())
                                                                      .arg(form.frameGeometry().width())
                                                                      .arg(form.frameGeometry().height())));
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(scroll->horizontalScrollBar()->isVisible(), available.width() < storedOuter(form).width() + bar);
    // The status bar stays at the window's foot, outside the scrolled area.
    QCOMPARE(control(form, "StatusBar1")->geometry().bottom(), form.height() - 1);
}

void tst_ScreenFit::everyControlCanBeReached()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    QWidget *client = scrollArea(form)->widget();
    int reached = 0;
    for (QWidget *w : client->findChildren<QWidget *>()) {
        const bool works = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w);
        if (!works || !w->isVisibleTo(client) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        w->setFocus(Qt::TabFocusReason);
        QVERIFY2(inView(form, w), qPrintable(w->objectName()));
        ++reached;
    }
    QVERIFY(reached > 30);
}

void tst_ScreenFit::stepsScrollTheFocusIntoView()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    for (int step = 0; step < 7; ++step) {
        answeringMessageBoxes([&] { QTest::keyClick(form.focusWidget(), Qt::Key_Return); });
        QVERIFY2(inView(form, form.focusWidget()), qPrintable(form.focusWidget()->objectName()));
    }
    QCOMPARE(form.focusWidget()->objectName(), QStringLiteral("BitBtn6"));
    QVERIFY(!text(form, "Memo2").isEmpty());
}

void tst_ScreenFit::aClickDoesNotScroll()
{
    // A click into a control the view shows only in part leaves the view where it is, so that the
    // next click lands where the user aims.
    ShownForm shown;
    TForm1 &form = shown.form;
    QScrollArea *scroll = scrollArea(form);
    QWidget *viewport = scroll->viewport();
    // Scrolled half-way, as a user leaves it, so that some fields are cut at the view's edge.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
    int clicked = 0;
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>()) {
        if ((!qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QLineEdit *>(w)) || !w->isVisibleTo(scroll->widget())
            || !w->isEnabled() || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const QRect on(w->mapTo(viewport, QPoint(0, 0)), w->size());
        const QRect seen = on.intersected(viewport->rect());
        if (seen.height() < 10 || seen == on)
            continue;
        const int vertical = scroll->verticalScrollBar()->value(), horizontal = scroll->horizontalScrollBar()->value();
        QTest::mouseClick(w->focusProxy() ? w->focusProxy() : w, Qt::LeftButton, {}, w->mapFrom(viewport, seen.center()));
        QVERIFY(w->hasFocus());
        QCOMPARE(scroll->verticalScrollBar()->value(), vertical);
        QCOMPARE(scroll->horizontalScrollBar()->value(), horizontal);
        ++clicked;
    }
    if (!bigScreen(form))
        QVERIFY(clicked > 0);
}

QTEST_MAIN(tst_ScreenFit)
#include "tst_screen_fit.moc"
