#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// Writes a Windows .ico holding exactly one palette image with a 1-bit AND
// mask. Pixels with alpha below one half become transparent; the others keep
// their colour, since palette icons have no partial transparency. Only 1, 4
// and 8 bits per pixel are supported, and only images up to 255 pixels wide.
class IcoFile
{
public:
    static QByteArray encode(const QImage &image, int bitsPerPixel);
    // The picture encode() stores, as alpha instead of a mask: each kept
    // pixel in its palette colour, fully opaque, every masked-out pixel
    // transparent black. It reaches the program without a mask to apply.
    static QImage masked(const QImage &image, int bitsPerPixel);

    // Up to `count` colours chosen by median cut over the opaque pixels;
    // index 0 is always black so masked-out pixels draw nothing.
    static QList<QRgb> medianCutPalette(const QImage &image, int count);
    // The classic 16-colour VGA palette.
    static QList<QRgb> vgaPalette();
};
