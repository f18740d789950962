#pragma once

#include <QPointF>
#include <QtGlobal>
#include <memory>
#include <vector>

// Seeded, repeatable noise for stone textures. The same seed always gives the
// same pattern on every run and machine, which keeps the committed pictures
// byte-stable. It is not meant to be fast or isotropic beyond what a 120 px
// picture needs.
class Noise
{
public:
    explicit Noise(quint32 seed);

    // A number in [0, 1) fixed by the integer lattice point and the seed.
    double hash(int x, int y, int salt = 0) const;

    // Smooth gradient noise, roughly in [0, 1] around 0.5.
    double gradient(double x, double y) const;

    // Several octaves of gradient noise summed, in [0, 1].
    double fbm(double x, double y, int octaves = 4) const;

    // 1 on thin wandering lines, falling to 0 away from them; for veins.
    double ridge(double x, double y, int octaves = 3) const;

    // Nearest feature point of a jittered grid (Worley noise): distance to it,
    // distance to the second nearest, and an id stable per cell.
    struct Cell
    {
        double nearest;
        double second;
        quint32 id;
        QPointF point;
    };
    Cell cell(double x, double y) const;

private:
    quint32 mix(int x, int y, int salt) const;
    QPointF direction(int x, int y) const;

    // Gradient directions of the lattice points met so far, shared by every
    // copy of this Noise. A picture asks for the same few thousand points
    // millions of times, and a sine and cosine each time were most of the
    // generator's run time.
    struct Direction
    {
        int x, y;
        QPointF unit;
        bool known = false;
    };
    mutable std::shared_ptr<std::vector<Direction>> m_directions;
    quint32 m_seed;
};
