#include "ui/pictures.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>

#include <cstring>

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

} // namespace

namespace Pictures {

QImage readyPixels(const QString &path, QImage::Format format)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < 8)
        return QImage();
    const auto *data = reinterpret_cast<const uchar *>(resource.data());
    qint32 size[2];
    std::memcpy(size, data, sizeof size);
    if (size[0] <= 0 || size[1] <= 0 || resource.size() != 8 + qint64(size[0]) * size[1] * 4)
        return QImage();
    // The resource lives as long as the program, so the image can use it in place.
    return QImage(data + 8, size[0], size[1], size[0] * 4, format);
}

QIcon programIcon()
{
    // The 32-pixel icon as designed, plus the same artwork drawn at the other
    // sizes a title bar or task switcher asks for. The window hands every
    // size to the window system at start-up, so those it needs then come
    // ready to use, and the large ones (which the installed icon theme
    // serves) stay out unless the screen is scaled.
    QIcon icon;
    for (int size : {32, 16, 48}) {
        icon.addPixmap(QPixmap::fromImage(
            readyPixels(QStringLiteral(":/assets/ready/icon%1.argb32").arg(size), QImage::Format_ARGB32)));
    }
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        for (int size : {64, 96, 128}) {
            const QString file = QStringLiteral(":/assets/icons/hicolor/%1x%1/apps/gemscry.png").arg(size);
            if (QFile::exists(file))
                icon.addFile(file, QSize(size, size));
        }
    }
    return icon;
}

// Each picture is read from the alpha copy of its icon file: the same pixels,
// without a mask to apply (which would make Qt build a colour-conversion
// table first, a large share of the program's start-up).
QString programIconPath()
{
    return QStringLiteral(":/assets/icons/gemscry.png");
}

QPixmap programIconPixmap()
{
    return QPixmap(programIconPath());
}

QCursor handCursor()
{
    const QImage image(QStringLiteral(":/assets/cursors/hand.png"));
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QPoint hotSpot = fingertip(image.convertToFormat(QImage::Format_ARGB32));
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

// A two-colour pointer is a true bitmap cursor: black where the picture is
// black, white where it is drawn otherwise, clear where it is not drawn.
QCursor monochromeHandCursor()
{
    const QImage image =
        QImage(QStringLiteral(":/assets/cursors/hand-mono.png")).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QPoint hotSpot = fingertip(image);
    const QBitmap black = QBitmap::fromImage(image.createMaskFromColor(qRgba(0, 0, 0, 255), Qt::MaskOutColor));
    const QBitmap drawn = QBitmap::fromImage(image.createAlphaMask());
    return QCursor(black, drawn, hotSpot.x(), hotSpot.y());
}

} // namespace Pictures
