/*
 * Describes a stone as a radius that varies with angle: the constructor draws four harmonics from
 * the seed, radiusFactor() sums them and applies any taper, outline() and edgeDistance() use that
 * radius, and height() and normal() build a dome over the edge distance. The setters only change
 * fields that later calls read, so they must be called before the Pebble is copied or measured.
 */
#include "pebble.h"

#include "noise.h"

#include <cmath>

Pebble::Pebble(const QPointF &centre, qreal rx, qreal ry, qreal angleDegrees, quint32 seed,
               qreal lumpiness)
    : m_centre(centre)
    , m_rx(rx)
    , m_ry(ry)
    , m_cos(std::cos(qDegreesToRadians(angleDegrees)))
    , m_sin(std::sin(qDegreesToRadians(angleDegrees)))
{
    const Noise noise(seed);
    for (int k = 0; k < 4; ++k) {
        // Low harmonics dominate so the stone is irregular but never spiky.
        m_amplitude[k] = lumpiness * (0.4 + noise.hash(k, 0)) / (1.0 + k * 0.8);
        m_phase[k] = noise.hash(k, 1) * 6.283185307179586;
    }
}

void Pebble::setProfile(qreal height, qreal exponent)
{
    m_height = height;
    m_exponent = exponent;
}

void Pebble::setBump(const std::function<qreal(const QPointF &)> &bump)
{
    m_bump = bump;
}

void Pebble::setTaper(qreal taper)
{
    m_taper = taper;
}

qreal Pebble::radiusFactor(qreal theta) const
{
    qreal f = 1.0;
    for (int k = 0; k < 4; ++k)
        f += m_amplitude[k] * std::cos((k + 2) * theta + m_phase[k]);
    if (m_taper != 0.0) {
        // Drop shape: the half towards negative local y narrows smoothly to a
        // rounded point. Solve for where the ray at theta leaves the outline
        // (x / width(y))^2 + y^2 = 1.
        const qreal c = std::cos(theta);
        const qreal s = std::sin(theta);
        auto width = [this](qreal y) {
            return qMax<qreal>(0.08, 1.0 - m_taper * std::pow(qMax<qreal>(0.0, -y), 1.8));
        };
        qreal lo = 0.0, hi = 1.0;
        // Bisection on the ray length t in [0, 1]; 24 halvings pin the exit point to within 2^-24.
        // Where y >= 0 the width is 1, so the ray leaves at t = 1 and that half keeps its
        // elliptical shape.
        for (int i = 0; i < 24; ++i) {
            const qreal t = (lo + hi) / 2;
            const qreal x = t * c / width(t * s);
            const qreal y = t * s;
            (x * x + y * y < 1.0 ? lo : hi) = t;
        }
        f *= (lo + hi) / 2;
    }
    return f;
}

QPointF Pebble::toLocal(const QPointF &p) const
{
    const QPointF d = p - m_centre;
    // Rotates by minus the stone's angle, undoing the rotation outline() applies, then scales so
    // that the base ellipse becomes the unit circle.
    const qreal x = d.x() * m_cos + d.y() * m_sin;
    const qreal y = -d.x() * m_sin + d.y() * m_cos;
    return QPointF(x / m_rx, y / m_ry);
}

qreal Pebble::edgeDistance(const QPointF &p) const
{
    const QPointF u = toLocal(p);
    const qreal theta = std::atan2(u.y(), u.x());
    return std::hypot(u.x(), u.y()) / radiusFactor(theta);
}

QPainterPath Pebble::outline() const
{
    QPainterPath path;
    const int steps = 180;
    for (int i = 0; i < steps; ++i) {
        const qreal theta = i * 6.283185307179586 / steps;
        const qreal f = radiusFactor(theta);
        const qreal x = std::cos(theta) * m_rx * f;
        const qreal y = std::sin(theta) * m_ry * f;
        const QPointF p(m_centre.x() + x * m_cos - y * m_sin, m_centre.y() + x * m_sin + y * m_cos);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

qreal Pebble::height(const QPointF &p) const
{
    const qreal d = qMin<qreal>(edgeDistance(p), 1.0);
    const qreal top = m_height * qMin(m_rx, m_ry);
    // With exponent 2 this is a circle's profile: at d = 0.5 the height is sqrt(0.75), about 0.87
    // of the top; at the rim and beyond it is 0.
    qreal h = top * std::sqrt(qMax<qreal>(0.0, 1.0 - std::pow(d, m_exponent)));
    if (m_bump)
        h += m_bump(p) * qMin<qreal>(1.0, (1.0 - d) * 8.0);
    return h;
}

QVector3D Pebble::normal(const QPointF &p) const
{
    const qreal e = 0.35;
    const qreal dx = height(p + QPointF(e, 0)) - height(p - QPointF(e, 0));
    const qreal dy = height(p + QPointF(0, e)) - height(p - QPointF(0, e));
    // Central differences over 2e: (-dx, -dy, 2e) is proportional to (-dh/dx, -dh/dy, 1), so a
    // flat spot gives (0, 0, 1). Each normal costs four height() calls.
    return QVector3D(float(-dx), float(-dy), float(2 * e)).normalized();
}
