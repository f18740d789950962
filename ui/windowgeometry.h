#pragma once

class QLabel;
class QWidget;

// Small placement rules shared by the windows.
namespace WindowGeometry {

// Puts a window in the middle of the screen it is on (or will open on).
void centreOnScreen(QWidget *window);

// An auto-sized label takes the size of its text on one line. The designed
// labels are centred on a vertical line, so the label grows and shrinks
// around centreX rather than its left edge.
void autoSizeCentred(QLabel *label, int centreX);

// The centre line of a label as laid out.
int centreLine(const QWidget *widget);

} // namespace WindowGeometry
