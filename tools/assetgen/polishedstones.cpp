// Tumbled stones and cabochons: one or more rounded pebbles under one light
// model. The table at the end places and polishes them; each stone's
// surface function above it paints its face.

#include "crystalart.h"
#include "polishedstone.h"

#include <cmath>

using namespace Shading;

namespace {

// Used for the tiger's eye band phase and for the azurite facet angles.
constexpr qreal Pi = 3.14159265358979323846;

QVector3D redJasper(const Noise &n, const QPointF &q, const Sample &s)
{
    QVector3D a = Mottle{rgb(118, 32, 20), rgb(172, 62, 40), {0.07, 0.07}, 5, 1.4, 0.2}.at(n, q);
    // A sine of a slanted coordinate gives parallel bands; adding low-frequency fbm times 9 shifts
    // their phase by up to 9 radians, so the bands wander.
    const double band = 0.5 + 0.5 * std::sin(q.x() * 0.3 + q.y() * 0.12 + n.fbm(q.x() * 0.04, q.y() * 0.04) * 9);
    a *= float(0.93 + 0.09 * band);
    a *= float(0.94 + 0.12 * n.gradient(q.x() * 0.6, q.y() * 0.6));
    // Only the crests of the ridge, from 0.95 upward, become vein, blended at most 45 percent
    // towards the pale colour.
    const double vein = smoothstep(0.95, 0.99, n.ridge(q.x() * 0.03 + 4, q.y() * 0.05));
    return s.lit(mixed(a, rgb(196, 128, 100), vein * 0.45));
}

QVector3D greenAventurine(const Noise &n, const QPointF &q, const Sample &s)
{
    QVector3D a = Mottle{rgb(34, 105, 60), rgb(96, 170, 104), {0.06, 0.06}}.at(n, q);
    // Fuchsite spangles: tiny mica plates that catch the light at their
    // own angles, so only some of them flash.
    const Noise::Cell cell = n.cell(q.x() * 0.55, q.y() * 0.55);
    // The cells are at scale 0.55, so a spangle is the disc within 0.2 cell units of a feature
    // point, about 0.36 units of q.
    if (cell.nearest < 0.2) {
        // Cubing the id's low byte leaves most spangles dim: a byte of 128 gives about 0.125, and
        // only bytes near 255 come close to 1.
        const double facing = std::pow((cell.id & 0xff) / 255.0, 3.0);
        const double lit = 0.3 + 0.7 * diffuse(s.normal);
        // The weight also follows the lamp on the dome and falls to 0 at the spangle's edge.
        a = mixed(a, rgb(215, 255, 200), facing * lit * 1.6 * (1 - cell.nearest / 0.2));
    }
    return s.lit(a);
}

QVector3D sodalite(const Noise &n, const QPointF &q, const Sample &s)
{
    QVector3D a = Mottle{rgb(22, 34, 120), rgb(46, 74, 190), {0.06, 0.06}, 4, 1.4, 0.2}.at(n, q);
    const double blotch = smoothstep(0.6, 0.68, n.fbm(q.x() * 0.045 + 7, q.y() * 0.05 - 3, 5));
    const double vein = smoothstep(0.9, 0.96, n.ridge(q.x() * 0.035 - 2, q.y() * 0.03 + 5, 4));
    // qMax lets the stronger of blotch and vein win instead of adding them, so where they overlap
    // the stone is no whiter than either.
    a = mixed(a, rgb(232, 236, 246), qMax(blotch, vein * 0.85));
    const double dark = smoothstep(0.68, 0.74, n.fbm(q.x() * 0.09 + 30, q.y() * 0.09, 3));
    return s.lit(mixed(a, rgb(14, 14, 30), dark * 0.85));
}

// A mirror: the colour is mostly the surroundings reflected, a bright
// studio sky above a darker floor, over a steel-grey metal.
QVector3D hematite(const Noise &n, const QPointF &q, const Sample &s)
{
    const QVector3D &nn = s.normal;
    // Reflects the view ray (0, 0, -1) about the normal; a flat face gives r = (0, 0, 1), so up
    // then holds only the small noise term.
    const QVector3D r = QVector3D(0, 0, -1) + nn * float(2 * nn.z());
    // Faces tilted towards the top of the picture have negative r.y and mirror the bright sky,
    // while those tilted down mirror the dark floor.
    const double up = -r.y() + 0.15 * (n.fbm(q.x() * 0.05, q.y() * 0.05) - 0.5);
    const QVector3D col = mixed(rgb(52, 54, 62), rgb(206, 210, 220), smoothstep(-0.45, 0.3, up));
    // No s.lit() here, so the lamp's diffuse term is left out; the grey metal shows through most
    // where fresnel(nn, 1) is smallest.
    return mixed(col, rgb(112, 116, 126), 0.3 * (1 - fresnel(nn, 1)));
}

QVector3D moonstone(const Noise &n, const QPointF &q, const Sample &s)
{
    const QPointF u = s.pebble.toLocal(q);
    QVector3D a = Mottle{rgb(200, 202, 214), rgb(238, 214, 198), {0.04, 0.05}, 4, 1.6, 0.35}.at(n, q);
    a = mixed(a, rgb(150, 154, 168), smoothstep(0.55, 0.8, n.fbm(q.x() * 0.08 + 9, q.y() * 0.03)) * 0.5);
    QVector3D col = s.lit(a);
    // Adularescence: a floating blue sheen that hangs just under the
    // dome, streaky like the feldspar layers that cause it.
    const double sheen = std::exp(-((u.x() + 0.05) * (u.x() + 0.05) / 0.3 + (u.y() + 0.05) * (u.y() + 0.05) / 0.12));
    // sheen is a Gaussian in the stone's own frame, peaking at local (-0.05, -0.05) and wider in x
    // than in y; at the middle it is about 0.97. streak varies it between 0.45 and 1.
    const double streak = 0.45 + 0.55 * smoothstep(0.3, 0.7, n.fbm(q.x() * 0.025, q.y() * 0.14, 3));
    col = mixed(col, rgb(96, 156, 255), 0.85 * sheen * streak);
    // After blending up to 85 percent blue, more blue is added, so the sheen can glow brighter
    // than the body.
    return col + rgb(120, 180, 255) * float(0.35 * sheen * streak);
}

QVector3D tigerEye(const Noise &n, const QPointF &q, const Sample &s)
{
    const QPointF u = s.pebble.toLocal(q);
    const double warp = n.fbm(q.x() * 0.03, q.y() * 0.03, 3);
    // Local y times 5 makes the bands run across the stone: from y = -1 to 1, v spans 10, so sin(v
    // * Pi) gives five light-dark cycles, bent by a sine in x and by fbm.
    const double v = u.y() * 5.0 + 0.7 * std::sin(u.x() * 3.2 + 1.0) + warp * 4.0;
    const double band = 0.5 + 0.5 * std::sin(v * Pi);
    const double gold = smoothstep(0.35, 0.75, band);
    // Fine fibre stripes come from a fast sine in x whose phase is shifted by fbm; they scale
    // brightness between 0.76 and 1.
    const double fibre = 0.88 + 0.12 * std::sin(q.x() * 2.6 + n.fbm(q.x() * 0.05, q.y() * 0.2) * 8);
    QVector3D a = mixed(rgb(62, 34, 12), rgb(196, 134, 40), gold);
    a = mixed(a, rgb(120, 68, 20), smoothstep(0.72, 0.9, n.fbm(q.x() * 0.06 + 11, q.y() * 0.06)) * 0.6);
    a *= float(fibre);
    // Chatoyance: the silky fibres throw a bright band that follows the
    // curve of the dome, strongest on the golden layers.
    const double flash = std::exp(-std::pow((s.normal.y() + 0.28) / 0.16, 2.0));
    // flash is a Gaussian of the normal's y around -0.28, so it lights a band where the dome tilts
    // that way and follows its curve; the band is weighted 0.25 on dark layers and up to 1 on gold
    // layers.
    return s.lit(a) + rgb(255, 200, 90) * float(flash * (0.25 + 0.75 * gold) * 0.75);
}

qreal roseQuartzBump(const Noise &n, const QPointF &q)
{
    // A height offset between 0 and 1.6, since fbm lies in [0, 1]; Pebble fades it out near the
    // rim.
    return 1.6 * n.fbm(q.x() * 0.05, q.y() * 0.05, 3);
}

QVector3D roseQuartz(const Noise &n, const QPointF &q, const Sample &s)
{
    const double cloud = n.fbm(q.x() * 0.05 + 3, q.y() * 0.05, 4);
    // cloud * 1.5 - 0.3 stretches the middle of the fbm range: a cloud value of 0.5 gives 0.45.
    const QVector3D a = mixed(rgb(222, 126, 156), rgb(244, 184, 202), cloud * 1.5 - 0.3);
    // Only the brightest clouds, from 0.62 upward, lighten towards near-white, by at most 45
    // percent.
    return s.lit(mixed(a, rgb(250, 236, 240), smoothstep(0.62, 0.8, cloud) * 0.45));
}

QVector3D carnelian(const Noise &n, const QPointF &q, const Sample &s)
{
    const Mottle base{rgb(168, 46, 10), rgb(222, 98, 28), {0.05, 0.05}};
    // One cloud value drives both the base tone and the band phase, so the bands bend with the
    // mottling.
    const double m = base.cloud(n, q);
    const double band = 0.5 + 0.5 * std::sin(q.y() * 0.4 + q.x() * 0.1 + m * 10);
    // Only the crests of the bands, with band from 0.8 to 1, turn orange, by at most 35 percent.
    return s.lit(mixed(base.tone(m), rgb(236, 140, 70), smoothstep(0.8, 1.0, band) * 0.35));
}

QVector3D bloodstone(const Noise &n, const QPointF &q, const Sample &s)
{
    const QVector3D a = Mottle{rgb(14, 44, 30), rgb(56, 104, 72), {0.06, 0.06}, 5}.at(n, q);
    const double blot = smoothstep(0.66, 0.72, n.fbm(q.x() * 0.08 + 13, q.y() * 0.08 - 6, 4));
    const Noise::Cell cell = n.cell(q.x() * 0.28, q.y() * 0.28);
    // Bits 4 to 11 of the id set each dot's radius between 0.12 and 0.28 cell units.
    const double radius = 0.12 + 0.16 * ((cell.id >> 4) & 0xff) / 255.0;
    // Only cells whose id has its two low bits clear get a dot; the dot is solid inside 0.7 of its
    // radius and fades to nothing at the radius.
    const double dot = ((cell.id & 3) == 0) ? 1.0 - smoothstep(radius * 0.7, radius, cell.nearest) : 0.0;
    const QVector3D red = mixed(rgb(150, 24, 20), rgb(196, 52, 34), n.fbm(q.x() * 0.3, q.y() * 0.3));
    return s.lit(mixed(a, red, qMax(blot, dot)));
}

QVector3D pearl(const Noise &, const QPointF &, const Sample &s)
{
    const QVector3D &nn = s.normal;
    // The pearl reads no noise and no position, only the normal; fr sets both the nacre colour and
    // how much of it shows.
    const double fr = fresnel(nn, 2);
    // Orient: pink and green play over the nacre with the viewing angle.
    const double phase = std::atan2(nn.y(), nn.x()) * 2 + fr * 5;
    // phase doubles the normal's direction angle, so the pink-green cycle runs twice round the
    // pearl, and it shifts towards the rim as fr grows.
    const QVector3D orient = mixed(rgb(255, 212, 226), rgb(210, 240, 228), 0.5 + 0.5 * std::sin(phase));
    // Face-on the nacre colour makes up 10 percent of the mix, rising with fr towards the rim.
    return mixed(s.lit(rgb(240, 236, 228)), orient, 0.5 * fr + 0.1);
}

QVector3D turquoise(const Noise &n, const QPointF &q, const Sample &s)
{
    const QVector3D a = Mottle{rgb(52, 176, 184), rgb(112, 214, 204), {0.05, 0.05}}.at(n, q);
    // Spiderweb matrix: dark lines where warped noise cells meet, broken
    // in places so it does not read as a tiled floor.
    const QPointF w = q + QPointF(n.fbm(q.x() * 0.04, q.y() * 0.04) - 0.5, n.fbm(q.x() * 0.04 + 9, q.y() * 0.04) - 0.5) * 26;
    // w is q shifted by up to 13 units each way by two fbm fields, so the cell borders wander.
    const Noise::Cell cell = n.cell(w.x() * 0.075, w.y() * 0.075);
    // Close to a border the nearest and second distances nearly match; a gap under 0.015 draws a
    // full line and a gap over 0.05 draws none.
    const double web = 1.0 - smoothstep(0.015, 0.05, cell.second - cell.nearest);
    const double keep = smoothstep(0.35, 0.55, n.fbm(q.x() * 0.06 + 3, q.y() * 0.06 - 8, 3));
    const double patch = smoothstep(0.72, 0.78, n.fbm(q.x() * 0.05 + 20, q.y() * 0.05, 4));
    const QVector3D matrix = mixed(rgb(66, 52, 38), rgb(118, 96, 64), n.fbm(q.x() * 0.2, q.y() * 0.2));
    // keep breaks the web in places and patch adds solid blotches of matrix; qMax takes whichever
    // is stronger.
    return s.lit(mixed(a, matrix, qMax(web * keep * 0.9, patch)));
}

// Crystalline skin: each cell is a tiny flat crystal face tilted its own way.
qreal azuriteFacets(const Noise &n, const QPointF &q)
{
    // Uses the same scale 0.2 and the same noise as azurite(), since paint() hands the stone's one
    // Noise to both, so each tilted facet matches one colour cell.
    const Noise::Cell cell = n.cell(q.x() * 0.2, q.y() * 0.2);
    const double a = ((cell.id >> 3) & 0xff) / 255.0 * 2 * Pi;
    const QPointF d = QPointF(q.x() * 0.2, q.y() * 0.2) - cell.point;
    // A plane sloping along angle a away from the feature point, minus twice the distance to it,
    // so neighbouring facets meet in creases.
    return 3.2 * (d.x() * std::cos(a) + d.y() * std::sin(a)) - 2.0 * cell.nearest;
}

QVector3D azurite(const Noise &n, const QPointF &q, const Sample &s)
{
    const Noise::Cell cell = n.cell(q.x() * 0.2, q.y() * 0.2);
    const QVector3D a = mixed(rgb(14, 30, 118), rgb(40, 80, 196), (cell.id & 0xff) / 255.0);
    // crease is 1 on cell borders and fades out once the second distance exceeds the nearest by
    // 0.1.
    const double crease = 1.0 - smoothstep(0.0, 0.1, cell.second - cell.nearest);
    return s.lit(mixed(a, rgb(6, 12, 50), crease * 0.8));
}

QVector3D catsEye(const Noise &n, const QPointF &q, const Sample &s)
{
    const double d = qMin<qreal>(1.0, s.pebble.edgeDistance(q));
    const double m = n.fbm(q.x() * 0.05, q.y() * 0.04, 4);
    // The colour is lighter towards the middle: (1 - d * d) * 0.8 is 0.8 at the centre and 0 at
    // the rim, shifted by up to 0.25 of noise.
    QVector3D col = s.lit(mixed(rgb(120, 66, 12), rgb(196, 128, 36), (1 - d * d) * 0.8 + (m - 0.5) * 0.5));
    // The eye: fibres across the stone reflect a thin line of light
    // wherever the dome faces the lamp sideways-on.
    const double across = s.normal.x() + 0.22;
    // On a dome normal.x is negative on the left half, so the line falls where normal.x = -0.22,
    // left of centre, with a wider halo around it.
    const double line = std::exp(-std::pow(across / 0.05, 2.0));
    const double halo = std::exp(-std::pow(across / 0.22, 2.0));
    // Both the line and the halo fade from full strength at the centre to 0.45 at the rim.
    const double fade = 0.45 + 0.55 * (1 - d);
    col += rgb(255, 236, 180) * float(line * fade * 1.2);
    return col + rgb(230, 170, 80) * float(halo * fade * 0.35);
}

QVector3D malachite(const Noise &n, const QPointF &q, const Sample &s)
{
    // Growth rings around two centres, warped like a sliced botryoid.
    const double w = 10.0 * n.fbm(q.x() * 0.035, q.y() * 0.035, 3);
    // Two fixed ring centres in the 120 by 91 picture, with y stretched so the rings are ellipses;
    // w adds the same warp to both.
    const double d1 = std::hypot(q.x() - 30, (q.y() - 56) * 1.3) + w;
    const double d2 = std::hypot(q.x() - 98, (q.y() - 26) * 1.2) + w;
    // The +6 moves the border between the two ring systems towards the second centre.
    const double d = qMin(d1, d2 + 6);
    // One ring every 4.6 units; t is the position within the ring, from 0 to 1.
    const double t = std::fmod(d / 4.6, 1.0);
    // Width depends only on d, so each ring keeps its thickness all the way round, between 0.3 and
    // 0.65 of the period.
    const double width = 0.3 + 0.35 * n.fbm(d * 0.3, 1.7, 2);
    // The dark part rises just after t = 0.5 - width / 2 and falls between 0.9 and 0.98; with
    // width 0.4 it covers roughly t = 0.3 to 0.9.
    const double dark = smoothstep(0.5 - width * 0.5, 0.55 - width * 0.5, t) * (1 - smoothstep(0.9, 0.98, t));
    const QVector3D light = mixed(rgb(64, 180, 112), rgb(118, 212, 148), n.fbm(d * 0.2, 3.1, 2));
    const QVector3D deep = mixed(rgb(4, 66, 38), rgb(18, 116, 66), n.fbm(d * 0.15, 7.3, 2));
    return s.lit(mixed(light, deep, dark));
}

QVector3D chrysocolla(const Noise &n, const QPointF &q, const Sample &s)
{
    QVector3D a = Mottle{rgb(28, 128, 168), rgb(54, 176, 200), {0.05, 0.05}, 5, 1.4, 0.2}.at(n, q);
    // Layers go green, then turquoise, then brown, each later one covering the earlier ones where
    // its mask is high.
    const double green = smoothstep(0.5, 0.6, n.fbm(q.x() * 0.035 + 8, q.y() * 0.04 - 2, 4));
    a = mixed(a, mixed(rgb(24, 112, 78), rgb(70, 160, 96), n.fbm(q.x() * 0.1, q.y() * 0.1)), green);
    const double turq = smoothstep(0.6, 0.68, n.fbm(q.x() * 0.06 - 9, q.y() * 0.06 + 4, 4));
    a = mixed(a, rgb(118, 214, 222), turq * 0.85);
    const double brown = smoothstep(0.7, 0.76, n.fbm(q.x() * 0.09 + 40, q.y() * 0.09, 3));
    return s.lit(mixed(a, rgb(84, 58, 36), brown * 0.85));
}

// One pebble of a picture: where it lies, how it is turned and its lumps.
struct Placement
{
    QPointF centre;
    // Radii are in picture units and the angle is in degrees, passed to Pebble as given.
    qreal rx, ry, angle;
    // Fixes this pebble's lumps; it is separate from the texture seed in Stone.
    quint32 seed;
    qreal lumpiness;
    // 0 keeps the ellipse; the pearls set it so they taper into drops.
    qreal taper = 0;
};

struct Stone
{
    // main.cpp requires that, across every picture family, each number from 1 to
    // CrystalBallPicture appears exactly once; width and height give the picture size.
    int number, width, height;
    quint32 noise; // seed of the texture
    QList<Placement> pebbles; // far ones first
    qreal dome, rim; // height and rim sharpness, as Pebble::setProfile() takes them
    Surface surface;
    // Fields left out of a designated initialiser keep these defaults: the standard finish and
    // pebble shadow, no bump and no sparkles.
    Finish finish = {};
    Canvas::Shadow shadow = pebbleShadow();
    // A plain function pointer; null leaves the dome smooth.
    qreal (*bump)(const Noise &, const QPointF &) = nullptr;
    QList<Canvas::Sparkle> sparkles = {};
};

// A domed stone's shadow of fixed depth, a little right of its middle.
Canvas::Shadow cabochonShadow(qreal lift, qreal rx, qreal ry, qreal strength)
{
    return {{0, 3}, {0, lift}, {rx}, {0, ry}, strength};
}

const QColor Mica(240, 255, 235);
const QColor Ice(220, 235, 255);

// Designated initialisers must follow the field order of Stone and Finish; any Finish field not
// named keeps its default, so {.gloss = 0.6} changes only the gloss. The numbers skip those drawn
// by other families.
const Stone Stones[] = {
    {.number = 1, .width = 120, .height = 120, .noise = 101,
     .pebbles = {{{36, 44}, 24, 18, 20, 11, 0.07}, {{66, 70}, 42, 32, -14, 12, 0.06}},
     .dome = 0.6, .rim = 2.4, .surface = redJasper, .finish = {.gloss = 0.6}},
    {.number = 2, .width = 119, .height = 120, .noise = 202, .pebbles = {{{60, 62}, 44, 35, 12, 21, 0.07}},
     .dome = 0.6, .rim = 2.3, .surface = greenAventurine,
     .sparkles = {{{44, 45}, 5, Mica}, {{78, 70}, 3.5, Mica}}},
    {.number = 3, .width = 119, .height = 120, .noise = 303, .pebbles = {{{60, 62}, 43, 36, -20, 31, 0.08}},
     .dome = 0.58, .rim = 2.4, .surface = sodalite, .finish = {.gloss = 0.5}},
    {.number = 4, .width = 120, .height = 116, .noise = 404,
     .pebbles = {{{80, 42}, 26, 19, 25, 41, 0.05}, {{54, 70}, 40, 30, -12, 42, 0.05}},
     .dome = 0.6, .rim = 2.2, .surface = hematite,
     .finish = {.gloss = 0.9, .power = 120, .sheen = 0.2, .sheenPower = 10, .sky = 0.35, .skyPower = 2,
                .skyColour = rgb(175, 200, 235)},
     .shadow = {{0, 3}, {0.1}, {0.55}, {0.2}, 0.38}, .sparkles = {{{38, 52}, 6}}},
    {.number = 5, .width = 120, .height = 113, .noise = 505, .pebbles = {{{60, 56}, 44, 35, -8, 51, 0.015}},
     .dome = 0.62, .rim = 2.0, .surface = moonstone,
     .finish = {.ambient = 0.6, .diffuse = 0.4, .gloss = 0.8, .power = 110, .sheen = 0, .sky = 0.25, .skyPower = 2,
                .skyColour = rgb(215, 225, 245)},
     .shadow = cabochonShadow(6, 0.55, 9, 0.22), .sparkles = {{{40, 36}, 4}}},
    {.number = 6, .width = 120, .height = 109, .noise = 606, .pebbles = {{{60, 54}, 46, 34, -8, 61, 0.04}},
     .dome = 0.55, .rim = 2.3, .surface = tigerEye,
     .finish = {.ambient = 0.45, .diffuse = 0.65, .gloss = 0.6, .power = 60, .sheen = 0, .sky = 0.15},
     .shadow = cabochonShadow(5, 0.55, 8, 0.3)},
    {.number = 7, .width = 102, .height = 120, .noise = 707,
     .pebbles = {{{66, 36}, 24, 19, -25, 71, 0.1}, {{46, 76}, 36, 34, 10, 72, 0.09}},
     .dome = 0.62, .rim = 2.2, .surface = roseQuartz,
     .finish = {.ambient = 0.55, .diffuse = 0.5, .gloss = 0.7, .power = 70, .sky = 0.25, .glow = 0.35,
                .glowColour = rgb(255, 150, 175)},
     .shadow = pebbleShadow(0.22), .bump = roseQuartzBump, .sparkles = {{{30, 58}, 5}}},
    {.number = 8, .width = 120, .height = 120, .noise = 808,
     .pebbles = {{{82, 42}, 26, 20, -30, 81, 0.08}, {{54, 70}, 42, 33, 8, 82, 0.06}},
     .dome = 0.6, .rim = 2.3, .surface = carnelian,
     .finish = {.ambient = 0.5, .diffuse = 0.55, .gloss = 0.7, .power = 60, .glow = 0.55,
                .glowColour = rgb(255, 130, 40)}},
    {.number = 11, .width = 120, .height = 120, .noise = 1111, .pebbles = {{{60, 60}, 44, 36, 18, 111, 0.07}},
     .dome = 0.6, .rim = 2.3, .surface = bloodstone, .finish = {.ambient = 0.45, .gloss = 0.6, .power = 55}},
    {.number = 16, .width = 120, .height = 120, .noise = 1616,
     .pebbles = {{{34, 56}, 16, 23, -20, 161, 0.0, 0.55}, {{86, 50}, 15, 21, 18, 162, 0.0, 0.55},
                 {{60, 78}, 21, 29, 4, 163, 0.0, 0.6}},
     .dome = 1.0, .rim = 2.0, .surface = pearl,
     .finish = {.ambient = 0.62, .diffuse = 0.42, .gloss = 0.8, .power = 80, .sheen = 0.2, .sheenPower = 8,
                .sky = 0.3, .skyPower = 4, .skyColour = rgb(190, 214, 250)},
     .shadow = cabochonShadow(2, 0.6, 5, 0.3)},
    {.number = 18, .width = 120, .height = 115, .noise = 1818, .pebbles = {{{60, 58}, 44, 36, -10, 181, 0.09}},
     .dome = 0.55, .rim = 2.5, .surface = turquoise, .finish = {.gloss = 0.35, .power = 25, .sheen = 0.12}},
    {.number = 22, .width = 120, .height = 120, .noise = 2323, .pebbles = {{{60, 60}, 44, 38, 0, 231, 0.14}},
     .dome = 0.7, .rim = 2.0, .surface = azurite,
     .finish = {.ambient = 0.35, .diffuse = 0.85, .gloss = 0.9, .power = 70, .sky = 0.1},
     .shadow = pebbleShadow(0.38), .bump = azuriteFacets, .sparkles = {{{42, 40}, 5, Ice}, {{70, 52}, 3.5, Ice}}},
    {.number = 23, .width = 120, .height = 120, .noise = 2424, .pebbles = {{{60, 58}, 38, 44, 0, 241, 0.01}},
     .dome = 0.75, .rim = 2.0, .surface = catsEye,
     .finish = {.ambient = 0.55, .diffuse = 0.55, .gloss = 0.7, .power = 90, .sheen = 0, .sky = 0.15},
     .shadow = cabochonShadow(6, 0.6, 9, 0.3)},
    {.number = 24, .width = 120, .height = 91, .noise = 2626, .pebbles = {{{60, 44}, 52, 32, -4, 261, 0.07}},
     .dome = 0.4, .rim = 3.0, .surface = malachite, .finish = {.gloss = 0.7, .power = 70, .sheen = 0.08}},
    {.number = 30, .width = 120, .height = 120, .noise = 3232, .pebbles = {{{60, 62}, 43, 36, 25, 321, 0.09}},
     .dome = 0.58, .rim = 2.4, .surface = chrysocolla, .finish = {.gloss = 0.45, .power = 35}},
};

void paint(Canvas &canvas, const Stone &stone)
{
    // The background goes first, then each pebble in list order, so nearer pebbles cover farther
    // ones.
    canvas.background();
    // One Noise per picture: every pebble, its bump and its shader read the same texture.
    const Noise noise(stone.noise);
    for (const Placement &at : stone.pebbles) {
        Pebble pebble(at.centre, at.rx, at.ry, at.angle, at.seed, at.lumpiness);
        pebble.setProfile(stone.dome, stone.rim);
        pebble.setTaper(at.taper);
        if (stone.bump)
            pebble.setBump([noise, bump = stone.bump](const QPointF &q) { return bump(noise, q); });
        // Drawn after the earlier pebbles and before this pebble's face, so a near stone's shadow
        // can fall on farther ones.
        canvas.shadowUnder(pebble.outline().boundingRect(), stone.shadow);
        // polishedShader() copies the pebble, so the profile, taper and bump must already be set.
        canvas.shade(pebble.outline(), polishedShader(pebble, noise, stone.finish, stone.surface));
    }
    canvas.sparkles(stone.sparkles);
}

} // namespace

QList<CrystalArt::Picture> CrystalArt::polishedStones()
{
    QList<Picture> list;
    for (const Stone &stone : Stones)
        list.append({stone.number, stone.width, stone.height, [&stone](Canvas &c) { paint(c, stone); }});
    return list;
}
