#pragma once

#include <QString>

class QWidget;

// The windows were drawn with Windows fonts (Verdana, MS Sans Serif) at
// 96 dpi. install() picks, once, an installed sans-serif of similar width to
// stand in for them; apply() gives every control of a freshly built window
// that stand-in, at the pixel size its point size had on the designer's
// screen, so texts fill their rectangles as designed on any display.
namespace DesignFonts {

void install();
QString standInFamily();
void apply(QWidget *window);

} // namespace DesignFonts
