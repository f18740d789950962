#pragma once

class QLabel;
class QWidget;

// Small placement rules shared by the windows.
namespace WindowGeometry {

// Puts a window, about to be shown, in the middle of the screen it will
// open on. Where a window manager draws a frame around it, the frame is
// what ends up centred; on a bare X screen, the client area. The frame's
// size is only known once the window manager has taken the window, so the
// client area is centred first and the frame once more when the window is
// first exposed; after that the window is the user's to move.
void centreOnScreen(QWidget *window);

// An auto-sized label takes the size of its text on one line. The designed
// labels are centred on a vertical line, so the label grows and shrinks
// around centreX rather than its left edge.
void autoSizeCentred(QLabel *label, int centreX);

// The centre line of a label as laid out.
int centreLine(const QWidget *widget);

} // namespace WindowGeometry
