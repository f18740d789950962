#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QVector3D>
#include <functional>

// A rounded, slightly lumpy stone seen from above: its outline and the
// surface normal at any point inside, from a dome-shaped height field. This
// is what makes tumbled stones, cabochons, pearls and glass balls look solid;
// colour and texture are left to the caller's shader.
class Pebble
{
public:
    Pebble(const QPointF &centre, qreal rx, qreal ry, qreal angleDegrees, quint32 seed,
           qreal lumpiness = 0.05);

    // height: dome height as a fraction of the smaller radius (1 = half a
    // sphere); exponent above 2 flattens the top and rounds the rim harder.
    void setProfile(qreal height, qreal exponent);
    // Small height offsets in logical pixels added to the dome, for hammered
    // or crystalline surfaces.
    void setBump(const std::function<qreal(const QPointF &)> &bump);
    // Narrows one end, giving a drop or pear outline (0 keeps the ellipse).
    void setTaper(qreal taper);

    QPainterPath outline() const;
    // Point in the stone's own frame: rotated and divided by the radii.
    QPointF toLocal(const QPointF &p) const;
    // 0 at the centre, 1 on the outline, above 1 outside.
    qreal edgeDistance(const QPointF &p) const;
    qreal height(const QPointF &p) const;
    QVector3D normal(const QPointF &p) const;

    QPointF centre() const { return m_centre; }
    qreal radiusX() const { return m_rx; }
    qreal radiusY() const { return m_ry; }

private:
    qreal radiusFactor(qreal theta) const;

    QPointF m_centre;
    qreal m_rx;
    qreal m_ry;
    qreal m_cos;
    qreal m_sin;
    qreal m_height = 0.55;
    qreal m_exponent = 2.0;
    qreal m_taper = 0.0;
    qreal m_amplitude[4];
    qreal m_phase[4];
    std::function<qreal(const QPointF &)> m_bump;
};
