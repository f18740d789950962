#pragma once

#include <functional>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QMargins>
#include <QObject>

class QWindow;

// The few things the program reads from or tells an X window manager
// itself, where Qt has no call for them. Each answers "no" or does nothing
// when the program does not run on X11 (a Wayland session, the tests'
// offscreen platform).
namespace X11Desktop {

// Whether a window manager runs and lists the feature (an EWMH atom name
// such as "_NET_FRAME_EXTENTS") among those it supports.
bool managerSupports(const char *feature);

// The frame's margins around the window as the manager has published them
// (_NET_FRAME_EXTENTS), in the screen's own pixels; none until it has.
std::optional<QMargins> frameExtents(QWindow *window);

// Calls back once, the first time the manager publishes the frame's
// margins of the window after the watch began, and then stops listening.
// It also stops when it is deleted; it is a child of the window.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(QWindow *window, std::function<void()> published);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    quint32 m_window;
    quint32 m_property;
    std::function<void()> m_published;
};

// From now on, every top-level window the program creates names the
// desktop entry it belongs to (desktopId, without ".desktop"), the way
// KDE's and GNOME's window managers look for it on X11.
void nameDesktopEntryOnEveryWindow(const QByteArray &desktopId);

} // namespace X11Desktop
