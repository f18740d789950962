#include "ui/pictures.h"

#include <QImage>
#include <QPixmap>

namespace {

// The pointer's hot spot is the fingertip: the topmost drawn pixel, the
// leftmost of its row's run centred.
QPoint fingertip(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y);
    }
    return QPoint(image.width() / 2, 0);
}

QCursor cursorFrom(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QPoint hotSpot = fingertip(image.convertToFormat(QImage::Format_ARGB32));
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

} // namespace

namespace Pictures {

QIcon programIcon()
{
    // The 32-pixel icon as designed, plus the same artwork drawn at other
    // sizes so title bars, task switchers and scaled screens need no blur.
    QIcon icon(programIconPixmap());
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/assets/icons/hicolor/%1x%1/apps/gemscry.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

QPixmap programIconPixmap()
{
    return QPixmap(QStringLiteral(":/assets/icons/gemscry.ico"));
}

QCursor handCursor()
{
    return cursorFrom(QStringLiteral(":/assets/cursors/hand.ico"));
}

QCursor monochromeHandCursor()
{
    return cursorFrom(QStringLiteral(":/assets/cursors/hand-mono.ico"));
}

} // namespace Pictures
