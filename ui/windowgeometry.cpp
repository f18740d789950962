#include "ui/windowgeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace WindowGeometry {

namespace {

QRect availableArea(const QWidget *window)
{
    // A Wayland compositor places every window itself and offers a client
    // no way to ask for a position: none to place it in.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return QRect();
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Places the window's client area so that the client area plus the given
// frame margins sits in the middle of the available area.
void centreWithMargins(QWidget *window, const QMargins &frame)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QSize outer = window->size().grownBy(frame);
    const QPoint outerTopLeft(available.x() + (available.width() - outer.width()) / 2,
                              available.y() + (available.height() - outer.height()) / 2);
    window->setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

// Follows one window from its showing to its first expose. By then any
// reparenting window manager has put its frame around the window (it does
// so before it maps it), so the frame's margins are known and the frame is
// centred. The user cannot have moved a window that has never been seen,
// and the watch ends there, so the window is never moved after that.
class FrameCentring : public QObject
{
public:
    explicit FrameCentring(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            m_handle = m_window->windowHandle();
            if (m_handle)
                m_handle->installEventFilter(this);
            else
                deleteLater();
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
            m_handle->removeEventFilter(this);
            const QMargins frame = m_handle->frameMargins();
            if (!frame.isNull())
                centreWithMargins(m_window, frame);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    QPointer<QWindow> m_handle;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    // The size that show() would settle on: a layout that fixes the
    // window's size applies it only when activated, and Qt's default size
    // would be centred otherwise.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    centreWithMargins(window, QMargins());
    new FrameCentring(window);
}

} // namespace WindowGeometry
