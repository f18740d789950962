#pragma once

#include "canvas.h"
#include "noise.h"
#include "pebble.h"
#include "shading.h"

// The light model of every polished stone: tumbled stones, cabochons, and
// the stone parts of other pictures. A stone's surface function gives its
// colour under the lamp, with whatever optical effect lives inside it; the
// finish then adds what the polish mirrors: the light-blue room at grazing
// angles and the highlights.
struct Finish
{
    double ambient = 0.40;
    double diffuse = 0.70;
    double gloss = 0.55; // sharp highlight of a polished surface
    double power = 45;
    double sheen = 0.10; // broad soft highlight
    double sheenPower = 5;
    double sky = 0.18; // the surroundings mirrored at grazing angles
    double skyPower = 3;
    QVector3D skyColour = Shading::rgb(205, 226, 255);
    double glow = 0.0; // light passing through, strongest opposite the light
    QVector3D glowColour;
};

// The stone around one point, as its surface function sees it.
struct Sample
{
    const Pebble &pebble;
    const Finish &finish;
    QPointF p;
    QVector3D normal;

    // A body colour under the lamp, plus the glow of a translucent stone.
    QVector3D lit(const QVector3D &albedo) const;
};
// A stone's face at point q, textured from the stone's noise n.
using Surface = QVector3D (*)(const Noise &n, const QPointF &q, const Sample &s);

Canvas::Shader polishedShader(const Pebble &pebble, const Noise &noise, const Finish &finish, Surface surface);

// The shadow a pebble casts, by default and as most pictures keep it.
inline Canvas::Shadow pebbleShadow(qreal strength = 0.32)
{
    return {{0.06}, {0.12}, {0.55}, {0.22}, strength};
}
