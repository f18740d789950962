#pragma once

#include "facetmesh.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

// Paints FacetMesh solids as polished, see-through gems or crystals: the far
// faces first as the inside seen through the stone, then the near faces
// semi-transparent on top, each facet with its own brightness the way a cut
// stone breaks light into a mosaic. Orthographic camera looking down at the
// object from `elevation` degrees above the table; parallel projection and
// no refraction.
class GemRenderer
{
public:
    struct View
    {
        QPointF centre;
        qreal scale = 40;      // logical pixels per model unit
        qreal elevation = 60;  // 90 looks straight down
    };

    struct Look
    {
        QColor body;
        QColor deep;            // colour of the darkest facets
        QColor tip;             // if valid, colour grades from body at the axis start to tip
        qreal frontAlpha = 0.7; // opacity of near faces
        qreal tableAlpha = 0.5; // opacity of the table, through which the pavilion shows
        qreal contrast = 1.0;   // spread of facet brightness
        qreal edgeAlpha = 0.35;
        qreal whiteness = 0.75; // how close the brightest facets get to white
        qreal brightness = 0.0; // shifts every facet darker (< 0) or lighter
        bool fire = false;      // rainbow flashes, for diamond
        quint32 seed = 1;
    };

    explicit GemRenderer(const View &view);

    QPointF project(const QVector3D &v) const;
    qreal depth(const QVector3D &v) const;
    void draw(QPainter &painter, const FacetMesh &mesh, const Look &look) const;

private:
    QVector3D toCamera() const;
    QVector3D lightDirection() const;

    View m_view;
    qreal m_sin;
    qreal m_cos;
};
