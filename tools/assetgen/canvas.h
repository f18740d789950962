#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// One picture being painted. Painters draw in the picture's logical pixel
// size; the canvas maps that onto an image `scale` times larger, so the same
// artwork renders at 1x and 2x. Per-pixel shaders get logical coordinates
// too, so textures keep their look at any scale. It does not encode files.
class Canvas
{
public:
    using Shader = std::function<QRgb(const QPointF &)>; // non-premultiplied

    // The contact shadow of an object, placed from its bounding box: `right`
    // moves the centre from the box's middle, `lift` raises it from the box's
    // bottom, rx and ry are the radii. Each is a share of the box's width
    // (right, rx) or height (lift, ry) plus pixels.
    struct Shadow
    {
        struct Length
        {
            qreal share = 0;
            qreal pixels = 0;
        };
        Length right, lift, rx, ry;
        qreal strength;
    };

    struct Sparkle
    {
        QPointF at;
        qreal size;
        QColor colour = Qt::white;
    };

    Canvas(int width, int height, qreal scale);

    QPainter &painter() { return m_painter; }

    // Soft light backdrop that fades into the window's light blue at the rim.
    void background();
    // Blurred contact shadow under an object resting on the backdrop.
    void shadow(const QPointF &centre, qreal rx, qreal ry, qreal strength = 0.3);
    void shadowUnder(const QRectF &box, const Shadow &shadow);
    // Fills the path from a per-pixel colour function, 2x2 supersampled,
    // with an antialiased edge.
    void shade(const QPainterPath &path, const Shader &shader);
    // Four-pointed glint, for sparkling facets and glossy highlights.
    void sparkle(const QPointF &at, qreal size, const QColor &colour = Qt::white);
    void sparkles(const QList<Sparkle> &sparkles);
    // Soft round glow, e.g. a highlight on glass.
    void glow(const QPointF &at, qreal rx, qreal ry, const QColor &colour);

    QImage finish();

private:
    void spot(const QPointF &centre, qreal rx, qreal ry, const QGradientStops &stops);

    QImage m_image;
    QPainter m_painter;
    qreal m_width;
    qreal m_height;
};
