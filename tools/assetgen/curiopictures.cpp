// The pictures that are no polished stone or faceted solid: the carved jade
// disc, the coral branch, the selenite rods and desert rose, the lapis slab,
// the celestite geode and the crystal ball. Each is its own paint function;
// they share the canvas, the noise and the polished-stone light model.

#include "crystalart.h"
#include "polishedstone.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

using namespace Shading;

namespace {

constexpr qreal Pi = 3.14159265358979323846;

void jade(Canvas &c)
{
    c.background();
    const Noise n(909);
    // A carved bi disc lying on its back, seen from above and in front: the
    // far inner wall of the hole and the near outer rim show its thickness.
    const QPointF centre(60, 56);
    // hole is a share of the radii, giving a 14.72 by 11.52 hole; thick is how far the lower copy
    // of each ellipse drops to show the disc's edge.
    const qreal rx = 46, ry = 36, hole = 0.32, thick = 7;
    c.shadow(QPointF(63, 56 + ry + 2), rx * 1.05, 10, 0.3);

    auto ellipse = [](const QPointF &at, qreal a, qreal b) {
        QPainterPath path;
        path.addEllipse(at, a, b);
        return path;
    };
    const QPainterPath outerTop = ellipse(centre, rx, ry);
    const QPainterPath outerBottom = ellipse(centre + QPointF(0, thick), rx, ry);
    const QPainterPath holeTop = ellipse(centre, rx * hole, ry * hole);
    // Subtracting these pairs leaves the rim band visible below the face and the crescent of the
    // hole's far inner wall.
    const QPainterPath holeBottom = ellipse(centre + QPointF(0, thick), rx * hole, ry * hole);

    // It is captured by value into each shader, so the rim, the face and the wall all read one
    // texture laid out in logical coordinates.
    auto albedo = [n](const QPointF &q) {
        QVector3D a = Mottle{rgb(110, 168, 112), rgb(176, 214, 166), {0.045, 0.05}, 5, 1.6, 0.3}.at(n, q);
        a = mixed(a, rgb(232, 242, 226), smoothstep(0.6, 0.78, n.fbm(q.x() * 0.03 + 5, q.y() * 0.06)) * 0.6);
        return mixed(a, rgb(70, 130, 80), smoothstep(0.7, 0.8, n.fbm(q.x() * 0.1 - 4, q.y() * 0.1)) * 0.5);
    };

    // Rim band of the disc, lit from above so a little darker than the face.
    c.shade(outerBottom.subtracted(outerTop), [albedo, centre, ry, thick](const QPointF &q) {
        // t runs from 0 at the centre's height to 1 at y 99, the lower ellipse's bottom, so the
        // band brightens from 0.58 to 0.70 of the albedo toward the front.
        const double t = qBound(0.0, (q.y() - centre.y()) / (ry + thick), 1.0);
        QVector3D a = albedo(q) * float(0.58 + 0.12 * t);
        // A vertical sheen centred at x 48, 12 left of centre, adds at most 0.08 and about 0.03 at
        // 14 pixels away.
        a += QVector3D(1, 1, 1) * float(0.08 * std::exp(-std::pow((q.x() - centre.x() + 12) / 14.0, 2)));
        return toRgb(a);
    });

    c.shade(outerTop.subtracted(holeTop), [albedo, centre, rx, ry, hole](const QPointF &q) {
        auto h = [&](const QPointF &s) {
            const QPointF d = s - centre;
            // This is an elliptic radius: 1 on the outer edge and 0.32 on the hole's edge, so one
            // height field fits both ellipses.
            const double r = std::hypot(d.x() / rx, d.y() / ry);
            const double mid = (1 + hole) / 2;
            const double half = (1 - hole) / 2;
            // Mid is 0.66 and half is 0.34, so r = 0.32 gives t = -1, r = 0.66 gives 0 and r = 1
            // gives 1. The height is then 6 in the middle of the ring, about 5.8 at t = 0.5, and 0
            // at both edges.
            const double t = qBound(-1.0, (r - mid) / half, 1.0);
            // Flat face with softly rounded edges, as a polished carving.
            return 6.0 * std::sqrt(qMax(0.0, 1.0 - std::pow(std::abs(t), 4.0)));
        };
        const double e = 0.4;
        // Central differences with step e give a vector proportional to (-dh/dx, -dh/dy, 1), the
        // height field's normal: straight up on the flat middle and tilting on the rounded edges.
        const QVector3D nn = QVector3D(float(-(h(q + QPointF(e, 0)) - h(q - QPointF(e, 0)))),
                                       float(-(h(q + QPointF(0, e)) - h(q - QPointF(0, e)))), float(2 * e))
                                 .normalized();
        QVector3D col = albedo(q) * float(0.5 + 0.55 * diffuse(nn));
        col = mixed(col, rgb(215, 235, 250), 0.2 * fresnel(nn, 2));
        col += QVector3D(1, 1, 1) * float(0.4 * highlight(nn, 40) + 0.1 * highlight(nn, 6));
        return toRgb(col);
    });
    // Far wall inside the hole.
    c.shade(holeTop.subtracted(holeBottom), [albedo](const QPointF &q) {
        // Inside the hole, only this crescent gets painted; the rest of the hole shows the
        // backdrop.
        return toRgb(albedo(q) * 0.5f);
    });
    c.sparkle(QPointF(36, 36), 4.5);
}

void coral(Canvas &c)
{
    c.background();
    const Noise n(1717);
    // Segments are collected first and stroked afterwards, so each colour pass below covers every
    // branch before the next, lighter pass lies over it.
    struct Segment { QPointF a, b; double w; };
    QList<Segment> segments;
    std::function<void(QPointF, double, double, double, int, int)> grow =
        [&](QPointF at, double angle, double length, double width, int depth, int id) {
            QPointF here = at;
            double heading = angle;
            const int steps = 4;
            for (int i = 0; i < steps; ++i) {
                // Each of the four steps turns by (hash - 0.5) * 0.45, keyed on the branch id and
                // the step index.
                heading += (n.hash(id, i) - 0.5) * 0.45;
                // Branches lean back towards upright, as coral grows to the light.
                heading += (-Pi / 2 - heading) * 0.08;
                const QPointF next = here + QPointF(std::cos(heading), std::sin(heading)) * (length / steps);
                const double w = width * (1.0 - 0.15 * (i + 1) / steps);
                segments.append({here, next, w});
                here = next;
            }
            if (depth == 0)
                return;
            const double spread = 0.5 + 0.3 * n.hash(id, 9);
            // Child ids are 3 * id + 1, + 2 and + 3, and different parents give disjoint triples,
            // so every branch has its own id and its own hashes. The root, 1, has children 4, 5
            // and 6.
            grow(here, heading - spread, length * 0.74, width * 0.74, depth - 1, id * 3 + 1);
            grow(here, heading + spread, length * 0.74, width * 0.74, depth - 1, id * 3 + 2);
            // The third, shorter branch drops two levels, so it only grows where depth is at least
            // 2 and depth never goes below zero.
            if (n.hash(id, 11) > 0.4 && depth > 1)
                grow(here, heading + (n.hash(id, 12) - 0.5) * 0.4, length * 0.6, width * 0.66, depth - 2, id * 3 + 3);
        };
    // The trunk stands at (60, 96) pointing up, 26 long and 10 wide, with up to four levels of
    // forks, each shrinking by 0.74.
    grow(QPointF(60, 96), -Pi / 2, 26, 10, 4, 1);
    c.shadow(QPointF(63, 96), 30, 5, 0.35);

    QPainter &p = c.painter();
    auto strokeAll = [&](const QColor &col, double widthScale, double add, const QPointF &offset) {
        for (const Segment &s : segments) {
            QPen pen(col, s.w * widthScale + add, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            p.drawLine(s.a + offset * s.w, s.b + offset * s.w);
        }
    };
    // The passes are a darker outline 1.2 wider, the body, then a narrower light band and a
    // translucent sheen. Their offsets are multiplied by segment width, so each shifts further
    // up-left on thicker branches.
    strokeAll(QColor(130, 22, 36), 1.0, 1.2, QPointF(0, 0));
    strokeAll(QColor(206, 50, 62), 1.0, 0.0, QPointF(0, 0));
    strokeAll(QColor(234, 96, 98), 0.62, 0.0, QPointF(-0.13, -0.1));
    strokeAll(QColor(255, 170, 162, 170), 0.24, 0.0, QPointF(-0.22, -0.18));
    // Polyp pits along the branches.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < segments.size(); ++i) {
        const Segment &s = segments[i];
        // Each pit sits at a hash fraction along its segment, jittered across it by up to a
        // quarter of the width, with all hashes keyed on the segment's index.
        const QPointF at = s.a + (s.b - s.a) * n.hash(i, 1) + QPointF(n.hash(i, 2) - 0.5, n.hash(i, 3) - 0.5) * s.w * 0.5;
        p.setBrush(QColor(150, 30, 44, 140));
        p.drawEllipse(at, s.w * 0.1, s.w * 0.1);
    }
}

void selenite(Canvas &c)
{
    c.background();
    const Noise n(2828);
    QPainter &p = c.painter();

    // Satin-spar rods lying at the back: fibrous, pearly, with a cut end.
    struct Rod { QPointF a, b; double r; };
    const Rod rods[] = {{QPointF(22, 16), QPointF(92, 50), 6.0}, {QPointF(8, 30), QPointF(70, 78), 7.0},
                        {QPointF(6, 58), QPointF(46, 94), 5.5}};
    for (const Rod &rod : rods) {
        const QLineF axis(rod.a, rod.b);
        const double len = axis.length();
        // Each rod gets its own shadow under its midpoint, offset 3 right and 6 down, half the
        // rod's length wide.
        c.shadow((rod.a + rod.b) / 2 + QPointF(3, 6), len * 0.5, rod.r * 0.9, 0.25);
        p.save();
        p.translate(rod.a);
        // QLineF::angle counts counter-clockwise while rotate turns clockwise on screen, so
        // negating it lines local x up with the rod from a to b.
        p.rotate(-axis.angle());
        QLinearGradient g(0, -rod.r, 0, rod.r);
        g.setStops({{0.0, QColor(200, 208, 222)}, {0.25, QColor(252, 252, 250)}, {0.42, QColor(236, 238, 242)},
                    {0.8, QColor(180, 188, 204)}, {1.0, QColor(150, 158, 178)}});
        QPainterPath body;
        body.addRoundedRect(QRectF(0, -rod.r, len, 2 * rod.r), rod.r * 0.35, rod.r);
        p.setBrush(g);
        p.setPen(QPen(QColor(130, 140, 164), 0.5));
        p.drawPath(body);
        p.setPen(QPen(QColor(140, 152, 176, 70), 0.35));
        for (int i = 0; i < 6; ++i) {
            // Six fibre lines run 0.32 r apart from -0.8 r to 0.8 r, each nudged by a hash and
            // inset by hashed amounts from both ends.
            const double y = -rod.r * 0.8 + i * rod.r * 0.32 + (n.hash(i, 7) - 0.5) * 0.6;
            p.drawLine(QPointF(1.0 + n.hash(i, 8) * 4, y), QPointF(len - 1.0 - n.hash(i, 9) * 6, y));
        }
        QRadialGradient end(QPointF(len - rod.r * 0.3, 0), rod.r);
        end.setColorAt(0.0, QColor(255, 255, 255));
        end.setColorAt(1.0, QColor(210, 218, 232));
        p.setBrush(end);
        p.setPen(QPen(QColor(130, 140, 164), 0.5));
        p.drawEllipse(QPointF(len - rod.r * 0.3, 0), rod.r * 0.3, rod.r);
        p.restore();
    }

    // Desert rose in front: thin sandy blades standing in a rosette.
    const QPointF rose(86, 78);
    c.shadow(rose + QPointF(3, 14), 30, 7, 0.35);
    struct Blade { double angle, length, width; };
    QList<Blade> blades;
    for (int i = 0; i < 16; ++i)
        blades.append({i * 360.0 / 16 + n.hash(i, 0) * 16, 17 + 7 * n.hash(i, 2), 10 + 4 * n.hash(i, 3)});
    // Far blades first.
    std::stable_sort(blades.begin(), blades.end(), [](const Blade &a, const Blade &b) {
        // A smaller sine makes the blade's direction point higher, into the back of the rosette,
        // so those blades come first and nearer ones paint over them; the stable sort keeps ties
        // in index order.
        return std::sin(qDegreesToRadians(a.angle)) < std::sin(qDegreesToRadians(b.angle));
    });
    for (const Blade &b : blades) {
        const double a = qDegreesToRadians(b.angle);
        // The y of the direction is squashed to 0.6 and shifted up by 0.25, tilting the ring as
        // seen from above and in front.
        const QPointF dir(std::cos(a), std::sin(a) * 0.6 - 0.25);
        const QPointF tipPoint = rose + dir * b.length;
        // facing is 1 at a = -2.3 radians, pointing up and left, and 0 opposite it. shade then
        // runs from 100, which leaves the colour unchanged, to 135, for which darker divides
        // brightness by 1.35.
        const double facing = 0.5 + 0.5 * std::cos(a + 2.3);
        p.save();
        p.translate(rose + (tipPoint - rose) * 0.55);
        p.rotate(qRadiansToDegrees(std::atan2(tipPoint.y() - rose.y(), tipPoint.x() - rose.x())));
        const double half = b.length * 0.58;
        const int shade = 100 + int(35 * (1 - facing));
        QLinearGradient g(0, -b.width * 0.5, 0, b.width * 0.5);
        g.setStops({{0.0, QColor::fromRgbF(0.97, 0.9, 0.8).darker(shade)},
                    {0.5, QColor::fromRgbF(0.9, 0.8, 0.68).darker(shade)},
                    {1.0, QColor::fromRgbF(0.74, 0.6, 0.46).darker(shade)}});
        p.setBrush(g);
        p.setPen(QPen(QColor(128, 96, 66, 200), 0.55));
        p.drawEllipse(QPointF(0, 0), half, b.width * 0.5);
        p.setPen(QPen(QColor(255, 250, 240, 150), 0.5));
        p.drawLine(QPointF(-half * 0.6, -b.width * 0.18), QPointF(half * 0.7, -b.width * 0.1));
        p.restore();
    }
}

QVector3D lapisTop(const Noise &n, const QPointF &q, const Sample &s)
{
    QVector3D a = Mottle{rgb(20, 44, 150), rgb(44, 84, 204), {0.06, 0.07}, 5}.at(n, q);
    const double calcite = smoothstep(0.9, 0.97, n.ridge(q.x() * 0.025, q.y() * 0.05 + 3, 4));
    a = mixed(a, rgb(170, 186, 226), calcite * 0.3);
    const Noise::Cell cell = n.cell(q.x() * 0.3, q.y() * 0.3);
    // The fleck radius ranges from 0.1 to 0.26, set by bits 5 to 12 of the cell id; cells whose id
    // is a multiple of three get no fleck.
    const double size = 0.1 + 0.16 * ((cell.id >> 5) & 0xff) / 255.0;
    if ((cell.id % 3) != 0 && cell.nearest < size) {
        const double glint = 0.7 + 0.6 * ((cell.id >> 14) & 0xff) / 255.0 * (0.4 + diffuse(s.normal));
        a = mixed(a, rgb(232, 194, 86) * float(glint), 1 - smoothstep(size * 0.55, size, cell.nearest));
    }
    return s.lit(a);
}

// A flat polished slab: the top is almost level, the side band shows the
// thickness below it.
void lapisLazuli(Canvas &c)
{
    c.background();
    const Noise n(2929);
    // Top and side share every shape argument and the side is only 6 lower, so subtracting the
    // top's outline leaves the thickness band below its front edge.
    Pebble top(QPointF(60, 38), 52, 26, -3, 291, 0.06);
    top.setProfile(0.12, 8.0);
    const Pebble side(QPointF(60, 44), 52, 26, -3, 291, 0.06);
    c.shadow(QPointF(63, 66), 56, 10, 0.34);
    c.shade(side.outline().subtracted(top.outline()), [n](const QPointF &q) {
        return toRgb(Mottle{rgb(12, 26, 92), rgb(28, 52, 140), {0.08, 0.2}, 3, 1, 0}.at(n, q));
    });
    const Finish finish{.ambient = 0.5, .diffuse = 0.6, .gloss = 0.45, .power = 30, .sheen = 0.14};
    c.shade(top.outline(), polishedShader(top, n, finish, lapisTop));
}

QVector3D celestiteRind(const Noise &n, const QPointF &q, const Sample &s)
{
    return s.lit(Mottle{rgb(110, 96, 84), rgb(176, 160, 140), {0.12, 0.12}, 4, 1.4, 0.2}.at(n, q));
}

void celestite(Canvas &c)
{
    c.background();
    const Noise n(3030);
    // An opened geode: rough rind, a pale agate band, then a cavity lined
    // with small pale-blue crystals that sit in the rind's shade at the top.
    Pebble rind(QPointF(60, 62), 52, 46, 10, 301, 0.08);
    rind.setProfile(0.45, 2.0);
    Pebble band(QPointF(60, 63), 44, 38, 10, 302, 0.06);
    Pebble cavity(QPointF(60, 64), 40, 34, 10, 302, 0.06);
    c.shadowUnder(rind.outline().boundingRect(), pebbleShadow(0.35));
    // Rind, band and cavity are painted in that order, each over the last, so only the parts
    // outside the next outline stay visible.
    c.shade(rind.outline(), polishedShader(rind, n, {.gloss = 0.15, .power = 20, .sky = 0.05}, celestiteRind));
    c.shade(band.outline(), [band](const QPointF &q) {
        const double d = band.edgeDistance(q);
        const QPointF u = band.toLocal(q);
        QVector3D col = mixed(rgb(236, 236, 240), rgb(186, 190, 204), d);
        // Only the upper half, where u.y is below zero, dims, to 0.85 + 0.15 * (1 + u.y); for
        // example u.y = -0.5 gives 0.925.
        col *= float(0.85 + 0.15 * (u.y() > 0 ? 1.0 : 1.0 + u.y()));
        return toRgb(col);
    });
    c.shade(cavity.outline(), [n, cavity](const QPointF &q) {
        const double k = 0.16;
        const Noise::Cell cell = n.cell(q.x() * k, q.y() * k);
        // Each cell is one crystal: bits 2 to 9 of its id pick an angle between 0 and Pi, and the
        // sample's offset from the cell point is rotated into that crystal's frame.
        const double angle = ((cell.id >> 2) & 0xff) / 255.0 * Pi;
        const QPointF d = QPointF(q.x() * k, q.y() * k) - cell.point;
        const double ca = std::cos(angle), sa = std::sin(angle);
        const double lx = d.x() * ca + d.y() * sa;
        const double ly = -d.x() * sa + d.y() * ca;
        // Four-sided point: the largest local axis picks the face.
        QVector3D local = std::abs(lx) > std::abs(ly) ? QVector3D(float(lx > 0 ? 1 : -1), 0, 0) : QVector3D(0, float(ly > 0 ? 1 : -1), 0);
        // The chosen face direction is rotated back to picture axes, and z 0.8 tilts each face up
        // so the normal leans only partly sideways.
        QVector3D normal(float(local.x() * ca - local.y() * sa), float(local.x() * sa + local.y() * ca), 0.8f);
        normal.normalize();
        // crease is 1 where the nearest and second-nearest cell distances match, on borders
        // between crystals, and 0 once they differ by 0.12; it darkens the joins by up to 45%.
        const double crease = 1.0 - smoothstep(0.0, 0.12, cell.second - cell.nearest);
        const QPointF u = cavity.toLocal(q);
        // Shade runs from 0.55 where u.y is -1 to 1 from u.y = 0.2 down, putting the upper
        // crystals in shadow.
        const double shade = 0.55 + 0.45 * smoothstep(-1.0, 0.2, u.y());
        QVector3D a = mixed(rgb(150, 196, 236), rgb(200, 228, 250), (cell.id & 0xff) / 255.0);
        QVector3D col = a * float((0.5 + 0.6 * diffuse(normal)) * shade * (1 - 0.45 * crease));
        col += QVector3D(1, 1, 1) * float(0.5 * highlight(normal, 30) * shade);
        return toRgb(col);
    });
    c.sparkle(QPointF(44, 52), 4.5);
    c.sparkle(QPointF(74, 76), 3.5);
}

void crystalBall(Canvas &c)
{
    c.background();
    const Noise n(4242);
    QPainter &p = c.painter();
    const QPointF centre(60.5, 54);
    const qreal radius = 40;

    // Stand: a bronze foot with a cup that holds the ball.
    c.shadow(QPointF(63, 124), 48, 6, 0.45);
    QPainterPath foot;
    foot.moveTo(22, 122);
    foot.cubicTo(24, 112, 40, 108, 44, 98);
    foot.lineTo(77, 98);
    foot.cubicTo(81, 108, 97, 112, 99, 122);
    foot.cubicTo(80, 129, 41, 129, 22, 122);
    QLinearGradient bronze(22, 0, 99, 0);
    bronze.setStops({{0.0, QColor(92, 56, 22)}, {0.25, QColor(214, 164, 84)}, {0.4, QColor(252, 224, 150)},
                     {0.65, QColor(170, 116, 46)}, {1.0, QColor(70, 40, 14)}});
    p.setPen(QPen(QColor(70, 42, 16), 0.8));
    p.setBrush(bronze);
    p.drawPath(foot);
    // Ring moulding on the foot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 180, 170), 1.0));
    // Arc angles are in sixteenths of a degree, so this arc starts at 200 degrees and spans 140
    // counter-clockwise, across the lower front of the foot.
    p.drawArc(QRectF(30, 108, 61, 12), 200 * 16, 140 * 16);
    // Cup behind the ball.
    p.setPen(QPen(QColor(70, 42, 16), 0.8));
    p.setBrush(bronze);
    // The cup is drawn before the ball so the ball hides its back; the lip drawn later covers the
    // ball's bottom.
    p.drawEllipse(QPointF(60.5, 92), 26, 7);

    // The ball: clouds of violet and blue light swirling in glass.
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    c.shade(ball, [centre, radius, n](const QPointF &q) {
        // u is the sample measured in ball radii; z is the sphere's height over it, 0 at the rim
        // and 1 at the centre, so (u, z) is the unit normal.
        const QPointF u = (q - centre) / radius;
        const double r2 = u.x() * u.x() + u.y() * u.y();
        const double z = std::sqrt(qMax(0.0, 1.0 - r2));
        const QVector3D nn(float(u.x()), float(u.y()), float(z));
        // Inner image is magnified and bent like through a lens.
        const QPointF v = u * (0.65 + 0.35 * z);
        const double rr = std::hypot(v.x(), v.y());
        // The twist adds 2.6 radians at the centre and falls to 0.91 at the rim, where rr is 0.65,
        // so the clouds spiral inwards.
        const double swirl = std::atan2(v.y(), v.x()) + 2.6 * (1 - rr);
        const QPointF w(std::cos(swirl) * rr, std::sin(swirl) * rr);
        const double cloud = n.fbm(w.x() * 2.6 + 5, w.y() * 2.6 + 5, 5);
        const double wisp = n.ridge(w.x() * 2.0, w.y() * 2.0, 4);
        QVector3D col = mixed(rgb(34, 16, 84), rgb(96, 48, 176), cloud * 1.6 - 0.3);
        col = mixed(col, rgb(70, 120, 230), smoothstep(0.55, 0.8, cloud) * 0.7);
        col = mixed(col, rgb(238, 150, 236), smoothstep(0.75, 0.95, wisp) * 0.7);
        // Glow from the heart of the ball.
        const double core = std::exp(-((u.x() - 0.05) * (u.x() - 0.05) + (u.y() - 0.12) * (u.y() - 0.12)) / 0.14);
        col += rgb(255, 210, 255) * float(core * 0.6);
        // Tiny sparks.
        const Noise::Cell cell = n.cell(v.x() * 9 + 50, v.y() * 9 + 50);
        // Only cells whose id has its low three bits zero get a spark, which fades to nothing 0.09
        // from the cell point.
        if ((cell.id & 7) == 0)
            col += QVector3D(1, 1, 1) * float(qMax(0.0, 1 - cell.nearest / 0.09) * 0.9);
        // Glass: darker rim, then the bright light-blue room reflected at grazing angles.
        const double fr = fresnel(nn, 2.5);
        col *= float(1.0 - 0.45 * fr);
        col = mixed(col, rgb(190, 210, 255), 0.55 * fresnel(nn, 6));
        col += QVector3D(1, 1, 1) * float(0.95 * highlight(nn, 140) + 0.12 * highlight(nn, 12));
        return toRgb(col);
    });

    // Window reflection on the glass.
    p.save();
    // The pane highlight sits up and left of centre, tilted by -35 degrees; the glow after it is a
    // dimmer spot at the lower right.
    p.translate(centre + QPointF(-17, -20));
    p.rotate(-35);
    QLinearGradient pane(0, -8, 0, 8);
    pane.setColorAt(0.0, QColor(255, 255, 255, 150));
    pane.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(pane);
    p.drawRoundedRect(QRectF(-10, -6, 20, 12), 5, 5);
    p.restore();
    c.glow(centre + QPointF(22, 24), 8, 5, QColor(255, 255, 255, 90));

    // Front lip of the cup over the ball.
    QPainterPath lip;
    // The lip is painted after the ball so it overlaps the ball's lower edge and the ball sits
    // inside the cup.
    lip.moveTo(34.5, 92);
    lip.cubicTo(38, 104, 83, 104, 86.5, 92);
    lip.cubicTo(82, 98, 39, 98, 34.5, 92);
    p.setPen(QPen(QColor(70, 42, 16), 0.8));
    p.setBrush(bronze);
    p.drawPath(lip);
    QPainterPath neck;
    neck.moveTo(44, 98);
    neck.cubicTo(50, 102, 71, 102, 77, 98);
    neck.lineTo(77, 99.5);
    neck.cubicTo(70, 103.5, 51, 103.5, 44, 99.5);
    p.setBrush(QColor(80, 48, 18, 140));
    p.setPen(Qt::NoPen);
    p.drawPath(neck);
    c.sparkle(centre + QPointF(-20, -24), 6);
}

} // namespace

QList<CrystalArt::Picture> CrystalArt::curios()
{
    // Each row is the picture's number, logical width, logical height and paint function;
    // pictures() orders all families by that number.
    return {
        {9, 120, 120, jade},
        {17, 120, 100, coral},
        {26, 120, 104, selenite},
        {27, 120, 84, lapisLazuli},
        {28, 120, 120, celestite},
        {32, 121, 131, crystalBall},
    };
}
