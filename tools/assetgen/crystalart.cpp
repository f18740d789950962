#include "crystalart.h"

#include "canvas.h"
#include "facetmesh.h"
#include "gemrenderer.h"
#include "noise.h"
#include "pebble.h"
#include "shading.h"

#include <QLinearGradient>
#include <QMatrix4x4>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Pi = 3.14159265358979323846;

using Albedo = std::function<QVector3D(const QPointF &p, const QVector3D &normal)>;

// How a stone's surface takes the light; the texture comes from the albedo.
struct Finish
{
    double ambient = 0.40;
    double diffuse = 0.70;
    double gloss = 0.55;  // sharp highlight of a polished surface
    double power = 45;
    double sheen = 0.10;  // broad soft highlight
    double sky = 0.18;    // the light-blue surroundings mirrored at grazing angles
    double glow = 0.0;    // light passing through, strongest opposite the light
    QVector3D glowColour;
};

Canvas::Shader stone(const Pebble &pebble, const Albedo &albedo, const Finish &f, double alpha = 1.0)
{
    return [pebble, albedo, f, alpha](const QPointF &p) {
        const QVector3D n = pebble.normal(p);
        const QVector3D a = albedo(p, n);
        QVector3D c = a * float(f.ambient + f.diffuse * Shading::diffuse(n));
        if (f.glow > 0) {
            const double d = qMin<qreal>(1.0, pebble.edgeDistance(p));
            const QPointF rel = (p - pebble.centre()) / qMax(pebble.radiusX(), pebble.radiusY());
            const double away = qBound(0.0, 0.45 + 0.9 * (rel.x() * 0.55 + rel.y() * 0.7), 1.0);
            c += f.glowColour * float(f.glow * (1 - d * d) * away);
        }
        c = Shading::mix(c, Shading::rgb(205, 226, 255), f.sky * Shading::fresnel(n, 3));
        c += QVector3D(1, 1, 1) * float(f.gloss * Shading::highlight(n, f.power) + f.sheen * Shading::highlight(n, 5));
        return Shading::toRgb(c, alpha);
    };
}

void paintStone(Canvas &canvas, const Pebble &pebble, const Albedo &albedo, const Finish &finish,
                qreal shadow = 0.32)
{
    if (shadow > 0) {
        const QRectF r = pebble.outline().boundingRect();
        canvas.shadow(QPointF(r.center().x() + r.width() * 0.06, r.bottom() - r.height() * 0.12),
                      r.width() * 0.55, r.height() * 0.22, shadow);
    }
    canvas.shade(pebble.outline(), stone(pebble, albedo, finish));
}

QVector3D mixed(const QVector3D &a, const QVector3D &b, double t)
{
    return Shading::mix(a, b, qBound(0.0, t, 1.0));
}

QColor colour(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Draws several meshes far to near so nearer crystals overlap farther ones.
void drawMeshes(QPainter &painter, const GemRenderer &renderer,
                QList<std::pair<FacetMesh, GemRenderer::Look>> meshes)
{
    std::stable_sort(meshes.begin(), meshes.end(), [&](const auto &a, const auto &b) {
        return renderer.depth(a.first.centre()) < renderer.depth(b.first.centre());
    });
    for (const auto &m : meshes)
        renderer.draw(painter, m.first, m.second);
}

FacetMesh crystal(int sides, qreal radius, qreal length, qreal tip, quint32 seed, const QVector3D &base,
                  qreal leanRight, qreal leanBack, qreal twist = 0)
{
    FacetMesh m = FacetMesh::prism(sides, radius, length, tip, seed);
    QMatrix4x4 t;
    t.translate(base);
    t.rotate(float(leanRight), 0, 1, 0);
    t.rotate(float(-leanBack), 1, 0, 0);
    t.rotate(float(twist), 0, 0, 1);
    m.transform(t);
    return m;
}

QPointF ellipseOutline(qreal theta, qreal rx, qreal ry)
{
    return QPointF(std::cos(theta) * rx, std::sin(theta) * ry);
}

QPointF cushionOutline(qreal theta, qreal rx, qreal ry)
{
    // Superellipse: a rounded square, as a cushion cut's girdle.
    const qreal c = std::cos(theta);
    const qreal s = std::sin(theta);
    const qreal e = 2.0 / 3.0;
    return QPointF(std::copysign(std::pow(std::abs(c), e), c) * rx, std::copysign(std::pow(std::abs(s), e), s) * ry);
}

QPointF pearOutline(qreal theta)
{
    // Round at the +y end (far), pointed towards -y: a pear / drop girdle.
    const qreal c = std::cos(theta);
    const qreal s = std::sin(theta);
    const qreal narrow = 1.0 - 0.45 * qMax(0.0, -s) * (1.0 - std::abs(s) * 0.6);
    return QPointF(c * 0.78 * narrow, s * (s < 0 ? 1.15 : 0.85));
}

QMatrix4x4 turned(qreal degrees)
{
    QMatrix4x4 m;
    m.rotate(float(degrees), 0, 0, 1);
    return m;
}

FacetMesh gemMesh(FacetMesh mesh, qreal turnDegrees)
{
    mesh.transform(turned(turnDegrees));
    return mesh;
}

// A faceted stone with its shadow and a faint coloured caustic on the ground.
void paintGem(Canvas &canvas, const FacetMesh &mesh, const GemRenderer::View &view, const GemRenderer::Look &look,
              const QColor &caustic)
{
    const GemRenderer renderer(view);
    QRectF box;
    for (const QVector3D &v : mesh.vertices)
        box |= QRectF(renderer.project(v), QSizeF(0.01, 0.01));
    canvas.shadow(QPointF(box.center().x() + box.width() * 0.08, box.bottom() - box.height() * 0.05),
                  box.width() * 0.55, box.height() * 0.18, 0.28);
    QColor c = caustic;
    c.setAlpha(110);
    canvas.glow(QPointF(box.center().x() + box.width() * 0.22, box.bottom() - box.height() * 0.02),
                box.width() * 0.32, box.height() * 0.1, c);
    renderer.draw(canvas.painter(), mesh, look);
}

GemRenderer::Look gemLook(const QColor &body, const QColor &deep, quint32 seed)
{
    GemRenderer::Look look;
    look.body = body;
    look.deep = deep;
    look.seed = seed;
    return look;
}


void redJasper(Canvas &c)
{
    c.background();
    const Noise n(101);
    Pebble back(QPointF(36, 44), 24, 18, 20, 11, 0.07);
    Pebble front(QPointF(66, 70), 42, 32, -14, 12, 0.06);
    back.setProfile(0.6, 2.4);
    front.setProfile(0.6, 2.4);
    const Albedo albedo = [n](const QPointF &p, const QVector3D &) {
        const double m = n.fbm(p.x() * 0.07, p.y() * 0.07, 5);
        QVector3D a = mixed(Shading::rgb(118, 32, 20), Shading::rgb(172, 62, 40), m * 1.4 - 0.2);
        const double band = 0.5 + 0.5 * std::sin(p.x() * 0.3 + p.y() * 0.12 + n.fbm(p.x() * 0.04, p.y() * 0.04) * 9);
        a *= float(0.93 + 0.09 * band);
        a *= float(0.94 + 0.12 * n.gradient(p.x() * 0.6, p.y() * 0.6));
        const double vein = Shading::smoothstep(0.95, 0.99, n.ridge(p.x() * 0.03 + 4, p.y() * 0.05));
        return mixed(a, Shading::rgb(196, 128, 100), vein * 0.45);
    };
    Finish f;
    f.gloss = 0.6;
    paintStone(c, back, albedo, f);
    paintStone(c, front, albedo, f);
}

void greenAventurine(Canvas &c)
{
    c.background();
    const Noise n(202);
    Pebble p(QPointF(60, 62), 44, 35, 12, 21, 0.07);
    p.setProfile(0.6, 2.3);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &normal) {
        const double m = n.fbm(q.x() * 0.06, q.y() * 0.06, 4);
        QVector3D a = mixed(Shading::rgb(34, 105, 60), Shading::rgb(96, 170, 104), m * 1.5 - 0.25);
        // Fuchsite spangles: tiny mica plates that catch the light at their
        // own angles, so only some of them flash.
        const Noise::Cell cell = n.cell(q.x() * 0.55, q.y() * 0.55);
        if (cell.nearest < 0.2) {
            const double facing = std::pow((cell.id & 0xff) / 255.0, 3.0);
            const double lit = 0.3 + 0.7 * Shading::diffuse(normal);
            a = mixed(a, Shading::rgb(215, 255, 200), facing * lit * 1.6 * (1 - cell.nearest / 0.2));
        }
        return a;
    };
    Finish f;
    f.gloss = 0.55;
    paintStone(c, p, albedo, f);
    c.sparkle(QPointF(44, 45), 5, QColor(240, 255, 235));
    c.sparkle(QPointF(78, 70), 3.5, QColor(240, 255, 235));
}

void sodalite(Canvas &c)
{
    c.background();
    const Noise n(303);
    Pebble p(QPointF(60, 62), 43, 36, -20, 31, 0.08);
    p.setProfile(0.58, 2.4);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.06, q.y() * 0.06, 4);
        QVector3D a = mixed(Shading::rgb(22, 34, 120), Shading::rgb(46, 74, 190), m * 1.4 - 0.2);
        const double blotch = Shading::smoothstep(0.6, 0.68, n.fbm(q.x() * 0.045 + 7, q.y() * 0.05 - 3, 5));
        const double vein = Shading::smoothstep(0.9, 0.96, n.ridge(q.x() * 0.035 - 2, q.y() * 0.03 + 5, 4));
        a = mixed(a, Shading::rgb(232, 236, 246), qMax(blotch, vein * 0.85));
        const double dark = Shading::smoothstep(0.68, 0.74, n.fbm(q.x() * 0.09 + 30, q.y() * 0.09, 3));
        return mixed(a, Shading::rgb(14, 14, 30), dark * 0.85);
    };
    Finish f;
    f.gloss = 0.5;
    paintStone(c, p, albedo, f);
}

void hematite(Canvas &c)
{
    c.background();
    const Noise n(404);
    Pebble back(QPointF(80, 42), 26, 19, 25, 41, 0.05);
    Pebble front(QPointF(54, 70), 40, 30, -12, 42, 0.05);
    back.setProfile(0.6, 2.2);
    front.setProfile(0.6, 2.2);
    // A mirror: the colour is mostly the surroundings reflected, a bright
    // studio sky above a darker floor, over a steel-grey metal.
    auto paint = [&](const Pebble &pebble) {
        const QRectF r = pebble.outline().boundingRect();
        c.shadow(QPointF(r.center().x() + 3, r.bottom() - r.height() * 0.1), r.width() * 0.55, r.height() * 0.2, 0.38);
        c.shade(pebble.outline(), [pebble, n](const QPointF &p) {
            const QVector3D nn = pebble.normal(p);
            const QVector3D r = QVector3D(0, 0, -1) + nn * float(2 * nn.z());
            const double up = -r.y() + 0.15 * (n.fbm(p.x() * 0.05, p.y() * 0.05) - 0.5);
            const double sky = Shading::smoothstep(-0.45, 0.3, up);
            QVector3D col = mixed(Shading::rgb(52, 54, 62), Shading::rgb(206, 210, 220), sky);
            col = mixed(col, Shading::rgb(112, 116, 126), 0.3 * (1 - Shading::fresnel(nn, 1)));
            col = mixed(col, Shading::rgb(175, 200, 235), 0.35 * Shading::fresnel(nn, 2));
            col += QVector3D(1, 1, 1) * float(0.9 * Shading::highlight(nn, 120) + 0.2 * Shading::highlight(nn, 10));
            return Shading::toRgb(col);
        });
    };
    paint(back);
    paint(front);
    c.sparkle(QPointF(38, 52), 6);
}

void moonstone(Canvas &c)
{
    c.background();
    const Noise n(505);
    Pebble p(QPointF(60, 56), 44, 35, -8, 51, 0.015);
    p.setProfile(0.62, 2.0);
    const QRectF r = p.outline().boundingRect();
    c.shadow(QPointF(r.center().x() + 3, r.bottom() - 6), r.width() * 0.55, 9, 0.22);
    c.shade(p.outline(), [p, n](const QPointF &q) {
        const QVector3D nn = p.normal(q);
        const QPointF u = p.toLocal(q);
        const double m = n.fbm(q.x() * 0.04, q.y() * 0.05, 4);
        QVector3D a = mixed(Shading::rgb(200, 202, 214), Shading::rgb(238, 214, 198), m * 1.6 - 0.35);
        a = mixed(a, Shading::rgb(150, 154, 168), Shading::smoothstep(0.55, 0.8, n.fbm(q.x() * 0.08 + 9, q.y() * 0.03)) * 0.5);
        QVector3D col = a * float(0.6 + 0.4 * Shading::diffuse(nn));
        // Adularescence: a floating blue sheen that hangs just under the
        // dome, streaky like the feldspar layers that cause it.
        const double sheen = std::exp(-((u.x() + 0.05) * (u.x() + 0.05) / 0.3 + (u.y() + 0.05) * (u.y() + 0.05) / 0.12));
        const double streak = 0.45 + 0.55 * Shading::smoothstep(0.3, 0.7, n.fbm(q.x() * 0.025, q.y() * 0.14, 3));
        col = mixed(col, Shading::rgb(96, 156, 255), 0.85 * sheen * streak);
        col += Shading::rgb(120, 180, 255) * float(0.35 * sheen * streak);
        col = mixed(col, Shading::rgb(215, 225, 245), 0.25 * Shading::fresnel(nn, 2));
        col += QVector3D(1, 1, 1) * float(0.8 * Shading::highlight(nn, 110));
        return Shading::toRgb(col);
    });
    c.sparkle(QPointF(40, 36), 4);
}

void tigerEye(Canvas &c)
{
    c.background();
    const Noise n(606);
    Pebble p(QPointF(60, 54), 46, 34, -8, 61, 0.04);
    p.setProfile(0.55, 2.3);
    const QRectF r = p.outline().boundingRect();
    c.shadow(QPointF(r.center().x() + 3, r.bottom() - 5), r.width() * 0.55, 8, 0.3);
    c.shade(p.outline(), [p, n](const QPointF &q) {
        const QVector3D nn = p.normal(q);
        const QPointF u = p.toLocal(q);
        const double warp = n.fbm(q.x() * 0.03, q.y() * 0.03, 3);
        const double v = u.y() * 5.0 + 0.7 * std::sin(u.x() * 3.2 + 1.0) + warp * 4.0;
        const double band = 0.5 + 0.5 * std::sin(v * Pi);
        const double gold = Shading::smoothstep(0.35, 0.75, band);
        const double fibre = 0.88 + 0.12 * std::sin(q.x() * 2.6 + n.fbm(q.x() * 0.05, q.y() * 0.2) * 8);
        QVector3D a = mixed(Shading::rgb(62, 34, 12), Shading::rgb(196, 134, 40), gold);
        a = mixed(a, Shading::rgb(120, 68, 20), Shading::smoothstep(0.72, 0.9, n.fbm(q.x() * 0.06 + 11, q.y() * 0.06)) * 0.6);
        a *= float(fibre);
        QVector3D col = a * float(0.45 + 0.65 * Shading::diffuse(nn));
        // Chatoyance: the silky fibres throw a bright band that follows the
        // curve of the dome, strongest on the golden layers.
        const double flash = std::exp(-std::pow((nn.y() + 0.28) / 0.16, 2.0));
        col += Shading::rgb(255, 200, 90) * float(flash * (0.25 + 0.75 * gold) * 0.75);
        col = mixed(col, Shading::rgb(205, 226, 255), 0.15 * Shading::fresnel(nn, 3));
        col += QVector3D(1, 1, 1) * float(0.6 * Shading::highlight(nn, 60));
        return Shading::toRgb(col);
    });
}

void roseQuartz(Canvas &c)
{
    c.background();
    const Noise n(707);
    Pebble back(QPointF(66, 36), 24, 19, -25, 71, 0.1);
    Pebble front(QPointF(46, 76), 36, 34, 10, 72, 0.09);
    for (Pebble *p : {&back, &front}) {
        p->setProfile(0.62, 2.2);
        p->setBump([n](const QPointF &q) { return 1.6 * n.fbm(q.x() * 0.05, q.y() * 0.05, 3); });
    }
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double cloud = n.fbm(q.x() * 0.05 + 3, q.y() * 0.05, 4);
        QVector3D a = mixed(Shading::rgb(222, 126, 156), Shading::rgb(244, 184, 202), cloud * 1.5 - 0.3);
        return mixed(a, Shading::rgb(250, 236, 240), Shading::smoothstep(0.62, 0.8, cloud) * 0.45);
    };
    Finish f;
    f.ambient = 0.55;
    f.diffuse = 0.5;
    f.gloss = 0.7;
    f.power = 70;
    f.sky = 0.25;
    f.glow = 0.35;
    f.glowColour = Shading::rgb(255, 150, 175);
    paintStone(c, back, albedo, f, 0.22);
    paintStone(c, front, albedo, f, 0.22);
    c.sparkle(QPointF(30, 58), 5);
}

void carnelian(Canvas &c)
{
    c.background();
    const Noise n(808);
    Pebble back(QPointF(82, 42), 26, 20, -30, 81, 0.08);
    Pebble front(QPointF(54, 70), 42, 33, 8, 82, 0.06);
    for (Pebble *p : {&back, &front})
        p->setProfile(0.6, 2.3);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.05, q.y() * 0.05, 4);
        QVector3D a = mixed(Shading::rgb(168, 46, 10), Shading::rgb(222, 98, 28), m * 1.5 - 0.25);
        const double band = 0.5 + 0.5 * std::sin(q.y() * 0.4 + q.x() * 0.1 + m * 10);
        return mixed(a, Shading::rgb(236, 140, 70), Shading::smoothstep(0.8, 1.0, band) * 0.35);
    };
    Finish f;
    f.ambient = 0.5;
    f.diffuse = 0.55;
    f.gloss = 0.7;
    f.power = 60;
    f.glow = 0.55;
    f.glowColour = Shading::rgb(255, 130, 40);
    paintStone(c, back, albedo, f);
    paintStone(c, front, albedo, f);
}

void jade(Canvas &c)
{
    c.background();
    const Noise n(909);
    // A carved bi disc lying on its back, seen from above and in front: the
    // far inner wall of the hole and the near outer rim show its thickness.
    const QPointF centre(60, 56);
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
    const QPainterPath holeBottom = ellipse(centre + QPointF(0, thick), rx * hole, ry * hole);

    auto albedo = [n](const QPointF &q) {
        const double m = n.fbm(q.x() * 0.045, q.y() * 0.05, 5);
        QVector3D a = mixed(Shading::rgb(110, 168, 112), Shading::rgb(176, 214, 166), m * 1.6 - 0.3);
        a = mixed(a, Shading::rgb(232, 242, 226), Shading::smoothstep(0.6, 0.78, n.fbm(q.x() * 0.03 + 5, q.y() * 0.06)) * 0.6);
        return mixed(a, Shading::rgb(70, 130, 80), Shading::smoothstep(0.7, 0.8, n.fbm(q.x() * 0.1 - 4, q.y() * 0.1)) * 0.5);
    };

    // Rim band of the disc, lit from above so a little darker than the face.
    c.shade(outerBottom.subtracted(outerTop), [albedo, centre, ry, thick](const QPointF &q) {
        const double t = qBound(0.0, (q.y() - centre.y()) / (ry + thick), 1.0);
        QVector3D a = albedo(q) * float(0.58 + 0.12 * t);
        a += QVector3D(1, 1, 1) * float(0.08 * std::exp(-std::pow((q.x() - centre.x() + 12) / 14.0, 2)));
        return Shading::toRgb(a);
    });

    c.shade(outerTop.subtracted(holeTop), [albedo, centre, rx, ry, hole](const QPointF &q) {
        auto h = [&](const QPointF &s) {
            const QPointF d = s - centre;
            const double r = std::hypot(d.x() / rx, d.y() / ry);
            const double mid = (1 + hole) / 2;
            const double half = (1 - hole) / 2;
            const double t = qBound(-1.0, (r - mid) / half, 1.0);
            // Flat face with softly rounded edges, as a polished carving.
            return 6.0 * std::sqrt(qMax(0.0, 1.0 - std::pow(std::abs(t), 4.0)));
        };
        const double e = 0.4;
        const QVector3D nn = QVector3D(float(-(h(q + QPointF(e, 0)) - h(q - QPointF(e, 0)))),
                                       float(-(h(q + QPointF(0, e)) - h(q - QPointF(0, e)))), float(2 * e))
                                 .normalized();
        QVector3D col = albedo(q) * float(0.5 + 0.55 * Shading::diffuse(nn));
        col = mixed(col, Shading::rgb(215, 235, 250), 0.2 * Shading::fresnel(nn, 2));
        col += QVector3D(1, 1, 1) * float(0.4 * Shading::highlight(nn, 40) + 0.1 * Shading::highlight(nn, 6));
        return Shading::toRgb(col);
    });
    // Far wall inside the hole.
    c.shade(holeTop.subtracted(holeBottom), [albedo](const QPointF &q) {
        return Shading::toRgb(albedo(q) * 0.5f);
    });
    c.sparkle(QPointF(36, 36), 4.5);
}

void bloodstone(Canvas &c)
{
    c.background();
    const Noise n(1111);
    Pebble p(QPointF(60, 60), 44, 36, 18, 111, 0.07);
    p.setProfile(0.6, 2.3);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.06, q.y() * 0.06, 5);
        QVector3D a = mixed(Shading::rgb(14, 44, 30), Shading::rgb(56, 104, 72), m * 1.5 - 0.25);
        const double blot = Shading::smoothstep(0.66, 0.72, n.fbm(q.x() * 0.08 + 13, q.y() * 0.08 - 6, 4));
        const Noise::Cell cell = n.cell(q.x() * 0.28, q.y() * 0.28);
        const double radius = 0.12 + 0.16 * ((cell.id >> 4) & 0xff) / 255.0;
        const double dot = ((cell.id & 3) == 0) ? 1.0 - Shading::smoothstep(radius * 0.7, radius, cell.nearest) : 0.0;
        const QVector3D red = mixed(Shading::rgb(150, 24, 20), Shading::rgb(196, 52, 34), n.fbm(q.x() * 0.3, q.y() * 0.3));
        return mixed(a, red, qMax(blot, dot));
    };
    Finish f;
    f.gloss = 0.6;
    f.power = 55;
    f.ambient = 0.45;
    paintStone(c, p, albedo, f);
}

void turquoise(Canvas &c)
{
    c.background();
    const Noise n(1818);
    Pebble p(QPointF(60, 58), 44, 36, -10, 181, 0.09);
    p.setProfile(0.55, 2.5);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.05, q.y() * 0.05, 4);
        QVector3D a = mixed(Shading::rgb(52, 176, 184), Shading::rgb(112, 214, 204), m * 1.5 - 0.25);
        // Spiderweb matrix: dark lines where warped noise cells meet, broken
        // in places so it does not read as a tiled floor.
        const QPointF w = q + QPointF(n.fbm(q.x() * 0.04, q.y() * 0.04) - 0.5, n.fbm(q.x() * 0.04 + 9, q.y() * 0.04) - 0.5) * 26;
        const Noise::Cell cell = n.cell(w.x() * 0.075, w.y() * 0.075);
        const double web = 1.0 - Shading::smoothstep(0.015, 0.05, cell.second - cell.nearest);
        const double keep = Shading::smoothstep(0.35, 0.55, n.fbm(q.x() * 0.06 + 3, q.y() * 0.06 - 8, 3));
        const double patch = Shading::smoothstep(0.72, 0.78, n.fbm(q.x() * 0.05 + 20, q.y() * 0.05, 4));
        const QVector3D matrix = mixed(Shading::rgb(66, 52, 38), Shading::rgb(118, 96, 64), n.fbm(q.x() * 0.2, q.y() * 0.2));
        return mixed(a, matrix, qMax(web * keep * 0.9, patch));
    };
    Finish f;
    f.gloss = 0.35;
    f.power = 25;
    f.sheen = 0.12;
    paintStone(c, p, albedo, f);
}

void azurite(Canvas &c)
{
    c.background();
    const Noise n(2323);
    Pebble p(QPointF(60, 60), 44, 38, 0, 231, 0.14);
    p.setProfile(0.7, 2.0);
    // Crystalline skin: each cell is a tiny flat crystal face tilted its own way.
    p.setBump([n](const QPointF &q) {
        const Noise::Cell cell = n.cell(q.x() * 0.2, q.y() * 0.2);
        const double a = ((cell.id >> 3) & 0xff) / 255.0 * 2 * Pi;
        const QPointF d = QPointF(q.x() * 0.2, q.y() * 0.2) - cell.point;
        return 3.2 * (d.x() * std::cos(a) + d.y() * std::sin(a)) - 2.0 * cell.nearest;
    });
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const Noise::Cell cell = n.cell(q.x() * 0.2, q.y() * 0.2);
        QVector3D a = mixed(Shading::rgb(14, 30, 118), Shading::rgb(40, 80, 196), (cell.id & 0xff) / 255.0);
        const double crease = 1.0 - Shading::smoothstep(0.0, 0.1, cell.second - cell.nearest);
        return mixed(a, Shading::rgb(6, 12, 50), crease * 0.8);
    };
    Finish f;
    f.ambient = 0.35;
    f.diffuse = 0.85;
    f.gloss = 0.9;
    f.power = 70;
    f.sky = 0.1;
    paintStone(c, p, albedo, f, 0.38);
    c.sparkle(QPointF(42, 40), 5, QColor(220, 235, 255));
    c.sparkle(QPointF(70, 52), 3.5, QColor(220, 235, 255));
}

void catsEye(Canvas &c)
{
    c.background();
    const Noise n(2424);
    Pebble p(QPointF(60, 58), 38, 44, 0, 241, 0.01);
    p.setProfile(0.75, 2.0);
    const QRectF r = p.outline().boundingRect();
    c.shadow(QPointF(r.center().x() + 3, r.bottom() - 6), r.width() * 0.6, 9, 0.3);
    c.shade(p.outline(), [p, n](const QPointF &q) {
        const QVector3D nn = p.normal(q);
        const double d = qMin<qreal>(1.0, p.edgeDistance(q));
        const double m = n.fbm(q.x() * 0.05, q.y() * 0.04, 4);
        QVector3D a = mixed(Shading::rgb(120, 66, 12), Shading::rgb(196, 128, 36), (1 - d * d) * 0.8 + (m - 0.5) * 0.5);
        QVector3D col = a * float(0.55 + 0.55 * Shading::diffuse(nn));
        // The eye: fibres across the stone reflect a thin line of light
        // wherever the dome faces the lamp sideways-on.
        const double across = nn.x() + 0.22;
        const double line = std::exp(-std::pow(across / 0.05, 2.0));
        const double halo = std::exp(-std::pow(across / 0.22, 2.0));
        const double fade = 0.45 + 0.55 * (1 - d);
        col += Shading::rgb(255, 236, 180) * float(line * fade * 1.2);
        col += Shading::rgb(230, 170, 80) * float(halo * fade * 0.35);
        col = mixed(col, Shading::rgb(205, 226, 255), 0.15 * Shading::fresnel(nn, 3));
        col += QVector3D(1, 1, 1) * float(0.7 * Shading::highlight(nn, 90));
        return Shading::toRgb(col);
    });
}

void malachite(Canvas &c)
{
    c.background();
    const Noise n(2626);
    Pebble p(QPointF(60, 44), 52, 32, -4, 261, 0.07);
    p.setProfile(0.4, 3.0);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        // Growth rings around two centres, warped like a sliced botryoid.
        const double w = 10.0 * n.fbm(q.x() * 0.035, q.y() * 0.035, 3);
        const double d1 = std::hypot(q.x() - 30, (q.y() - 56) * 1.3) + w;
        const double d2 = std::hypot(q.x() - 98, (q.y() - 26) * 1.2) + w;
        const double d = qMin(d1, d2 + 6);
        const double t = std::fmod(d / 4.6, 1.0);
        const double width = 0.3 + 0.35 * n.fbm(d * 0.3, 1.7, 2);
        const double dark = Shading::smoothstep(0.5 - width * 0.5, 0.55 - width * 0.5, t) * (1 - Shading::smoothstep(0.9, 0.98, t));
        const QVector3D light = mixed(Shading::rgb(64, 180, 112), Shading::rgb(118, 212, 148), n.fbm(d * 0.2, 3.1, 2));
        const QVector3D deep = mixed(Shading::rgb(4, 66, 38), Shading::rgb(18, 116, 66), n.fbm(d * 0.15, 7.3, 2));
        return mixed(light, deep, dark);
    };
    Finish f;
    f.gloss = 0.7;
    f.power = 70;
    f.sheen = 0.08;
    paintStone(c, p, albedo, f);
}

void lapisLazuli(Canvas &c)
{
    c.background();
    const Noise n(2929);
    // A flat polished slab: the top is almost level, the side band shows
    // the thickness below it.
    Pebble top(QPointF(60, 38), 52, 26, -3, 291, 0.06);
    top.setProfile(0.12, 8.0);
    Pebble side(QPointF(60, 44), 52, 26, -3, 291, 0.06);
    c.shadow(QPointF(63, 66), 56, 10, 0.34);

    const Albedo albedo = [n](const QPointF &q, const QVector3D &normal) {
        const double m = n.fbm(q.x() * 0.06, q.y() * 0.07, 5);
        QVector3D a = mixed(Shading::rgb(20, 44, 150), Shading::rgb(44, 84, 204), m * 1.5 - 0.25);
        const double calcite = Shading::smoothstep(0.9, 0.97, n.ridge(q.x() * 0.025, q.y() * 0.05 + 3, 4));
        a = mixed(a, Shading::rgb(170, 186, 226), calcite * 0.3);
        const Noise::Cell cell = n.cell(q.x() * 0.3, q.y() * 0.3);
        const double size = 0.1 + 0.16 * ((cell.id >> 5) & 0xff) / 255.0;
        if ((cell.id % 3) != 0 && cell.nearest < size) {
            const double glint = 0.7 + 0.6 * ((cell.id >> 14) & 0xff) / 255.0 * (0.4 + Shading::diffuse(normal));
            a = mixed(a, Shading::rgb(232, 194, 86) * float(glint), 1 - Shading::smoothstep(size * 0.55, size, cell.nearest));
        }
        return a;
    };
    c.shade(side.outline().subtracted(top.outline()), [n](const QPointF &q) {
        const double m = n.fbm(q.x() * 0.08, q.y() * 0.2, 3);
        return Shading::toRgb(mixed(Shading::rgb(12, 26, 92), Shading::rgb(28, 52, 140), m));
    });
    Finish f;
    f.ambient = 0.5;
    f.diffuse = 0.6;
    f.gloss = 0.45;
    f.power = 30;
    f.sheen = 0.14;
    paintStone(c, top, albedo, f, 0.0);
}

void chrysocolla(Canvas &c)
{
    c.background();
    const Noise n(3232);
    Pebble p(QPointF(60, 62), 43, 36, 25, 321, 0.09);
    p.setProfile(0.58, 2.4);
    const Albedo albedo = [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.05, q.y() * 0.05, 5);
        QVector3D a = mixed(Shading::rgb(28, 128, 168), Shading::rgb(54, 176, 200), m * 1.4 - 0.2);
        const double green = Shading::smoothstep(0.5, 0.6, n.fbm(q.x() * 0.035 + 8, q.y() * 0.04 - 2, 4));
        a = mixed(a, mixed(Shading::rgb(24, 112, 78), Shading::rgb(70, 160, 96), n.fbm(q.x() * 0.1, q.y() * 0.1)), green);
        const double turq = Shading::smoothstep(0.6, 0.68, n.fbm(q.x() * 0.06 - 9, q.y() * 0.06 + 4, 4));
        a = mixed(a, Shading::rgb(118, 214, 222), turq * 0.85);
        const double brown = Shading::smoothstep(0.7, 0.76, n.fbm(q.x() * 0.09 + 40, q.y() * 0.09, 3));
        return mixed(a, Shading::rgb(84, 58, 36), brown * 0.85);
    };
    Finish f;
    f.gloss = 0.45;
    f.power = 35;
    paintStone(c, p, albedo, f);
}


void emerald(Canvas &c)
{
    c.background();
    GemRenderer::View v{QPointF(60, 60), 46, 58};
    GemRenderer::Look look = gemLook(colour(24, 168, 86), colour(0, 52, 26), 12);
    look.whiteness = 0.6;
    look.tableAlpha = 0.45;
    look.contrast = 1.1;
    paintGem(c, gemMesh(FacetMesh::stepCut(0.7, 0.2), -14), v, look, QColor(60, 220, 120));
    c.sparkle(QPointF(33, 44), 7);
    c.sparkle(QPointF(82, 72), 4.5);
}

void ruby(Canvas &c)
{
    c.background();
    GemRenderer::View v{QPointF(60, 51), 44, 55};
    GemRenderer::Look look = gemLook(colour(206, 10, 44), colour(52, 0, 10), 13);
    look.whiteness = 0.42;
    look.contrast = 1.25;
    look.brightness = -0.12;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return cushionOutline(t, 1.0, 0.86); }), 12), v, look,
             QColor(255, 30, 70));
    c.sparkle(QPointF(42, 38), 6);
    c.sparkle(QPointF(78, 60), 3.5);
}

void sapphire(Canvas &c)
{
    c.background();
    GemRenderer::Look blue = gemLook(colour(34, 76, 206), colour(4, 12, 74), 14);
    blue.whiteness = 0.55;
    blue.contrast = 1.15;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 0.72); }), -8),
             GemRenderer::View{QPointF(50, 44), 38, 58}, blue, QColor(60, 110, 255));
    GemRenderer::Look yellow = gemLook(colour(246, 198, 36), colour(150, 84, 0), 15);
    yellow.whiteness = 0.6;
    paintGem(c, FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 1.0); }),
             GemRenderer::View{QPointF(99, 64), 15, 58}, yellow, QColor(255, 210, 60));
    c.sparkle(QPointF(34, 34), 6);
    c.sparkle(QPointF(94, 58), 3.5);
}

void diamond(Canvas &c)
{
    c.background();
    GemRenderer::View v{QPointF(60, 50), 48, 16};
    GemRenderer::Look look = gemLook(colour(226, 232, 242), colour(34, 42, 60), 15);
    look.whiteness = 0.95;
    look.contrast = 1.6;
    look.frontAlpha = 0.82;
    look.tableAlpha = 0.7;
    look.edgeAlpha = 0.6;
    look.fire = true;
    // Crown and pavilion drawn deeper than a real cut, the way a diamond is
    // pictured on a ring box, so its outline reads at a glance.
    FacetMesh mesh = FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 1.0); });
    QMatrix4x4 deeper;
    deeper.scale(1.0f, 1.0f, 1.7f);
    mesh.transform(deeper);
    paintGem(c, mesh, v, look, QColor(190, 210, 255));
    c.sparkle(QPointF(36, 40), 9);
    c.sparkle(QPointF(80, 38), 5);
    c.sparkle(QPointF(60, 70), 4);
}

void peridot(Canvas &c)
{
    c.background();
    GemRenderer::Look look = gemLook(colour(150, 204, 34), colour(50, 82, 0), 19);
    look.whiteness = 0.6;
    look.contrast = 1.15;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return cushionOutline(t, 1.0, 0.9); }), 20),
             GemRenderer::View{QPointF(56, 54), 42, 58}, look, QColor(170, 240, 60));
    c.sparkle(QPointF(38, 40), 6);
    c.sparkle(QPointF(76, 66), 4);
}

void topaz(Canvas &c)
{
    c.background();
    GemRenderer::Look gold = gemLook(colour(214, 120, 24), colour(96, 34, 0), 21);
    gold.whiteness = 0.45;
    gold.contrast = 1.2;
    gold.brightness = -0.1;
    paintGem(c, gemMesh(FacetMesh::brilliant(pearOutline), 25), GemRenderer::View{QPointF(48, 50), 40, 60}, gold,
             QColor(255, 160, 40));
    GemRenderer::Look blue = gemLook(colour(120, 186, 236), colour(20, 66, 132), 22);
    blue.whiteness = 0.6;
    blue.brightness = -0.05;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 0.8); }), -20),
             GemRenderer::View{QPointF(94, 82), 17, 58}, blue, QColor(120, 190, 255));
    c.sparkle(QPointF(34, 40), 6);
}

void garnet(Canvas &c)
{
    c.background();
    // A handful of cut garnets of different shapes, as a dealer shows them.
    GemRenderer::Look look = gemLook(colour(158, 10, 32), colour(36, 0, 8), 23);
    look.whiteness = 0.45;
    look.contrast = 1.25;
    look.brightness = -0.1;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 0.72); }), 30),
             GemRenderer::View{QPointF(88, 34), 20, 58}, look, QColor(220, 30, 60));
    look.seed = 24;
    paintGem(c, FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 1.0); }),
             GemRenderer::View{QPointF(54, 66), 36, 58}, look, QColor(220, 30, 60));
    look.seed = 25;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return cushionOutline(t, 1.0, 1.0); }), 15),
             GemRenderer::View{QPointF(97, 92), 14, 58}, look, QColor(220, 30, 60));
    c.sparkle(QPointF(40, 54), 6);
    c.sparkle(QPointF(82, 28), 3.5);
}


GemRenderer::Look crystalLook(const QColor &base, const QColor &tip, const QColor &deep, quint32 seed)
{
    GemRenderer::Look look = gemLook(base, deep, seed);
    look.tip = tip;
    look.frontAlpha = 0.88;
    look.contrast = 0.8;
    look.edgeAlpha = 0.5;
    look.whiteness = 0.55;
    return look;
}

void druse(Canvas &c, const Pebble &rock, const QVector3D &dark, const QVector3D &light, quint32 seed)
{
    const Noise n(seed);
    Finish f;
    f.gloss = 0.3;
    f.power = 30;
    f.sky = 0.05;
    paintStone(c, rock, [n, dark, light](const QPointF &q, const QVector3D &) {
        const Noise::Cell cell = n.cell(q.x() * 0.45, q.y() * 0.45);
        return mixed(dark, light, ((cell.id & 0xff) / 255.0) * (1 - cell.nearest));
    }, f, 0.35);
}

void amethyst(Canvas &c)
{
    c.background();
    Pebble rock(QPointF(60, 96), 50, 16, 0, 101, 0.08);
    rock.setProfile(0.5, 2.0);
    druse(c, rock, Shading::rgb(40, 26, 56), Shading::rgb(150, 110, 190), 1010);

    const GemRenderer renderer(GemRenderer::View{QPointF(60, 98), 1.0, 14});
    QList<std::pair<FacetMesh, GemRenderer::Look>> meshes;
    struct Placement { double x, y, r, len, tip, lean, back; };
    const Placement placements[] = {
        {-28, 6, 8, 28, 16, -34, 6}, {-14, 10, 10, 44, 20, -14, 8}, {2, 14, 11, 52, 22, 4, 10},
        {18, 8, 9, 40, 18, 20, 6}, {32, 4, 8, 26, 15, 36, 4}, {-6, -2, 7, 26, 14, -8, -8},
        {12, -4, 7, 22, 13, 14, -10}, {-22, -4, 6, 18, 11, -28, -12}, {26, -6, 6, 16, 10, 30, -12},
    };
    int seed = 40;
    for (const Placement &s : placements) {
        FacetMesh m = crystal(6, s.r, s.len, s.tip, quint32(seed++), QVector3D(float(s.x), float(s.y), -4), s.lean, s.back);
        meshes.append({m, crystalLook(colour(84, 30, 128), colour(204, 156, 240), colour(34, 8, 56), quint32(seed))});
    }
    drawMeshes(c.painter(), renderer, meshes);

    // Front lip of the rock over the crystal bases.
    QPainterPath front;
    front.moveTo(0, 97);
    for (int x = 0; x <= 120; x += 6)
        front.lineTo(x, 97 + 2.5 * std::sin(x * 0.5));
    front.lineTo(120, 120);
    front.lineTo(0, 120);
    front.closeSubpath();
    const Noise n(1010);
    Finish f;
    f.gloss = 0.3;
    f.power = 30;
    f.sky = 0.05;
    c.shade(rock.outline().intersected(front), stone(rock, [n](const QPointF &q, const QVector3D &) {
        const Noise::Cell cell = n.cell(q.x() * 0.45, q.y() * 0.45);
        return mixed(Shading::rgb(40, 26, 56), Shading::rgb(150, 110, 190), ((cell.id & 0xff) / 255.0) * (1 - cell.nearest));
    }, f));
    c.sparkle(QPointF(57, 22), 5);
    c.sparkle(QPointF(40, 40), 3.5);
}

void quartz(Canvas &c)
{
    c.background();
    const GemRenderer renderer(GemRenderer::View{QPointF(50, 104), 1.0, 16});
    c.shadow(QPointF(54, 106), 34, 7, 0.32);
    QList<std::pair<FacetMesh, GemRenderer::Look>> meshes;
    GemRenderer::Look clear = crystalLook(colour(236, 234, 232), colour(196, 180, 160), colour(112, 100, 92), 270);
    clear.frontAlpha = 0.62;
    clear.edgeAlpha = 0.8;
    clear.whiteness = 0.9;
    clear.contrast = 0.9;
    meshes.append({crystal(6, 19, 52, 32, 271, QVector3D(-2, 4, 0), 8, 4), clear});
    GemRenderer::Look small = clear;
    small.seed = 272;
    meshes.append({crystal(6, 9, 22, 17, 273, QVector3D(24, 12, 0), 32, 10), small});
    meshes.append({crystal(6, 8, 18, 14, 274, QVector3D(-26, 10, 0), -30, 8), small});
    drawMeshes(c.painter(), renderer, meshes);
    c.sparkle(QPointF(44, 26), 6);
    c.sparkle(QPointF(40, 64), 3.5);
}

void citrine(Canvas &c)
{
    c.background();
    const GemRenderer renderer(GemRenderer::View{QPointF(52, 104), 1.0, 16});
    c.shadow(QPointF(56, 104), 32, 7, 0.3);
    GemRenderer::Look look = crystalLook(colour(226, 120, 22), colour(252, 214, 96), colour(130, 54, 0), 310);
    look.frontAlpha = 0.78;
    look.whiteness = 0.7;
    renderer.draw(c.painter(), crystal(6, 18, 46, 34, 311, QVector3D(0, 0, 0), -12, 4), look);
    GemRenderer::Look cut = gemLook(colour(240, 160, 30), colour(140, 60, 0), 312);
    cut.whiteness = 0.65;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 0.8); }), 30),
             GemRenderer::View{QPointF(92, 88), 18, 58}, cut, QColor(255, 190, 60));
    c.sparkle(QPointF(34, 26), 5);
    c.sparkle(QPointF(86, 82), 3.5);
}

void aquamarine(Canvas &c)
{
    c.background();
    const GemRenderer renderer(GemRenderer::View{QPointF(46, 100), 1.0, 22});
    c.shadow(QPointF(52, 100), 28, 6, 0.28);
    GemRenderer::Look look = crystalLook(colour(112, 186, 208), colour(186, 234, 244), colour(36, 100, 128), 330);
    look.frontAlpha = 0.7;
    look.whiteness = 0.75;
    renderer.draw(c.painter(), crystal(6, 15, 72, 0, 331, QVector3D(0, 0, 0), 20, -22, 10), look);
    GemRenderer::Look cut = gemLook(colour(130, 204, 226), colour(30, 96, 130), 332);
    cut.whiteness = 0.75;
    paintGem(c, gemMesh(FacetMesh::brilliant([](qreal t) { return ellipseOutline(t, 1.0, 0.75); }), -25),
             GemRenderer::View{QPointF(90, 88), 18, 58}, cut, QColor(120, 210, 240));
    c.sparkle(QPointF(66, 42), 5);
    c.sparkle(QPointF(84, 82), 3.5);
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
    Finish f;
    f.gloss = 0.15;
    f.power = 20;
    f.sky = 0.05;
    paintStone(c, rind, [n](const QPointF &q, const QVector3D &) {
        const double m = n.fbm(q.x() * 0.12, q.y() * 0.12, 4);
        return mixed(Shading::rgb(110, 96, 84), Shading::rgb(176, 160, 140), m * 1.4 - 0.2);
    }, f, 0.35);
    c.shade(band.outline(), [band](const QPointF &q) {
        const double d = band.edgeDistance(q);
        const QPointF u = band.toLocal(q);
        QVector3D col = mixed(Shading::rgb(236, 236, 240), Shading::rgb(186, 190, 204), d);
        col *= float(0.85 + 0.15 * (u.y() > 0 ? 1.0 : 1.0 + u.y()));
        return Shading::toRgb(col);
    });
    c.shade(cavity.outline(), [n, cavity](const QPointF &q) {
        const double k = 0.16;
        const Noise::Cell cell = n.cell(q.x() * k, q.y() * k);
        const double angle = ((cell.id >> 2) & 0xff) / 255.0 * Pi;
        const QPointF d = QPointF(q.x() * k, q.y() * k) - cell.point;
        const double ca = std::cos(angle), sa = std::sin(angle);
        const double lx = d.x() * ca + d.y() * sa;
        const double ly = -d.x() * sa + d.y() * ca;
        // Four-sided point: the largest local axis picks the face.
        QVector3D local = std::abs(lx) > std::abs(ly) ? QVector3D(float(lx > 0 ? 1 : -1), 0, 0) : QVector3D(0, float(ly > 0 ? 1 : -1), 0);
        QVector3D normal(float(local.x() * ca - local.y() * sa), float(local.x() * sa + local.y() * ca), 0.8f);
        normal.normalize();
        const double crease = 1.0 - Shading::smoothstep(0.0, 0.12, cell.second - cell.nearest);
        const QPointF u = cavity.toLocal(q);
        const double shade = 0.55 + 0.45 * Shading::smoothstep(-1.0, 0.2, u.y());
        QVector3D a = mixed(Shading::rgb(150, 196, 236), Shading::rgb(200, 228, 250), (cell.id & 0xff) / 255.0);
        QVector3D col = a * float((0.5 + 0.6 * Shading::diffuse(normal)) * shade * (1 - 0.45 * crease));
        col += QVector3D(1, 1, 1) * float(0.5 * Shading::highlight(normal, 30) * shade);
        return Shading::toRgb(col);
    });
    c.sparkle(QPointF(44, 52), 4.5);
    c.sparkle(QPointF(74, 76), 3.5);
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
        c.shadow((rod.a + rod.b) / 2 + QPointF(3, 6), len * 0.5, rod.r * 0.9, 0.25);
        p.save();
        p.translate(rod.a);
        p.rotate(-axis.angle());
        QLinearGradient g(0, -rod.r, 0, rod.r);
        g.setColorAt(0.0, QColor(200, 208, 222));
        g.setColorAt(0.25, QColor(252, 252, 250));
        g.setColorAt(0.42, QColor(236, 238, 242));
        g.setColorAt(0.8, QColor(180, 188, 204));
        g.setColorAt(1.0, QColor(150, 158, 178));
        QPainterPath body;
        body.addRoundedRect(QRectF(0, -rod.r, len, 2 * rod.r), rod.r * 0.35, rod.r);
        p.setBrush(g);
        p.setPen(QPen(QColor(130, 140, 164), 0.5));
        p.drawPath(body);
        p.setPen(QPen(QColor(140, 152, 176, 70), 0.35));
        for (int i = 0; i < 6; ++i) {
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
        return std::sin(qDegreesToRadians(a.angle)) < std::sin(qDegreesToRadians(b.angle));
    });
    for (const Blade &b : blades) {
        const double a = qDegreesToRadians(b.angle);
        const QPointF dir(std::cos(a), std::sin(a) * 0.6 - 0.25);
        const QPointF tipPoint = rose + dir * b.length;
        const double facing = 0.5 + 0.5 * std::cos(a + 2.3);
        p.save();
        p.translate(rose + (tipPoint - rose) * 0.55);
        p.rotate(qRadiansToDegrees(std::atan2(tipPoint.y() - rose.y(), tipPoint.x() - rose.x())));
        const double half = b.length * 0.58;
        QLinearGradient g(0, -b.width * 0.5, 0, b.width * 0.5);
        g.setColorAt(0.0, QColor::fromRgbF(0.97, 0.9, 0.8 - 0.0).darker(100 + int(35 * (1 - facing))));
        g.setColorAt(0.5, QColor::fromRgbF(0.9, 0.8, 0.68).darker(100 + int(35 * (1 - facing))));
        g.setColorAt(1.0, QColor::fromRgbF(0.74, 0.6, 0.46).darker(100 + int(35 * (1 - facing))));
        p.setBrush(g);
        p.setPen(QPen(QColor(128, 96, 66, 200), 0.55));
        p.drawEllipse(QPointF(0, 0), half, b.width * 0.5);
        p.setPen(QPen(QColor(255, 250, 240, 150), 0.5));
        p.drawLine(QPointF(-half * 0.6, -b.width * 0.18), QPointF(half * 0.7, -b.width * 0.1));
        p.restore();
    }
}


void pearl(Canvas &c)
{
    c.background();
    struct Placement { QPointF at; double rx, ry, angle, taper; quint32 seed; };
    const Placement placements[] = {
        {QPointF(34, 56), 16, 23, -20, 0.55, 161},
        {QPointF(86, 50), 15, 21, 18, 0.55, 162},
        {QPointF(60, 78), 21, 29, 4, 0.6, 163},
    };
    for (const Placement &s : placements) {
        Pebble p(s.at, s.rx, s.ry, s.angle, s.seed, 0.0);
        p.setTaper(s.taper);
        p.setProfile(1.0, 2.0);
        const QRectF r = p.outline().boundingRect();
        c.shadow(QPointF(r.center().x() + 3, r.bottom() - 2), r.width() * 0.6, 5, 0.3);
        c.shade(p.outline(), [p](const QPointF &q) {
            const QVector3D nn = p.normal(q);
            const double fr = Shading::fresnel(nn, 2);
            // Orient: pink and green play over the nacre with the viewing angle.
            const double phase = std::atan2(nn.y(), nn.x()) * 2 + fr * 5;
            const QVector3D orient = mixed(Shading::rgb(255, 212, 226), Shading::rgb(210, 240, 228), 0.5 + 0.5 * std::sin(phase));
            QVector3D col = Shading::rgb(240, 236, 228) * float(0.62 + 0.42 * Shading::diffuse(nn));
            col = mixed(col, orient, 0.5 * fr + 0.1);
            col = mixed(col, Shading::rgb(190, 214, 250), 0.3 * Shading::fresnel(nn, 4));
            col += QVector3D(1, 1, 1) * float(0.8 * Shading::highlight(nn, 80) + 0.2 * Shading::highlight(nn, 8));
            return Shading::toRgb(col);
        });
    }
}

void coral(Canvas &c)
{
    c.background();
    const Noise n(1717);
    struct Segment { QPointF a, b; double w; };
    QList<Segment> segments;
    std::function<void(QPointF, double, double, double, int, int)> grow =
        [&](QPointF at, double angle, double length, double width, int depth, int id) {
            QPointF here = at;
            double heading = angle;
            const int steps = 4;
            for (int i = 0; i < steps; ++i) {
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
            grow(here, heading - spread, length * 0.74, width * 0.74, depth - 1, id * 3 + 1);
            grow(here, heading + spread, length * 0.74, width * 0.74, depth - 1, id * 3 + 2);
            if (n.hash(id, 11) > 0.4 && depth > 1)
                grow(here, heading + (n.hash(id, 12) - 0.5) * 0.4, length * 0.6, width * 0.66, depth - 2, id * 3 + 3);
        };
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
    strokeAll(QColor(130, 22, 36), 1.0, 1.2, QPointF(0, 0));
    strokeAll(QColor(206, 50, 62), 1.0, 0.0, QPointF(0, 0));
    strokeAll(QColor(234, 96, 98), 0.62, 0.0, QPointF(-0.13, -0.1));
    strokeAll(QColor(255, 170, 162, 170), 0.24, 0.0, QPointF(-0.22, -0.18));
    // Polyp pits along the branches.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < segments.size(); ++i) {
        const Segment &s = segments[i];
        const QPointF at = s.a + (s.b - s.a) * n.hash(i, 1) + QPointF(n.hash(i, 2) - 0.5, n.hash(i, 3) - 0.5) * s.w * 0.5;
        p.setBrush(QColor(150, 30, 44, 140));
        p.drawEllipse(at, s.w * 0.1, s.w * 0.1);
    }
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
    bronze.setColorAt(0.0, QColor(92, 56, 22));
    bronze.setColorAt(0.25, QColor(214, 164, 84));
    bronze.setColorAt(0.4, QColor(252, 224, 150));
    bronze.setColorAt(0.65, QColor(170, 116, 46));
    bronze.setColorAt(1.0, QColor(70, 40, 14));
    p.setPen(QPen(QColor(70, 42, 16), 0.8));
    p.setBrush(bronze);
    p.drawPath(foot);
    // Ring moulding on the foot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 180, 170), 1.0));
    p.drawArc(QRectF(30, 108, 61, 12), 200 * 16, 140 * 16);
    // Cup behind the ball.
    p.setPen(QPen(QColor(70, 42, 16), 0.8));
    p.setBrush(bronze);
    p.drawEllipse(QPointF(60.5, 92), 26, 7);

    // The ball: clouds of violet and blue light swirling in glass.
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    c.shade(ball, [centre, radius, n](const QPointF &q) {
        const QPointF u = (q - centre) / radius;
        const double r2 = u.x() * u.x() + u.y() * u.y();
        const double z = std::sqrt(qMax(0.0, 1.0 - r2));
        const QVector3D nn(float(u.x()), float(u.y()), float(z));
        // Inner image is magnified and bent like through a lens.
        const QPointF v = u * (0.65 + 0.35 * z);
        const double rr = std::hypot(v.x(), v.y());
        const double swirl = std::atan2(v.y(), v.x()) + 2.6 * (1 - rr);
        const QPointF w(std::cos(swirl) * rr, std::sin(swirl) * rr);
        const double cloud = n.fbm(w.x() * 2.6 + 5, w.y() * 2.6 + 5, 5);
        const double wisp = n.ridge(w.x() * 2.0, w.y() * 2.0, 4);
        QVector3D col = mixed(Shading::rgb(34, 16, 84), Shading::rgb(96, 48, 176), cloud * 1.6 - 0.3);
        col = mixed(col, Shading::rgb(70, 120, 230), Shading::smoothstep(0.55, 0.8, cloud) * 0.7);
        col = mixed(col, Shading::rgb(238, 150, 236), Shading::smoothstep(0.75, 0.95, wisp) * 0.7);
        // Glow from the heart of the ball.
        const double core = std::exp(-((u.x() - 0.05) * (u.x() - 0.05) + (u.y() - 0.12) * (u.y() - 0.12)) / 0.14);
        col += Shading::rgb(255, 210, 255) * float(core * 0.6);
        // Tiny sparks.
        const Noise::Cell cell = n.cell(v.x() * 9 + 50, v.y() * 9 + 50);
        if ((cell.id & 7) == 0)
            col += QVector3D(1, 1, 1) * float(qMax(0.0, 1 - cell.nearest / 0.09) * 0.9);
        // Glass: darker rim, then the bright light-blue room reflected at grazing angles.
        const double fr = Shading::fresnel(nn, 2.5);
        col *= float(1.0 - 0.45 * fr);
        col = mixed(col, Shading::rgb(190, 210, 255), 0.55 * Shading::fresnel(nn, 6));
        col += QVector3D(1, 1, 1) * float(0.95 * Shading::highlight(nn, 140) + 0.12 * Shading::highlight(nn, 12));
        return Shading::toRgb(col);
    });

    // Window reflection on the glass.
    p.save();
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

const QList<CrystalArt::Picture> &CrystalArt::pictures()
{
    static const QList<Picture> list = {
        {"01 red jasper", 120, 120, redJasper},
        {"02 green aventurine", 119, 120, greenAventurine},
        {"03 sodalite", 119, 120, sodalite},
        {"04 hematite", 120, 116, hematite},
        {"05 moonstone", 120, 113, moonstone},
        {"06 tiger eye", 120, 109, tigerEye},
        {"07 rose quartz", 102, 120, roseQuartz},
        {"08 carnelian", 120, 120, carnelian},
        {"09 jade", 120, 120, jade},
        {"10 amethyst", 120, 120, amethyst},
        {"11 bloodstone", 120, 120, bloodstone},
        {"12 emerald", 120, 120, emerald},
        {"13 ruby", 120, 103, ruby},
        {"14 sapphire", 120, 90, sapphire},
        {"15 diamond", 120, 117, diamond},
        {"16 pearl", 120, 120, pearl},
        {"17 coral", 120, 100, coral},
        {"18 turquoise", 120, 115, turquoise},
        {"19 peridot", 119, 120, peridot},
        {"21 topaz", 120, 116, topaz},
        {"22 garnet", 120, 120, garnet},
        {"23 azurite", 120, 120, azurite},
        {"24 cat's eye", 120, 120, catsEye},
        {"26 malachite", 120, 91, malachite},
        {"27 quartz", 101, 120, quartz},
        {"28 selenite", 120, 104, selenite},
        {"29 lapiz lazuli", 120, 84, lapisLazuli},
        {"30 celestite", 120, 120, celestite},
        {"31 citrine", 120, 117, citrine},
        {"32 chrysocolla", 120, 120, chrysocolla},
        {"33 aquamarine", 115, 115, aquamarine},
        {"main", 121, 131, crystalBall},
    };
    return list;
}

QString CrystalArt::baseName(const char *key)
{
    QString name = QString::fromUtf8(key).toLower();
    name.remove(QLatin1Char('\''));
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

QImage CrystalArt::render(const Picture &picture, qreal scale)
{
    Canvas canvas(picture.width, picture.height, scale);
    picture.paint(canvas);
    return canvas.finish();
}
