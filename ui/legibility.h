#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Some designed texts pair a desktop colour with a fixed one: the exit
// screen's appeal uses the desktop's button-text colour on fixed white, its
// link box a fixed navy on the desktop's button face. Under a dark desktop
// theme those pairs become light on white or navy on charcoal. These helpers
// keep the desktop's colour wherever it reads well and fall back to the
// design's light-theme colour where it would not.
namespace Legibility {

// WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);

// The widget's colour of role (a text role drawn on the fixed colour, or a
// background role under it) becomes fallback where it meets fixed too faintly.
void keepReadable(QWidget *widget, QPalette::ColorRole role, const QColor &fixed,
                  const QColor &fallback);

} // namespace Legibility
