// Cut gems and crystal clusters: flat-faced solids drawn by GemRenderer.
// Both families share one row shape; a cluster adds natural crystals, and
// for the amethyst the rock they grow from, behind any cut stones.

#include "crystalart.h"
#include "gemrenderer.h"
#include "polishedstone.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

using namespace Shading;

namespace {

// The girdle outline a brilliant is cut over; Step is the emerald cut.
enum class Girdle { Oval, Cushion, Pear, Step };

// One cut stone. `width` is the girdle's width as a share of its length.
struct Gem
{
    // Chooses the outline that mesh() builds the stone over; Step takes the step-cut mesh instead
    // of a brilliant.
    Girdle girdle;
    // For Oval and Cushion this scales the outline's y. For Step it is the half-width against a
    // half-length of 1. The Pear outline has fixed proportions and does not read it.
    qreal width;
    // Applied in mesh() as a rotation about model z; 0 skips that transform.
    qreal turn; // degrees about the upright axis
    // Centre, pixels per model unit and elevation: {{60, 60}, 46, 58} puts the stone at (60, 60),
    // 46 pixels per unit, seen from 58 degrees.
    GemRenderer::View view;
    GemRenderer::Look look;
    // paint() sets its alpha to 110 whatever the table gives.
    QColor caustic; // the stone's colour thrown onto the ground
    // Scales only z in mesh(): 1.7 on the diamond row makes crown and pavilion 70 % taller while
    // the girdle outline keeps its size.
    qreal depth = 1; // stretches crown and pavilion
};

// One natural crystal of a cluster, a hexagonal prism standing on `base`.
struct Crystal
{
    // Where the prism's z = 0 base ends up; mesh() moves the crystal here after leaning and
    // twisting it.
    QVector3D base;
    // Passed straight to FacetMesh::prism; a tip of 0 gives a flat top cap instead of a point.
    qreal radius, length, tip;
    // Seeds the prism's noise, which sets its starting turn and the jitter of its radii, top
    // heights and apex.
    quint32 seed;
    // Degrees: leanRight rotates about y, leanBack about x with its sign flipped, twist about z;
    // on the vertices the twist acts first, then the back lean, then the right lean.
    qreal leanRight, leanBack, twist;
    // Replaces the shared Look's seed, so the crystals of one cluster share colours but differ in
    // facet pattern.
    quint32 look; // seed of its facets' brightness
};

// One picture row. Cut-gem rows fill only gems and sparkles; cluster rows also set view, look and
// crystals, and optionally contact and rock. The defaults leave unused parts empty, zero or null,
// so paint() draws nothing for them.
struct Faceted
{
    // Passed unchanged into CrystalArt::Picture by pictures().
    int number, width, height;
    QList<Gem> gems = {};
    QList<Canvas::Sparkle> sparkles = {};
    // Clusters only: crystal sizes are in logical pixels, so view.scale is 1.
    GemRenderer::View view = {};
    GemRenderer::Look look = {};
    QList<Crystal> crystals = {};
    struct
    {
        QPointF centre;
        // The shadow is drawn only when strength is above 0; the rows that set it use flat radii
        // such as 34 by 7 under the crystals.
        qreal rx = 0, ry = 0, strength = 0;
    } contact = {}; // the cluster's shadow
    // Called twice by paint(): with lipOnly false before the crystals, and with true after them,
    // so the rock's front edge covers the crystals' feet.
    void (*rock)(Canvas &canvas, bool lipOnly) = nullptr;
};

// Ellipse with unit half-length along x and `width` along y; width 1 gives a circle.
QPointF ovalOutline(qreal theta, qreal width)
{
    return QPointF(std::cos(theta), std::sin(theta) * width);
}

QPointF cushionOutline(qreal theta, qreal width)
{
    // Superellipse: a rounded square, as a cushion cut's girdle.
    const qreal c = std::cos(theta);
    const qreal s = std::sin(theta);
    // Raising |cos| and |sin| to 2/3 pushes the diagonals out: at 45 degrees each reaches 0.794
    // instead of 0.707. copysign keeps the point in its quadrant.
    const qreal e = 2.0 / 3.0;
    return QPointF(std::copysign(std::pow(std::abs(c), e), c), std::copysign(std::pow(std::abs(s), e), s) * width);
}

QPointF pearOutline(qreal theta)
{
    // Round at the +y end (far), pointed towards -y: a pear / drop girdle.
    const qreal c = std::cos(theta);
    const qreal s = std::sin(theta);
    // Narrows x only on the -y half: at sin = -0.5 the factor is 1 - 0.45 * 0.5 * 0.7 = 0.8425,
    // while for sin >= 0 it stays 1.
    const qreal narrow = 1.0 - 0.45 * qMax(0.0, -s) * (1.0 - std::abs(s) * 0.6);
    // The -y end reaches 1.15 and the +y end only 0.85, so the point lies farther from the centre
    // than the round end; x peaks at 0.78.
    return QPointF(c * 0.78 * narrow, s * (s < 0 ? 1.15 : 0.85));
}

// Builds the stone in model units about the origin with the girdle top at z = 0, then turns and
// stretches it; pixel scale comes later from the View.
FacetMesh mesh(const Gem &gem)
{
    const qreal w = gem.width;
    // The lambdas capture the width by value, because brilliant() takes an outline of the angle
    // alone.
    FacetMesh m = gem.girdle == Girdle::Step ? FacetMesh::stepCut(w, 0.2)
        : gem.girdle == Girdle::Pear         ? FacetMesh::brilliant(pearOutline)
        : gem.girdle == Girdle::Cushion      ? FacetMesh::brilliant([w](qreal t) { return cushionOutline(t, w); })
                                             : FacetMesh::brilliant([w](qreal t) { return ovalOutline(t, w); });
    QMatrix4x4 shape;
    // Each transform is skipped at its neutral value; a rotation about z and a scale of z commute,
    // so their order does not change the result.
    if (gem.turn != 0) {
        shape.rotate(float(gem.turn), 0, 0, 1);
        m.transform(shape);
    }
    if (gem.depth != 1) {
        // Resetting first keeps the scale from being combined with the rotation already in the
        // matrix, which would turn the mesh a second time.
        shape.setToIdentity();
        shape.scale(1.0f, 1.0f, float(gem.depth));
        m.transform(shape);
    }
    return m;
}

// A cut stone with its shadow and a faint coloured caustic on the ground.
void paint(Canvas &canvas, const Gem &gem)
{
    const FacetMesh m = mesh(gem);
    const GemRenderer renderer(gem.view);
    // Screen bounding box of every projected vertex; it places the shadow and caustic under the
    // stone.
    QRectF box;
    for (const QVector3D &v : m.vertices)
        box |= QRectF(renderer.project(v), QSizeF(0.01, 0.01));
    // Shadow, then caustic, then the stone, so the see-through stone shows both on the ground
    // beneath it.
    canvas.shadowUnder(box, {{0.08}, {0.05}, {0.55}, {0.18}, 0.28});
    QColor caustic = gem.caustic;
    caustic.setAlpha(110);
    // The caustic sits 22 % of the box width right of centre and just above the box bottom, 0.32
    // by 0.1 of the box in size.
    canvas.glow(QPointF(box.center().x() + box.width() * 0.22, box.bottom() - box.height() * 0.02),
                box.width() * 0.32, box.height() * 0.1, caustic);
    renderer.draw(canvas.painter(), m, gem.look);
}

// Places one natural crystal in the cluster's model space; with the cluster view's scale of 1, its
// units are logical pixels.
FacetMesh mesh(const Crystal &c)
{
    FacetMesh m = FacetMesh::prism(6, c.radius, c.length, c.tip, c.seed);
    QMatrix4x4 t;
    // Each QMatrix4x4 call multiplies on the right, so the vertices are twisted, then leaned back,
    // then leaned right, and moved to base last.
    t.translate(c.base);
    t.rotate(float(c.leanRight), 0, 1, 0);
    t.rotate(float(-c.leanBack), 1, 0, 0);
    t.rotate(float(c.twist), 0, 0, 1);
    m.transform(t);
    return m;
}

// Draws one whole picture back to front: background, rock body, contact shadow, crystals far to
// near, rock lip, cut gems, sparkles.
void paint(Canvas &canvas, const Faceted &picture)
{
    canvas.background();
    if (picture.rock)
        picture.rock(canvas, false);
    if (picture.contact.strength > 0)
        canvas.shadow(picture.contact.centre, picture.contact.rx, picture.contact.ry, picture.contact.strength);
    // Far crystals first, so nearer ones overlap them.
    const GemRenderer renderer(picture.view);
    // The meshes are built once here so the sort can compare their centres.
    QList<std::pair<FacetMesh, GemRenderer::Look>> crystals;
    for (const Crystal &c : picture.crystals) {
        GemRenderer::Look look = picture.look;
        look.seed = c.look;
        crystals.append({mesh(c), look});
    }
    // depth() grows towards the camera, so ascending order draws the farthest crystal first;
    // stable_sort keeps table order among equal depths.
    std::stable_sort(crystals.begin(), crystals.end(), [&](const auto &a, const auto &b) {
        return renderer.depth(a.first.centre()) < renderer.depth(b.first.centre());
    });
    for (const auto &[m, look] : crystals)
        renderer.draw(canvas.painter(), m, look);
    // The second call redraws only the rock's front so that it overlaps the crystal bases.
    if (picture.rock)
        picture.rock(canvas, true);
    // Cut gems come after the crystals and the rock, so in cluster rows they lie on top of both.
    for (const Gem &gem : picture.gems)
        paint(canvas, gem);
    canvas.sparkles(picture.sparkles);
}

// The noise cell at 0.45 of the point's coordinates picks a shade from dark to light purple by the
// low byte of its id, pulled to the dark end as cell.nearest rises, and then the sample lights it.
QVector3D amethystRock(const Noise &n, const QPointF &q, const Sample &s)
{
    const Noise::Cell cell = n.cell(q.x() * 0.45, q.y() * 0.45);
    return s.lit(mixed(rgb(40, 26, 56), rgb(150, 110, 190), ((cell.id & 0xff) / 255.0) * (1 - cell.nearest)));
}

// The druse the amethyst points grow from; its front lip is drawn again over
// the crystals' feet.
void amethystDruse(Canvas &canvas, bool lipOnly)
{
    Pebble rock(QPointF(60, 96), 50, 16, 0, 101, 0.08);
    rock.setProfile(0.5, 2.0);
    const Finish finish{.gloss = 0.3, .power = 30, .sky = 0.05};
    // One shader serves both passes, so the redrawn lip matches the rock painted behind the
    // crystals.
    const Canvas::Shader shader = polishedShader(rock, Noise(1010), finish, amethystRock);
    // First pass: the rock's shadow and full body, before any crystal.
    if (!lipOnly) {
        canvas.shadowUnder(rock.outline().boundingRect(), pebbleShadow(0.35));
        canvas.shade(rock.outline(), shader);
        return;
    }
    // Second pass: a band from a wavy line near y = 97 down to y = 120, intersected with the rock
    // outline so that only its front edge is painted again.
    QPainterPath front;
    front.moveTo(0, 97);
    for (int x = 0; x <= 120; x += 6)
        front.lineTo(x, 97 + 2.5 * std::sin(x * 0.5));
    front.lineTo(120, 120);
    front.lineTo(0, 120);
    front.closeSubpath();
    canvas.shade(rock.outline().intersected(front), shader);
}

// Caustic colour shared by every stone on the garnet row.
const QColor GarnetRed(220, 30, 60);

// Every garnet gets the same body; only the seed changes, giving each its own facet pattern.
GemRenderer::Look garnet(quint32 seed)
{
    return {.body = QColor(158, 10, 32), .deep = QColor(36, 0, 8), .contrast = 1.25, .whiteness = 0.45,
            .brightness = -0.1, .seed = seed};
}

// Gem entries list girdle, width, turn, view, look, caustic and an optional depth, in the struct's
// order; each row's number, width and height go unchanged into the picture list.
const Faceted CutGems[] = {
    {.number = 12, .width = 120, .height = 120,
     .gems = {{Girdle::Step, 0.7, -14, {{60, 60}, 46, 58}, {.body = QColor(24, 168, 86), .deep = QColor(0, 52, 26),
               .tableAlpha = 0.45, .contrast = 1.1, .whiteness = 0.6, .seed = 12}, QColor(60, 220, 120)}},
     .sparkles = {{{33, 44}, 7}, {{82, 72}, 4.5}}},
    {.number = 13, .width = 120, .height = 103,
     .gems = {{Girdle::Cushion, 0.86, 12, {{60, 51}, 44, 55}, {.body = QColor(206, 10, 44), .deep = QColor(52, 0, 10),
               .contrast = 1.25, .whiteness = 0.42, .brightness = -0.12, .seed = 13}, QColor(255, 30, 70)}},
     .sparkles = {{{42, 38}, 6}, {{78, 60}, 3.5}}},
    {.number = 14, .width = 120, .height = 90,
     .gems = {{Girdle::Oval, 0.72, -8, {{50, 44}, 38, 58}, {.body = QColor(34, 76, 206), .deep = QColor(4, 12, 74),
               .contrast = 1.15, .whiteness = 0.55, .seed = 14}, QColor(60, 110, 255)},
              {Girdle::Oval, 1.0, 0, {{99, 64}, 15, 58}, {.body = QColor(246, 198, 36), .deep = QColor(150, 84, 0),
               .whiteness = 0.6, .seed = 15}, QColor(255, 210, 60)}},
     .sparkles = {{{34, 34}, 6}, {{94, 58}, 3.5}}},
    // Crown and pavilion deeper than a real cut, the way a diamond is
    // pictured on a ring box, so its outline reads at a glance.
    {.number = 15, .width = 120, .height = 117,
     .gems = {{Girdle::Oval, 1.0, 0, {{60, 50}, 48, 16}, {.body = QColor(226, 232, 242), .deep = QColor(34, 42, 60),
               .frontAlpha = 0.82, .tableAlpha = 0.7, .contrast = 1.6, .edgeAlpha = 0.6, .whiteness = 0.95,
               .fire = true, .seed = 15}, QColor(190, 210, 255), 1.7}},
     .sparkles = {{{36, 40}, 9}, {{80, 38}, 5}, {{60, 70}, 4}}},
    {.number = 19, .width = 119, .height = 120,
     .gems = {{Girdle::Cushion, 0.9, 20, {{56, 54}, 42, 58}, {.body = QColor(150, 204, 34), .deep = QColor(50, 82, 0),
               .contrast = 1.15, .whiteness = 0.6, .seed = 19}, QColor(170, 240, 60)}},
     .sparkles = {{{38, 40}, 6}, {{76, 66}, 4}}},
    {.number = 20, .width = 120, .height = 116,
     .gems = {{Girdle::Pear, 1.0, 25, {{48, 50}, 40, 60}, {.body = QColor(214, 120, 24), .deep = QColor(96, 34, 0),
               .contrast = 1.2, .whiteness = 0.45, .brightness = -0.1, .seed = 21}, QColor(255, 160, 40)},
              {Girdle::Oval, 0.8, -20, {{94, 82}, 17, 58}, {.body = QColor(120, 186, 236), .deep = QColor(20, 66, 132),
               .whiteness = 0.6, .brightness = -0.05, .seed = 22}, QColor(120, 190, 255)}},
     .sparkles = {{{34, 40}, 6}}},
    // A handful of cut garnets of different shapes, as a dealer shows them.
    {.number = 21, .width = 120, .height = 120,
     .gems = {{Girdle::Oval, 0.72, 30, {{88, 34}, 20, 58}, garnet(23), GarnetRed},
              {Girdle::Oval, 1.0, 0, {{54, 66}, 36, 58}, garnet(24), GarnetRed},
              {Girdle::Cushion, 1.0, 15, {{97, 92}, 14, 58}, garnet(25), GarnetRed}},
     .sparkles = {{{40, 54}, 6}, {{82, 28}, 3.5}}},
};

// Crystal entries list base, radius, length, tip, seed, leanRight, leanBack, twist and look seed,
// all in logical pixels since view scale is 1. The first amethyst point stands 28 pixels plus a
// 16-pixel tip. The last row's tip of 0 gives a flat-ended crystal.
const Faceted Clusters[] = {
    {.number = 10, .width = 120, .height = 120, .sparkles = {{{57, 22}, 5}, {{40, 40}, 3.5}},
     .view = {{60, 98}, 1.0, 14},
     .look = {.body = QColor(84, 30, 128), .deep = QColor(34, 8, 56), .tip = QColor(204, 156, 240), .frontAlpha = 0.88,
              .contrast = 0.8, .edgeAlpha = 0.5, .whiteness = 0.55},
     .crystals = {{{-28, 6, -4}, 8, 28, 16, 40, -34, 6, 0, 41}, {{-14, 10, -4}, 10, 44, 20, 41, -14, 8, 0, 42},
                  {{2, 14, -4}, 11, 52, 22, 42, 4, 10, 0, 43}, {{18, 8, -4}, 9, 40, 18, 43, 20, 6, 0, 44},
                  {{32, 4, -4}, 8, 26, 15, 44, 36, 4, 0, 45}, {{-6, -2, -4}, 7, 26, 14, 45, -8, -8, 0, 46},
                  {{12, -4, -4}, 7, 22, 13, 46, 14, -10, 0, 47}, {{-22, -4, -4}, 6, 18, 11, 47, -28, -12, 0, 48},
                  {{26, -6, -4}, 6, 16, 10, 48, 30, -12, 0, 49}},
     .rock = amethystDruse},
    {.number = 25, .width = 101, .height = 120, .sparkles = {{{44, 26}, 6}, {{40, 64}, 3.5}},
     .view = {{50, 104}, 1.0, 16},
     .look = {.body = QColor(236, 234, 232), .deep = QColor(112, 100, 92), .tip = QColor(196, 180, 160),
              .frontAlpha = 0.62, .contrast = 0.9, .edgeAlpha = 0.8, .whiteness = 0.9},
     .crystals = {{{-2, 4, 0}, 19, 52, 32, 271, 8, 4, 0, 270}, {{24, 12, 0}, 9, 22, 17, 273, 32, 10, 0, 272},
                  {{-26, 10, 0}, 8, 18, 14, 274, -30, 8, 0, 272}},
     .contact = {{54, 106}, 34, 7, 0.32}},
    {.number = 29, .width = 120, .height = 117,
     .gems = {{Girdle::Oval, 0.8, 30, {{92, 88}, 18, 58}, {.body = QColor(240, 160, 30), .deep = QColor(140, 60, 0),
               .whiteness = 0.65, .seed = 312}, QColor(255, 190, 60)}},
     .sparkles = {{{34, 26}, 5}, {{86, 82}, 3.5}}, .view = {{52, 104}, 1.0, 16},
     .look = {.body = QColor(226, 120, 22), .deep = QColor(130, 54, 0), .tip = QColor(252, 214, 96),
              .frontAlpha = 0.78, .contrast = 0.8, .edgeAlpha = 0.5, .whiteness = 0.7},
     .crystals = {{{0, 0, 0}, 18, 46, 34, 311, -12, 4, 0, 310}}, .contact = {{56, 104}, 32, 7, 0.3}},
    {.number = 31, .width = 115, .height = 115,
     .gems = {{Girdle::Oval, 0.75, -25, {{90, 88}, 18, 58}, {.body = QColor(130, 204, 226), .deep = QColor(30, 96, 130),
               .whiteness = 0.75, .seed = 332}, QColor(120, 210, 240)}},
     .sparkles = {{{66, 42}, 5}, {{84, 82}, 3.5}}, .view = {{46, 100}, 1.0, 22},
     .look = {.body = QColor(112, 186, 208), .deep = QColor(36, 100, 128), .tip = QColor(186, 234, 244),
              .frontAlpha = 0.7, .contrast = 0.8, .edgeAlpha = 0.5, .whiteness = 0.75},
     .crystals = {{{0, 0, 0}, 15, 72, 0, 331, 20, -22, 10, 330}}, .contact = {{52, 100}, 28, 6, 0.28}},
};

// Each callback holds a reference to its row, which lives in a namespace-scope array for the whole
// run, so painting can happen after this returns.
template<size_t N>
QList<CrystalArt::Picture> pictures(const Faceted (&table)[N])
{
    QList<CrystalArt::Picture> list;
    for (const Faceted &picture : table)
        list.append({picture.number, picture.width, picture.height, [&picture](Canvas &c) { paint(c, picture); }});
    return list;
}

} // namespace

QList<CrystalArt::Picture> CrystalArt::cutGems()
{
    return pictures(CutGems);
}

QList<CrystalArt::Picture> CrystalArt::crystalClusters()
{
    return pictures(Clusters);
}
