#include "app/platformchoice.h"

#include <QtGlobal>

namespace PlatformChoice {

QByteArray platformFor(const QByteArray &requested, const QByteArray &display,
                       const QByteArray &waylandDisplay)
{
    // Qt treats an empty QT_QPA_PLATFORM as none, and so does the program.
    if (!requested.isEmpty() || display.isEmpty())
        return {};
    // Without a compositor beside it a dead DISPLAY is an error worth Qt's
    // own plain message, not a second one about a missing Wayland.
    return waylandDisplay.isEmpty() ? QByteArrayLiteral("xcb") : QByteArrayLiteral("xcb;wayland");
}

void apply()
{
    const QByteArray platform = platformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                            qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace PlatformChoice
