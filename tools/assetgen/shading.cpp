/*
 * Lighting terms for the generated pictures, all taken from one fixed light direction: diffuse and
 * highlight dot a normal with the light or with the half vector, fresnel reads only the normal's
 * z, and toRgb packs 0..1 channels into a pixel.
 */
#include "shading.h"

#include <QtGlobal>
#include <cmath>

namespace Shading {

QVector3D light()
{
    return QVector3D(-0.48f, -0.62f, 0.62f).normalized();
}

QVector3D halfway()
{
    return (light() + QVector3D(0, 0, 1)).normalized();
}

double diffuse(const QVector3D &normal)
{
    return qMax(0.0, double(QVector3D::dotProduct(normal, light())));
}

double highlight(const QVector3D &normal, double power)
{
    const double d = qMax(0.0, double(QVector3D::dotProduct(normal, halfway())));
    return std::pow(d, power);
}

double fresnel(const QVector3D &normal, double power)
{
    const double facing = qBound(0.0, double(normal.z()), 1.0);
    return std::pow(1.0 - facing, power);
}

QRgb toRgb(const QVector3D &colour, double alpha)
{
    // Rounds before clamping, so 0.5 gives lround(127.5) = 128, and 1.02 or -0.1 clamp to 255 or
    // 0.
    auto channel = [](double v) { return qBound(0, int(std::lround(v * 255.0)), 255); };
    return qRgba(channel(colour.x()), channel(colour.y()), channel(colour.z()), channel(alpha));
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = qBound(0.0, (x - edge0) / (edge1 - edge0), 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace Shading
