#include "ui/x11desktop.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

namespace X11Desktop {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's own connection: requests sent on it keep their order with Qt's, so
// a property set before Qt maps a window is there when the manager looks.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    return setup ? xcb_setup_roots_iterator(setup).data->root : XCB_WINDOW_NONE;
}

// An atom asked for ahead of its use: the request goes out at once and the
// reply, there long before it is needed, is collected at the first use. A
// reply never collected is dropped with the connection.
class PendingAtom
{
public:
    PendingAtom(xcb_connection_t *c, const char *name)
        : m_connection(c)
        , m_cookie(xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name))
    {
    }
    PendingAtom(const PendingAtom &) = delete;
    PendingAtom &operator=(const PendingAtom &) = delete;

    xcb_atom_t get()
    {
        if (m_connection) {
            const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, m_cookie, nullptr));
            m_atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            m_connection = nullptr;
        }
        return m_atom;
    }

private:
    xcb_connection_t *m_connection;
    xcb_intern_atom_cookie_t m_cookie;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return PendingAtom(c, name).get();
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr));
}

// The window a running EWMH manager names on the root and, to prove it is
// still alive, on itself; none when the root's note is stale or missing.
xcb_window_t managerCheckWindow(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    auto named = [&](xcb_window_t on) -> xcb_window_t {
        const auto reply = property(c, on, check, XCB_ATOM_WINDOW);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    };
    const xcb_window_t manager = named(root);
    return manager != XCB_WINDOW_NONE && named(manager) == manager ? manager : XCB_WINDOW_NONE;
}

// Names the desktop entry on each top-level window as soon as Qt has made
// its X window, which is before Qt maps it: a manager reads the name when
// it takes the window on. KWin reads _KDE_NET_WM_DESKTOP_FILE; GNOME Shell
// and others match _GTK_APPLICATION_ID with the entry's file name. The
// atoms are asked for when the namer is made, so no window waits on the X
// server for them.
class DesktopEntryNamer : public QObject
{
public:
    DesktopEntryNamer(xcb_connection_t *c, const QByteArray &desktopId, QObject *parent)
        : QObject(parent)
        , m_desktopId(desktopId)
        , m_kdeName(c, "_KDE_NET_WM_DESKTOP_FILE")
        , m_gtkName(c, "_GTK_APPLICATION_ID")
        , m_utf8(c, "UTF8_STRING")
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::PlatformSurface
            || static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   != QPlatformSurfaceEvent::SurfaceCreated)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        // Menus and tooltips bypass the manager: nothing reads it there.
        if (!window || !window->isTopLevel() || window->type() == Qt::Popup
            || window->type() == Qt::ToolTip)
            return false;
        if (xcb_connection_t *c = connection()) {
            const auto id = xcb_window_t(window->winId());
            for (PendingAtom *name : {&m_kdeName, &m_gtkName}) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name->get(), m_utf8.get(), 8,
                                    uint32_t(m_desktopId.size()), m_desktopId.constData());
            }
        }
        return false;
    }

private:
    QByteArray m_desktopId;
    PendingAtom m_kdeName;
    PendingAtom m_gtkName;
    PendingAtom m_utf8;
};

} // namespace

bool managerSupports(const char *feature)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c);
    if (managerCheckWindow(c, root) == XCB_WINDOW_NONE)
        return false;
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!supported || supported->format != 32)
        return false;
    const xcb_atom_t wanted = atom(c, feature);
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

std::optional<QMargins> frameExtents(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return std::nullopt;
    const auto reply = property(c, xcb_window_t(window->winId()), atom(c, "_NET_FRAME_EXTENTS"),
                                XCB_ATOM_CARDINAL);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return std::nullopt;
    // Published as left, right, top, bottom.
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

FrameExtentsWatch::FrameExtentsWatch(QWindow *window, std::function<void()> published)
    : QObject(window)
    , m_window(quint32(window->winId()))
    , m_property(XCB_ATOM_NONE)
    , m_published(std::move(published))
{
    if (xcb_connection_t *c = connection()) {
        m_property = atom(c, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

FrameExtentsWatch::~FrameExtentsWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_published || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->window != m_window || change->atom != m_property
        || change->state != XCB_PROPERTY_NEW_VALUE)
        return false;
    // Called once Qt has handled the event too, never from inside its
    // dispatch of it.
    QMetaObject::invokeMethod(
        this, [published = std::exchange(m_published, nullptr)] { published(); },
        Qt::QueuedConnection);
    return false;
}

void nameDesktopEntryOnEveryWindow(const QByteArray &desktopId)
{
    if (xcb_connection_t *c = connection())
        qGuiApp->installEventFilter(new DesktopEntryNamer(c, desktopId, qGuiApp));
}

} // namespace X11Desktop
