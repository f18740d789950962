#pragma once

#include <QCursor>
#include <QIcon>

// The pictures that windows carry themselves: the program icon and the two
// pointing-hand mouse pointers, all compiled into the program.
namespace Pictures {

QString programIconPath();
QIcon programIcon();
QPixmap programIconPixmap();
QCursor handCursor();
QCursor monochromeHandCursor();

} // namespace Pictures
