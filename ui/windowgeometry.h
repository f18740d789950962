#pragma once

class QWidget;

// Where the windows open.
namespace WindowGeometry {

// Puts a window, about to be shown, in the middle of the screen it will
// open on. Where a window manager draws a frame around it, the frame is
// what ends up centred; on a bare X screen, the client area. The frame's
// size is only known once the window manager has taken the window, so the
// client area is centred first and the frame once more when the window is
// first exposed; after that the window is the user's to move.
void centreOnScreen(QWidget *window);

} // namespace WindowGeometry
