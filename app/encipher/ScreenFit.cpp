#include "app/encipher/ScreenFit.h"

#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

namespace {

// What the window frame adds to the client area, as the stored layout counts it: 16 pixels
// across and 38 down.
constexpr int frameWidth = 16;
constexpr int frameHeight = 38;

} // namespace

QScrollArea *scrollClientArea(QMainWindow *form)
{
    QWidget *client = form->takeCentralWidget();
    const int menu = form->menuWidget() ? form->menuWidget()->sizeHint().height() : 0;
    client->setFixedSize(form->width(), form->height() - menu - form->statusBar()->height());
    auto *scroll = new QScrollArea(form);
    scroll->setObjectName(QStringLiteral("FormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside are the tab stops, not the view
    scroll->setWidget(client);
    form->setCentralWidget(scroll);
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, client](QWidget *, QWidget *now) {
        // Only focus that arrives by keyboard scrolls: a click lands where the user sees it, and a
        // view that moved under the mouse would send the next click elsewhere.
        if (!now || !client->isAncestorOf(now) || QApplication::mouseButtons() != Qt::NoButton)
            return;
        // The whole control where the view can hold it, else its top-left part.
        const QRect r(now->mapTo(client, QPoint(0, 0)), now->size());
        scroll->ensureVisible(r.right(), r.bottom(), 8, 8);
        scroll->ensureVisible(r.left(), r.top(), 8, 8);
    });
    return scroll;
}

void fitIntoScreen(QMainWindow *form, const QRect &available)
{
    const QRect stored(form->pos(), form->size() + QSize(frameWidth, frameHeight));
    if (available.contains(stored))
        return;
    // A scroll bar on one side takes room from the other; the window grows by it where it can.
    const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = stored.size();
    if (wanted.height() > available.height())
        wanted.rwidth() += bar;
    if (wanted.width() > available.width())
        wanted.rheight() += bar;
    const QSize outer = wanted.boundedTo(available.size());
    form->resize(outer - QSize(frameWidth, frameHeight));
    const int x = qBound(available.left(), stored.left(), available.right() + 1 - outer.width());
    const int y = qBound(available.top(), stored.top(), available.bottom() + 1 - outer.height());
    form->move(x, y);
}
