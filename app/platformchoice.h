#pragma once

#include <QByteArray>

// Which of Qt's window-system plugins the program runs on when the user has
// named none.
//
// The windows open centred on the screen and the exit screen stays above
// every other window. A Wayland compositor lets no client do either: it
// places windows itself and has no keep-above request. Wayland desktops
// nearly always run an X server beside the compositor (XWayland), named by
// DISPLAY, and as an X client the program keeps both. So wherever an X
// server is named the program asks for X11, with Wayland as the fallback
// for a DISPLAY that cannot be reached; only a desktop without any X server
// gets a native Wayland client, on which everything but the placement and
// the keep-above works. A platform the user chose (QT_QPA_PLATFORM, or Qt's
// own -platform argument) always wins.
namespace PlatformChoice {

// The value to give QT_QPA_PLATFORM, from the values of QT_QPA_PLATFORM,
// DISPLAY and WAYLAND_DISPLAY; empty to leave Qt's own choice alone.
QByteArray platformFor(const QByteArray &requested, const QByteArray &display,
                       const QByteArray &waylandDisplay);

// Sets QT_QPA_PLATFORM from the process environment. Qt reads it once, when
// the application object is made, so this must run before that.
void apply();

} // namespace PlatformChoice
