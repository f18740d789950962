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

// Text of role textRole drawn on the fixed colour background.
void keepTextReadable(QWidget *widget, QPalette::ColorRole textRole, const QColor &background,
                      const QColor &fallback = Qt::black);

// Fixed text colour drawn on the desktop's colour of role backgroundRole.
void keepBackgroundReadable(QWidget *widget, QPalette::ColorRole backgroundRole,
                            const QColor &text, const QColor &fallback);

} // namespace Legibility
