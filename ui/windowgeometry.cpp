#include "ui/windowgeometry.h"

#include "ui/x11desktop.h"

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

// Follows one window from its showing until its frame is known, and then
// centres the frame once. A reparenting window manager has drawn the frame
// by the window's first expose, but it need not have published its size by
// then: KWin, for one, maps the window first and publishes the size a
// moment later. Where the manager publishes frame sizes, the centring
// therefore waits for the size to be there; elsewhere it takes the margins
// Qt finds at the first expose. The user cannot have moved a window that
// has only just been shown, and the window is moved only if it still stands
// where it stood at the expose; the watch then ends for good.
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
            exposed();
        }
        return false;
    }

private:
    void exposed()
    {
        if (!X11Desktop::managerSupports("_NET_FRAME_EXTENTS")) {
            centre(m_handle->frameMargins());
        } else if (const auto extents = X11Desktop::frameExtents(m_handle)) {
            centre(*extents / m_handle->devicePixelRatio());
        } else {
            m_shownAt = m_window->pos();
            m_watch = new X11Desktop::FrameExtentsWatch(m_handle, [this] { published(); });
        }
    }

    void published()
    {
        if (m_handle && m_window->pos() == m_shownAt) {
            if (const auto extents = X11Desktop::frameExtents(m_handle))
                centre(*extents / m_handle->devicePixelRatio());
        }
        finish();
    }

    void centre(const QMargins &frame)
    {
        if (!frame.isNull())
            centreWithMargins(m_window, frame);
        finish();
    }

    void finish()
    {
        if (m_watch)
            m_watch->deleteLater();
        deleteLater();
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QPointer<X11Desktop::FrameExtentsWatch> m_watch;
    QPoint m_shownAt;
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
