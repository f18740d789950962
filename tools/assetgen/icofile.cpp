/*
 * Turns an image into a single-image Windows icon at 1, 4 or 8 bits per pixel. indexed() picks the
 * palette: black and white, the 16 VGA colours, or a median-cut palette headed by black. It pads
 * that palette to full length, maps each pixel to its nearest entry, and marks pixels under half
 * alpha as masked. encode() packs those indices into a bottom-up colour bitmap plus a 1-bit AND
 * mask behind an icon directory header. masked() paints the same indices back into an image,
 * showing what the icon will look like.
 */
#include "icofile.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>

namespace {

bool opaque(QRgb c)
{
    // Alpha 128 or more counts as opaque; anything lower becomes a masked pixel.
    return qAlpha(c) >= 128;
}

int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // Weighted squared distance, with green weighted most and blue least; the strict < keeps
        // the first entry on a tie. The largest value, 9 * 255 squared, fits in int.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QList<QRgb> IcoFile::vgaPalette()
{
    // The 16 classic Windows colours in their usual order, used for 4-bit icons.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> IcoFile::medianCutPalette(const QImage &image, int count)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (opaque(argb.pixel(x, y)))
                colours.append(argb.pixel(x, y) | 0xff000000u);

    QList<QList<QRgb>> boxes;
    // An image with no opaque pixels leaves no boxes, and the palette is then only the black
    // entry.
    if (!colours.isEmpty())
        boxes.append(colours);
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Stops at count - 1 boxes because index 0 is black: for count 256, at most 255 averages
    // follow it.
    while (boxes.size() < count - 1) {
        // Split the box whose widest channel spread, weighted by pixel count,
        // is largest; ties go to the earlier box so the result is stable.
        int pick = -1, pickChannel = 0;
        long long pickScore = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            // A single colour cannot be split; if no box holds two, the loop stops early and the
            // palette comes out shorter than count.
            if (boxes[i].size() < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (QRgb c : boxes[i]) {
                    lo = std::min(lo, channel(c, ch));
                    hi = std::max(hi, channel(c, ch));
                }
                const long long score = (long long)(hi - lo) * boxes[i].size();
                // Strict > keeps the earlier box and channel on ties, and a box whose colours are
                // all equal scores 0 and is never picked.
                if (score > pickScore) {
                    pickScore = score;
                    pick = i;
                    pickChannel = ch;
                }
            }
        }
        if (pick < 0)
            break;
        QList<QRgb> box = boxes.takeAt(pick);
        std::stable_sort(box.begin(), box.end(),
                         [&](QRgb a, QRgb b) { return channel(a, pickChannel) < channel(b, pickChannel); });
        // Sorted along the chosen channel and cut in the middle: a box of 5 splits into the lower
        // 2 and the upper 3, both put back where the old box stood, lower first.
        const qsizetype half = box.size() / 2;
        boxes.insert(pick, box.mid(half));
        boxes.insert(pick, box.first(half));
    }

    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (const QList<QRgb> &box : boxes) {
        long long r = 0, g = 0, b = 0;
        for (QRgb c : box) {
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        const qsizetype n = box.size();
        // Rounded mean of each box; adding n/2 before dividing rounds halves up.
        palette.append(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return palette;
}

namespace {

// The palette a file of this depth carries, padded to its full length, and
// each pixel's index in it; -1 marks a masked-out pixel.
struct Indexed
{
    QList<QRgb> palette;
    QList<int> index;
};

Indexed indexed(const QImage &image, int bitsPerPixel)
{
    Q_ASSERT(bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8);
    Indexed result;
    const int colours = 1 << bitsPerPixel;
    if (bitsPerPixel == 8)
        result.palette = IcoFile::medianCutPalette(image, colours);
    else if (bitsPerPixel == 4)
        result.palette = IcoFile::vgaPalette();
    else
        result.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Pads to 2, 16 or 256 entries, because the file carries exactly 1 << bitsPerPixel entries.
    // The added blacks repeat index 0 and, with ties going to the first entry, are never chosen.
    while (result.palette.size() < colours)
        result.palette.append(qRgb(0, 0, 0));
    result.index.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Row-major, one entry per pixel, -1 where the pixel is masked.
            result.index.append(opaque(c) ? nearest(result.palette, c) : -1);
        }
    return result;
}

} // namespace

QImage IcoFile::masked(const QImage &source, int bitsPerPixel)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const Indexed pixels = indexed(image, bitsPerPixel);
    QImage result(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int index = pixels.index.at(y * image.width() + x);
            // Masked pixels become fully transparent (0); the rest take their palette colour at
            // full alpha.
            result.setPixel(x, y, index < 0 ? 0u : (pixels.palette.at(index) | 0xff000000u));
        }
    return result;
}

QByteArray IcoFile::encode(const QImage &source, int bitsPerPixel)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int colours = 1 << bitsPerPixel;
    const Indexed pixels = indexed(image, bitsPerPixel);
    const QList<QRgb> &palette = pixels.palette;

    // Each bitmap row is padded to a multiple of 4 bytes: at 32 pixels and 4 bits, that is 16
    // bytes of colour and 4 bytes of mask.
    const int xorStride = ((w * bitsPerPixel + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    QByteArray xorBits(xorStride * h, '\0');
    QByteArray andBits(andStride * h, '\0');
    for (int y = 0; y < h; ++y) {
        // DIB rows run bottom-up.
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            int index = pixels.index.at(y * w + x);
            if (index < 0) {
                // A masked pixel keeps index 0 in the colour bits and sets its AND bit, most
                // significant bit first, which makes it transparent.
                index = 0;
                andBits[row * andStride + x / 8] = char(andBits[row * andStride + x / 8] | (0x80 >> (x % 8)));
            }
            char &byte = xorBits[row * xorStride + x * bitsPerPixel / 8];
            // Pixels fill each byte from the high bits down: at 4 bits, x = 0 shifts by 4 into the
            // high nibble and x = 1 by 0; at 8 bits the shift is always 0.
            const int shift = 8 - bitsPerPixel - (x * bitsPerPixel) % 8;
            byte = char(byte | (index << shift));
        }
    }

    QByteArray dib;
    {
        QDataStream out(&dib, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        // A 40-byte BITMAPINFOHEADER. The height is doubled because an icon's DIB counts the
        // colour bitmap and the mask together. Compression, resolution and colour counts are left
        // at 0.
        out << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(bitsPerPixel)
            << quint32(0) << quint32(xorBits.size() + andBits.size()) << qint32(0) << qint32(0)
            << quint32(0) << quint32(0);
        for (QRgb c : palette)
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    dib += xorBits;
    dib += andBits;

    QByteArray file;
    {
        QDataStream out(&file, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        // Icon directory: reserved 0, type 1 for an icon, and one image.
        out << quint16(0) << quint16(1) << quint16(1);
        // Width and height go in one byte each, so 256 becomes 0, which the format reads as 256.
        // The colour count is 0 for 256 colours. Image data starts right after the 6-byte
        // directory and its 16-byte entry.
        out << quint8(w) << quint8(h) << quint8(bitsPerPixel == 8 ? 0 : colours) << quint8(0)
            << quint16(1) << quint16(bitsPerPixel) << quint32(dib.size()) << quint32(6 + 16);
    }
    file += dib;
    return file;
}
