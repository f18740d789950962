#pragma once

#include <QRgb>
#include <QVector3D>

// Small colour and lighting arithmetic shared by the picture painters.
// Colours are QVector3D with channels in 0..1; directions use screen axes
// (x right, y down, z towards the viewer). Every picture is lit from the same
// upper-left light so the set looks like one photograph session.
class Shading
{
public:
    static QVector3D light();
    static QVector3D halfway();

    static double diffuse(const QVector3D &normal);
    static double highlight(const QVector3D &normal, double power);
    // Grazing-angle term: 0 facing the viewer, 1 at the silhouette.
    static double fresnel(const QVector3D &normal, double power = 3.0);

    static QVector3D rgb(int r, int g, int b);
    static QVector3D mix(const QVector3D &a, const QVector3D &b, double t);
    static QRgb toRgb(const QVector3D &colour, double alpha = 1.0);
    static double smoothstep(double edge0, double edge1, double x);
};
