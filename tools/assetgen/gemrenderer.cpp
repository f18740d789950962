/*
 * Projects FacetMesh solids with a parallel camera tilted by the view's elevation and paints each
 * face as a filled polygon. The constructor caches the sine and cosine of the elevation, which
 * project(), depth(), toCamera() and lightDirection() all reuse. draw() finds an outward normal
 * per face and sorts back faces first, then far to near. It gives each face a brightness from
 * light, a specular term and per-face noise, and tone() maps that brightness between the deep,
 * body and white colours. Faces get a gradient fill: along the growth axis when a tip colour is
 * set, and across each facet otherwise.
 */
#include "gemrenderer.h"

#include "noise.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

GemRenderer::GemRenderer(const View &view)
    : m_view(view)
    , m_sin(std::sin(qDegreesToRadians(view.elevation)))
    , m_cos(std::cos(qDegreesToRadians(view.elevation)))
{
}

QPointF GemRenderer::project(const QVector3D &v) const
{
    // Screen x is model x; screen y mixes y and z by the elevation: at 90 degrees only y shows, at
    // 0 only z.
    return QPointF(m_view.centre.x() + m_view.scale * v.x(),
                   m_view.centre.y() - m_view.scale * (v.y() * m_sin + v.z() * m_cos));
}

qreal GemRenderer::depth(const QVector3D &v) const
{
    // This is the dot product with toCamera(): larger values are nearer the camera, so sorting
    // ascending puts far things first.
    return -v.y() * m_cos + v.z() * m_sin;
}

QVector3D GemRenderer::toCamera() const
{
    return QVector3D(0.0f, float(-m_cos), float(m_sin));
}

QVector3D GemRenderer::lightDirection() const
{
    // Upper left of the picture and towards the viewer, in model space.
    const QVector3D right(1, 0, 0);
    const QVector3D up(0.0f, float(m_sin), float(m_cos));
    // The light comes from the left, up the screen and towards the viewer, weighted -0.55, 0.7 and
    // 0.55, then normalised.
    return (right * -0.55f + up * 0.7f + toCamera() * 0.55f).normalized();
}

static QColor toColor(const QVector3D &c, qreal alpha)
{
    // Rounds each channel to 0..255 and clamps it, so tone values past white or below black do not
    // wrap.
    auto ch = [](float v) { return qBound(0, int(std::lround(v * 255.0f)), 255); };
    return QColor(ch(c.x()), ch(c.y()), ch(c.z()), qBound(0, int(std::lround(alpha * 255)), 255));
}

static QVector3D toVector(const QColor &c)
{
    return QVector3D(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

void GemRenderer::draw(QPainter &painter, const FacetMesh &mesh, const Look &look) const
{
    const Noise noise(look.seed);
    const QVector3D centre = mesh.centre();
    const QVector3D camera = toCamera();
    const QVector3D light = lightDirection();
    // Half vector between light and camera, for the specular highlight.
    const QVector3D half = (light + camera).normalized();
    const QVector3D body = toVector(look.body);
    const QVector3D deep = toVector(look.deep);
    const QVector3D tipColour = look.tip.isValid() ? toVector(look.tip) : body;

    auto tone = [&](const QVector3D &base, qreal b) {
        // Dark facets sink to the deep colour, bright ones bleach towards
        // white: this spread is what reads as "cut gem" at a glance.
        const QVector3D bright = base + (QVector3D(1, 1, 1) - base) * float(look.whiteness);
        // Three ramps: b from 0 to 0.5 runs deep to base, 0.5 to 1 base to bright, 1 to 1.5 bright
        // to white; b = 0.75 lands halfway between base and bright.
        if (b < 0.5)
            return deep + (base - deep) * float(qMax<qreal>(0.0, b) * 2);
        if (b < 1.0)
            return base + (bright - base) * float((b - 0.5) * 2);
        return bright + (QVector3D(1, 1, 1) - bright) * float(qMin<qreal>(1.0, (b - 1.0) * 2));
    };

    struct Item
    {
        int index;
        qreal depth;
        bool front;
        QVector3D normal;
    };
    QList<Item> items;
    for (int i = 0; i < mesh.faces.size(); ++i) {
        const auto &corners = mesh.faces[i].corners;
        QVector3D n, c;
        for (int k = 0; k < corners.size(); ++k) {
            const QVector3D &a = mesh.vertices[corners[k]];
            const QVector3D &b = mesh.vertices[corners[(k + 1) % corners.size()]];
            // Newell's method: summing these terms over the edges gives the normal of a planar
            // polygon whichever corner comes first.
            n += QVector3D((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                           (a.x() - b.x()) * (a.y() + b.y()));
            c += a;
        }
        c /= float(corners.size());
        n.normalize();
        // Winding differs between meshes, so the normal is turned to point away from the mesh
        // centre.
        if (QVector3D::dotProduct(n, c - centre) < 0)
            n = -n;
        // A face is front when its normal points at the camera; the 1e-4 margin keeps edge-on
        // faces with the back ones.
        items.append({i, depth(c), QVector3D::dotProduct(n, camera) > 1e-4f, n});
    }
    // Back faces paint first as the stone's inside, then front faces over them; within each set,
    // far to near.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.front != b.front)
            return !a.front;
        return a.depth < b.depth;
    });

    const QPointF axisA = project(mesh.axisStart);
    const QPointF axisB = project(mesh.axisEnd);
    // Zoning needs a tip colour and an axis that projects to more than half a pixel, since a
    // shorter gradient line would be degenerate.
    const bool zoned = look.tip.isValid() && QLineF(axisA, axisB).length() > 0.5;

    // The brush and pen set below are restored afterwards, so the caller's painter state is
    // unchanged.
    painter.save();
    for (const Item &item : items) {
        const FacetMesh::Face &face = mesh.faces[item.index];
        QPolygonF poly;
        for (int k : face.corners)
            poly << project(mesh.vertices[k]);

        const qreal random = noise.hash(item.index, 3);
        qreal b;
        qreal alpha;
        if (!item.front) {
            // Seen through the stone: internal reflections, mostly body colour
            // with some dark and some bright panes.
            b = 0.18 + look.brightness + 0.75 * random * look.contrast;
            alpha = 1.0;
        } else {
            const qreal lambert = qMax(0.0f, QVector3D::dotProduct(item.normal, light));
            const qreal shine = std::pow(qMax(0.0f, QVector3D::dotProduct(item.normal, half)), 24.0);
            // A base of 0.28, plus diffuse light, noise centred on zero and a sharp highlight
            // (power 24): lambert 1, random 0.5, no shine and brightness 0 give b = 0.73.
            b = 0.28 + look.brightness + 0.45 * lambert + 0.45 * (random - 0.5) * look.contrast + 0.7 * shine;
            alpha = face.group == FacetMesh::Table ? look.tableAlpha : look.frontAlpha;
            // Girdle bands are dimmed to 80 %.
            if (face.group == FacetMesh::Girdle)
                b *= 0.8;
        }

        QVector3D tint(1, 1, 1);
        // Only with fire: facets whose hash exceeds 0.8 get a pale rainbow tint at saturation 0.4.
        if (look.fire && noise.hash(item.index, 4) > 0.8) {
            // A rainbow flash: hue picked per facet.
            const QColor hue = QColor::fromHsvF(noise.hash(item.index, 5), 0.4, 1.0);
            tint = toVector(hue);
        }

        auto colourAt = [&](const QVector3D &base, qreal bright) {
            QVector3D c = tone(base, bright);
            return QVector3D(c.x() * tint.x(), c.y() * tint.y(), c.z() * tint.z());
        };

        QLinearGradient g;
        if (zoned) {
            g = QLinearGradient(axisA, axisB);
            // Body colour at the axis start and the tip colour at its end, shifted 0.08 darker and
            // 0.08 lighter.
            g.setColorAt(0.0, toColor(colourAt(body, b - 0.08), alpha));
            g.setColorAt(1.0, toColor(colourAt(tipColour, b + 0.08), alpha));
        } else {
            // Gloss across each facet, lighter on the side facing the light.
            const QRectF r = poly.boundingRect();
            g = QLinearGradient(r.topLeft(), r.bottomRight());
            g.setColorAt(0.0, toColor(colourAt(body, b + 0.14), alpha));
            g.setColorAt(1.0, toColor(colourAt(body, b - 0.12), alpha));
        }
        painter.setBrush(g);
        if (item.front && look.edgeAlpha > 0) {
            // Edges of front faces use b = 1.1, a fifth of the way from bright to white, at
            // edgeAlpha.
            QPen pen(toColor(tone(zoned ? tipColour : body, 1.1), look.edgeAlpha), 0.45);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawPolygon(poly);
    }
    painter.restore();
}
