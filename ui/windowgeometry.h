#pragma once

class QWidget;

// Where the windows open.
namespace WindowGeometry {

// Puts a window, about to be shown, in the middle of the work area of the
// screen it will open on. Where a window manager draws a frame around it,
// the frame is what ends up centred; on a bare X screen, the client area.
// The client area is centred first; the frame once more as soon as the
// window manager has shown the window and made the frame's size known,
// after which the window is the user's to move.
void centreOnScreen(QWidget *window);

} // namespace WindowGeometry
