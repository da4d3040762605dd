#include "app/widgets/WindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget *window, const QString &key)
        : QObject(window)
        , m_key(QStringLiteral("windows/") + key)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !m_restored) {
            m_restored = true;
            restore(window);
        } else if (event->type() == QEvent::Hide) {
            QSettings().setValue(m_key, window->saveGeometry());
        }
        return false;
    }

private:
    void restore(QWidget *window) const
    {
        const QVariant saved = QSettings().value(m_key);
        if (saved.typeId() != QMetaType::QByteArray || !window->restoreGeometry(saved.toByteArray()))
            return;
        // Qt moves a window from a screen that is gone onto one that is there; a place that
        // only partly overlaps every screen is moved onto the nearest one.
        const QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center());
        if (!screen) {
            const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
            window->resize(window->size().boundedTo(free.size()));
            window->move(free.topLeft());
        }
    }

    QString m_key;
    bool m_restored = false;
};

} // namespace

void keepPlaceOf(QWidget *window, const QString &key)
{
    window->installEventFilter(new PlaceKeeper(window, key));
}
