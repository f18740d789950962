#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QPointF>
#include <QVector3D>
#include <functional>

// A convex, flat-faced solid: a cut gem or a crystal. Model axes are x right,
// y away from the viewer, z up. Only geometry lives here; GemRenderer decides
// how it looks.
class FacetMesh
{
public:
    enum Group { Table, Crown, Girdle, Pavilion, Side, Tip, Cap };

    struct Face
    {
        QList<int> corners;
        Group group;
    };

    // Round brilliant stretched over any star-shaped girdle outline; the
    // outline function maps an angle to the girdle point (radius about 1).
    static FacetMesh brilliant(const std::function<QPointF(qreal)> &outline);
    // Emerald (step) cut: a rectangle with bevelled corners and stepped
    // rings above and below the girdle. Half-length 1, half-width `width`.
    static FacetMesh stepCut(qreal width, qreal corner);
    // Natural crystal: a `sides`-sided prism along z from 0 to `length`,
    // ending in a point `tip` long, or flat when tip is 0. `jitter` makes the
    // faces unequal the way grown crystals are.
    static FacetMesh prism(int sides, qreal radius, qreal length, qreal tip, quint32 seed,
                           qreal jitter = 0.15);

    void transform(const QMatrix4x4 &matrix);
    QVector3D centre() const;

    QList<QVector3D> vertices;
    QList<Face> faces;
    // The growth axis, for colour zoning along a crystal.
    QVector3D axisStart;
    QVector3D axisEnd;
};
