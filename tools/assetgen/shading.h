#pragma once

#include "noise.h"

#include <QPointF>
#include <QRgb>
#include <QVector3D>

// Small colour and lighting arithmetic shared by the picture painters.
// Colours are QVector3D with channels in 0..1; directions use screen axes
// (x right, y down, z towards the viewer). Every picture is lit from the same
// upper-left light so the set looks like one photograph session.
namespace Shading {

QVector3D light();
QVector3D halfway();

double diffuse(const QVector3D &normal);
double highlight(const QVector3D &normal, double power);
// Grazing-angle term: 0 facing the viewer, 1 at the silhouette.
double fresnel(const QVector3D &normal, double power = 3.0);

inline QVector3D rgb(int r, int g, int b)
{
    return QVector3D(r / 255.0f, g / 255.0f, b / 255.0f);
}
inline QVector3D mix(const QVector3D &a, const QVector3D &b, double t)
{
    return a + (b - a) * float(t);
}
// mix() with t held to 0..1, for blend weights that come from noise.
inline QVector3D mixed(const QVector3D &a, const QVector3D &b, double t)
{
    return mix(a, b, qBound(0.0, t, 1.0));
}
QRgb toRgb(const QVector3D &colour, double alpha = 1.0);
double smoothstep(double edge0, double edge1, double x);

// The cloudy two-tone base that most stones share: soft noise, stretched by
// gain and lowered by offset, picks between the dark and the light tone.
struct Mottle
{
    QVector3D dark;
    QVector3D light;
    QPointF scale; // noise cycles per logical pixel, across and down
    int octaves = 4;
    double gain = 1.5;
    double offset = 0.25;

    double cloud(const Noise &noise, const QPointF &p) const
    {
        return noise.fbm(p.x() * scale.x(), p.y() * scale.y(), octaves);
    }
    QVector3D tone(double cloud) const { return mixed(dark, light, cloud * gain - offset); }
    QVector3D at(const Noise &noise, const QPointF &p) const { return tone(cloud(noise, p)); }
};

} // namespace Shading
