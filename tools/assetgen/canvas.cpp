/*
 * Paints one picture into a premultiplied ARGB image that is `scale` times its logical size,
 * through a single QPainter that the constructor opens and that lives as long as the canvas. The
 * painter's base transform is that scale, so the gradient helpers and any drawing through
 * painter() work in logical pixels. shade() instead walks device pixels and maps each sample back
 * to logical coordinates for its shader. Helpers that change pen, brush or transform save and
 * restore them around the change. finish() ends the painter, so it must come after all drawing.
 */
#include "canvas.h"

#include <QRadialGradient>
#include <cmath>

Canvas::Canvas(int width, int height, qreal scale)
    : m_image(qRound(width * scale), qRound(height * scale), QImage::Format_ARGB32_Premultiplied)
    , m_width(width)
    , m_height(height)
{
    // This runs before the painter starts and uses the same colour as the background gradient's
    // outer stop, so any pixel no call paints already matches the rim.
    m_image.fill(QColor(190, 219, 255));
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Every later call is in logical pixels: a 120 by 100 picture at scale 2 fills a 240 by 200
    // image.
    m_painter.scale(scale, scale);
}

void Canvas::background()
{
    // Centre a little above the middle, where the object sits, edges exactly
    // the window colour so the picture has no visible frame.
    const qreal radius = std::hypot(m_width, m_height) * 0.62;
    QRadialGradient g(QPointF(m_width * 0.5, m_height * 0.42), radius);
    g.setStops({{0.0, QColor(246, 250, 255)}, {0.45, QColor(224, 237, 255)}, {1.0, QColor(190, 219, 255)}});
    m_painter.fillRect(QRectF(0, 0, m_width, m_height), g);
}

// A soft elliptic spot: a radial gradient squashed to ry / rx.
void Canvas::spot(const QPointF &centre, qreal rx, qreal ry, const QGradientStops &stops)
{
    m_painter.save();
    m_painter.translate(centre);
    // Squashing only y turns the circle of radius rx below, and its gradient, into an ellipse with
    // radii rx and ry; for example rx 30 and ry 5 scale y by 1/6. rx must be nonzero because it
    // divides.
    m_painter.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setStops(stops);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(g);
    m_painter.drawEllipse(QPointF(0, 0), rx, rx);
    m_painter.restore();
}

void Canvas::shadow(const QPointF &centre, qreal rx, qreal ry, qreal strength)
{
    // Alpha scales with strength: at 0.3 the centre gets 76 and the 0.55 stop gets 45 after int
    // truncation, fading to 0 at the rim.
    spot(centre, rx, ry,
         {{0.0, QColor(30, 45, 80, int(255 * strength))}, {0.55, QColor(30, 45, 80, int(150 * strength))},
          {1.0, QColor(30, 45, 80, 0)}});
}

void Canvas::shadowUnder(const QRectF &box, const Shadow &s)
{
    auto length = [](const Shadow::Length &l, qreal size) { return size * l.share + l.pixels; };
    shadow(QPointF(box.center().x() + length(s.right, box.width()), box.bottom() - length(s.lift, box.height())),
           length(s.rx, box.width()), length(s.ry, box.height()), s.strength);
}

void Canvas::shade(const QPainterPath &path, const Shader &shader)
{
    const QTransform toDevice = m_painter.worldTransform();
    // The work is in device pixels: the path's mapped bounds, grown by one pixel on each side to
    // cover the antialiased edge, then clipped to the image.
    const QRect area = toDevice.map(path).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1)
                           .intersected(m_image.rect());
    if (area.isEmpty())
        return;

    const QTransform toLogical = toDevice.inverted();
    QImage tile(area.size(), QImage::Format_ARGB32_Premultiplied);
    static const double offsets[4][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (const auto &o : offsets) {
                const QPointF logical = toLogical.map(QPointF(area.x() + x + o[0], area.y() + y + o[1]));
                const QRgb c = shader(logical);
                // The shader's colour is not premultiplied, so each channel is weighted by its own
                // alpha before summing, which makes the averages premultiplied. Two opaque red
                // samples and two transparent ones give r = 510 and a = 2, stored as red 128 at
                // alpha 128.
                const double alpha = qAlpha(c) / 255.0;
                r += qRed(c) * alpha;
                g += qGreen(c) * alpha;
                b += qBlue(c) * alpha;
                a += alpha;
            }
            line[x] = qRgba(qRound(r / 4), qRound(g / 4), qRound(b / 4), qRound(a / 4 * 255));
        }
    }

    // The path becomes an antialiased coverage mask, then the shaded tile is
    // kept only where the mask is.
    QImage masked(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The mask starts transparent, so pixels outside the path keep zero alpha and SourceIn drops
    // the tile there.
    masked.fill(Qt::transparent);
    {
        QPainter p(&masked);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
        p.fillPath(path, Qt::black);
        p.setTransform(QTransform());
        // SourceIn keeps the tile's colour scaled by the mask's alpha, so partly covered edge
        // pixels fade.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.drawImage(0, 0, tile);
    }

    m_painter.save();
    // The area is in device pixels, so it is drawn under an identity transform; restore brings the
    // scale back for later calls.
    m_painter.setWorldTransform(QTransform());
    m_painter.drawImage(area.topLeft(), masked);
    m_painter.restore();
}

void Canvas::sparkle(const QPointF &at, qreal size, const QColor &colour)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    QColor clear = colour;
    clear.setAlpha(0);

    QRadialGradient halo(at, size * 0.45);
    QColor soft = colour;
    soft.setAlpha(200);
    halo.setStops({{0.0, soft}, {1.0, clear}});
    m_painter.setBrush(halo);
    m_painter.drawEllipse(at, size * 0.45, size * 0.45);

    // Two thin rays, the long one horizontal as from a camera's aperture.
    QPainterPath star;
    const qreal l = size;
    const qreal w = size * 0.07;
    star.moveTo(at + QPointF(-l, 0));
    // Each ray is a lens made of two quadratic curves whose control points sit w off the axis,
    // bulging to w / 2 at the middle. With size 4.5 the horizontal ray spans 9 and the vertical
    // one spans 6.75.
    star.quadTo(at + QPointF(0, -w), at + QPointF(l, 0));
    star.quadTo(at + QPointF(0, w), at + QPointF(-l, 0));
    star.moveTo(at + QPointF(0, -l * 0.75));
    star.quadTo(at + QPointF(w, 0), at + QPointF(0, l * 0.75));
    star.quadTo(at + QPointF(-w, 0), at + QPointF(0, -l * 0.75));
    QRadialGradient rays(at, l);
    rays.setStops({{0.0, colour}, {1.0, clear}});
    m_painter.setBrush(rays);
    m_painter.drawPath(star);
    m_painter.restore();
}

void Canvas::sparkles(const QList<Sparkle> &sparkles)
{
    for (const Sparkle &s : sparkles)
        sparkle(s.at, s.size, s.colour);
}

void Canvas::glow(const QPointF &at, qreal rx, qreal ry, const QColor &colour)
{
    QColor clear = colour;
    clear.setAlpha(0);
    spot(at, rx, ry, {{0.0, colour}, {1.0, clear}});
}

QImage Canvas::finish()
{
    m_painter.end();
    // The canvas starts opaque and painting over it keeps it so; opaque
    // pixels leave Qt's premultiplied conversion unchanged on any processor.
    return m_image.convertToFormat(QImage::Format_RGB32);
}
