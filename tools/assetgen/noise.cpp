/*
 * Repeatable noise built on a seeded integer hash: mix() scrambles a lattice point, hash() scales
 * it to [0, 1), direction() turns it into a cached unit gradient, and gradient(), fbm(), ridge()
 * and cell() build smooth, layered, folded and cellular patterns on top of those.
 */
#include "noise.h"

#include <cmath>

Noise::Noise(quint32 seed)
    : m_seed(seed)
{
}

// The seed and the scaled inputs are xored together, then the shift-and-multiply rounds spread
// every input bit across all 32 output bits.
quint32 Noise::mix(int x, int y, int salt) const
{
    // lowbias32 finaliser over the combined coordinates: cheap and without
    // visible lattice patterns at the scales the pictures use.
    quint32 h = m_seed ^ (quint32(x) * 0x8da6b343u) ^ (quint32(y) * 0xd8163841u)
        ^ (quint32(salt) * 0xcb1ab31fu);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double Noise::hash(int x, int y, int salt) const
{
    // Takes the top 24 bits over 2^24, which is exact in a double, so the largest value is
    // 16777215 / 16777216, just under 1.
    return double(mix(x, y, salt) >> 8) / double(1u << 24);
}

QPointF Noise::direction(int x, int y) const
{
    // The table is built on the first call, so only copies taken after that share it; a copy made
    // earlier builds its own.
    if (!m_directions)
        m_directions = std::make_shared<std::vector<Direction>>(1 << 14);
    // The shift leaves 14 bits, which picks one of the 16384 slots; a colliding point overwrites
    // the slot, which is why the stored coordinates are checked before reuse.
    Direction &slot = (*m_directions)[(quint32(x) * 0x9e3779b1u ^ quint32(y) * 0x85ebca77u) >> 18];
    if (!slot.known || slot.x != x || slot.y != y) {
        const double angle = hash(x, y, 7) * 6.283185307179586;
        slot = {x, y, QPointF(std::cos(angle), std::sin(angle)), true};
    }
    return slot.unit;
}

static double fade(double t)
{
    // 6t^5 - 15t^4 + 10t^3: fade(0) = 0, fade(0.5) = 0.5 and fade(1) = 1, flat at both ends so
    // neighbouring cells meet smoothly.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Noise::gradient(double x, double y) const
{
    // floor rather than truncation, so -0.3 lands in cell -1 with offset 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double dx = x - fx;
    const double dy = y - fy;

    auto corner = [&](int cx, int cy) {
        const QPointF g = direction(ix + cx, iy + cy);
        return g.x() * (dx - cx) + g.y() * (dy - cy);
    };

    const double u = fade(dx);
    const double v = fade(dy);
    const double a = corner(0, 0) + u * (corner(1, 0) - corner(0, 0));
    const double b = corner(0, 1) + u * (corner(1, 1) - corner(0, 1));
    // At a lattice point u = v = 0, so only corner(0, 0) counts, and its offset is zero; the
    // result there is exactly 0.5.
    const double n = a + v * (b - a);
    return qBound(0.0, 0.5 + n * 0.75, 1.0);
}

double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    double frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // Offsetting each octave keeps their lattice points from lining up.
        sum += amplitude * gradient(x * frequency + i * 17.31, y * frequency - i * 9.77);
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]; four octaves give a weight of
    // 1.875.
    return sum / weight;
}

double Noise::ridge(double x, double y, int octaves) const
{
    const double n = fbm(x, y, octaves);
    // n = 0.5 gives 1, n = 0.75 gives 0.5, and n at 0 or 1 gives 0.
    return 1.0 - qMin(1.0, std::abs(n - 0.5) * 2.0);
}

Noise::Cell Noise::cell(double x, double y) const
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    Cell best{1e9, 1e9, 0, {}};
    for (int cy = iy - 1; cy <= iy + 1; ++cy) {
        for (int cx = ix - 1; cx <= ix + 1; ++cx) {
            // Each cell's feature point lies inside that cell, jittered by salts 1 and 2; salt 3
            // gives the cell's id.
            const double px = cx + hash(cx, cy, 1);
            const double py = cy + hash(cx, cy, 2);
            const double d = std::hypot(px - x, py - y);
            if (d < best.nearest) {
                best.second = best.nearest;
                best.nearest = d;
                best.id = mix(cx, cy, 3);
                best.point = QPointF(px, py);
            } else if (d < best.second) {
                best.second = d;
            }
        }
    }
    return best;
}
