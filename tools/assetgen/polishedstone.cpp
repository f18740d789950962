/*
 * polishedShader() returns a closure that holds copies of the pebble, noise and finish; at each
 * point it takes the normal, asks the surface function for a colour (usually through
 * Sample::lit()), then blends in the mirrored sky and adds the two highlights.
 */
#include "polishedstone.h"

QVector3D Sample::lit(const QVector3D &albedo) const
{
    QVector3D c = albedo * float(finish.ambient + finish.diffuse * Shading::diffuse(normal));
    if (finish.glow > 0) {
        const double d = qMin<qreal>(1.0, pebble.edgeDistance(p));
        const QPointF rel = (p - pebble.centre()) / qMax(pebble.radiusX(), pebble.radiusY());
        // This factor grows towards the lower right: it is 0.45 at the centre, rises with x and y
        // in units of the larger radius, and is clamped to [0, 1].
        const double away = qBound(0.0, 0.45 + 0.9 * (rel.x() * 0.55 + rel.y() * 0.7), 1.0);
        c += finish.glowColour * float(finish.glow * (1 - d * d) * away);
    }
    return c;
}

Canvas::Shader polishedShader(const Pebble &pebble, const Noise &noise, const Finish &finish, Surface surface)
{
    return [pebble, noise, finish, surface](const QPointF &p) {
        const QVector3D n = pebble.normal(p);
        QVector3D c = surface(noise, p, {pebble, finish, p, n});
        c = Shading::mix(c, finish.skyColour, finish.sky * Shading::fresnel(n, finish.skyPower));
        const double sheen = finish.sheen > 0 ? finish.sheen * Shading::highlight(n, finish.sheenPower) : 0.0;
        c += QVector3D(1, 1, 1) * float(finish.gloss * Shading::highlight(n, finish.power) + sheen);
        return Shading::toRgb(c);
    };
}
