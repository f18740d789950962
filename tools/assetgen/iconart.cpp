#include "iconart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Qt's own conversion out of premultiplied colour multiplies by the
// processor's approximate reciprocal of alpha, so a channel that lands exactly
// halfway between two values rounds up on one processor and down on another.
// Plain integer division rounds the same everywhere; halves go down (either
// neighbour premultiplies back to the same pixel, so only a fixed rule
// matters).
QImage straightAlpha(const QImage &premultiplied)
{
    QImage image(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(from[x]);
            auto channel = [a](int c) { return a == 0 ? 0 : (c * 510 + a - 1) / (2 * a); };
            to[x] = qRgba(channel(qRed(from[x])), channel(qGreen(from[x])), channel(qBlue(from[x])), a);
        }
    }
    return image;
}

} // namespace

QImage IconArt::programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid; at small sizes outlines stay about one pixel.
    p.scale(size / 32.0, size / 32.0);
    const qreal line = qMax(0.75, 32.0 / size * 0.9);

    // Stand.
    QLinearGradient bronze(6, 0, 26, 0);
    bronze.setStops({{0.0, QColor(110, 66, 24)}, {0.35, QColor(236, 190, 104)}, {0.55, QColor(255, 232, 160)},
                     {1.0, QColor(96, 56, 18)}});
    QPainterPath foot;
    foot.moveTo(5.5, 30.5);
    foot.cubicTo(6.5, 27.5, 10.5, 26.5, 11.5, 24);
    foot.lineTo(20.5, 24);
    foot.cubicTo(21.5, 26.5, 25.5, 27.5, 26.5, 30.5);
    foot.cubicTo(20, 32, 12, 32, 5.5, 30.5);
    p.setPen(QPen(QColor(64, 36, 10), line));
    p.setBrush(bronze);
    p.drawPath(foot);

    // Ball.
    const QPointF c(16, 13.5);
    const qreal r = 12;
    QRadialGradient glass(c + QPointF(1, 2), r);
    glass.setStops({{0.0, QColor(255, 200, 255)}, {0.3, QColor(170, 90, 230)}, {0.7, QColor(80, 50, 190)},
                    {1.0, QColor(30, 20, 90)}});
    p.setPen(QPen(QColor(24, 16, 70), line));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);

    // A tilted ring of blue mist inside, then the window highlight.
    p.save();
    p.translate(c + QPointF(0.5, 1.5));
    p.rotate(-25);
    p.setPen(QPen(QColor(140, 190, 255, 120), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 8, 3.2);
    p.restore();
    QRadialGradient shine(c + QPointF(-4.5, -5), 5.5);
    shine.setStops({{0.0, QColor(255, 255, 255, 255)}, {0.5, QColor(255, 255, 255, 170)},
                    {1.0, QColor(255, 255, 255, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-4.5, -5), 5.5, 4.5);

    // Cup lip over the ball's foot.
    QPainterPath lip;
    lip.moveTo(9, 23.5);
    lip.cubicTo(11, 27, 21, 27, 23, 23.5);
    lip.cubicTo(20, 25, 12, 25, 9, 23.5);
    p.setPen(QPen(QColor(64, 36, 10), line * 0.8));
    p.setBrush(bronze);
    p.drawPath(lip);
    p.end();
    return straightAlpha(image);
}

QImage IconArt::hand()
{
    // '#' outline, 'o' fill, ' ' transparent. Index finger tip at (15..16, 9).
    static const char *const rows[32] = {
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "               ##               ",
        "              #oo#              ",
        "              #oo#              ",
        "              #oo#              ",
        "              #oo#              ",
        "              #oo#              ",
        "              #oo###            ",
        "              #oo#oo###         ",
        "              #oo#oo#oo##       ",
        "              #oo#oo#oo#o#      ",
        "          ##  #oo#oo#oo#o#      ",
        "         #oo# #oo#oo#oo#o#      ",
        "         #ooo##oo#oo#oo#o#      ",
        "          #ooo#oooooooooo#      ",
        "          #ooooooooooooooo#     ",
        "           #oooooooooooooo#     ",
        "           #oooooooooooooo#     ",
        "            #ooooooooooooo#     ",
        "            #oooooooooooo#      ",
        "             #ooooooooooo#      ",
        "             #ooooooooooo#      ",
        "             #############      ",
        "                                ",
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char ch = rows[y][x];
            if (ch == '#')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (ch == 'o')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}
