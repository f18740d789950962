#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// The pictures that windows carry themselves: the program icon and the two
// pointing-hand mouse pointers, all compiled into the program.
namespace Pictures {

// A picture stored decoded under :/assets/ready/ (width, height, then the
// rows), shown straight from the program's memory; null if there is none.
QImage readyPixels(const QString &path, QImage::Format format);
QString programIconPath();
QIcon programIcon();
QPixmap programIconPixmap();
QCursor handCursor();
QCursor monochromeHandCursor();

} // namespace Pictures
