/*
 * Builds flat-faced solids as a vertex list plus faces that index into it, each face tagged with a
 * group: brilliant and step cuts for gems, and jittered prisms for crystals. Every builder works
 * in model units with z up. Each one records a growth axis from its lowest point to its highest.
 * transform() moves the vertices and that axis together. centre() gives the vertex average that
 * the renderer uses to orient face normals and that the picture code uses to order crystals.
 */
#include "facetmesh.h"

#include "noise.h"

#include <cmath>

static constexpr qreal Pi = 3.14159265358979323846;

FacetMesh FacetMesh::brilliant(const std::function<QPointF(qreal)> &outline)
{
    // Proportions close to an ideal round brilliant: table 56 %, crown
    // height 16 %, pavilion depth 43 % of the girdle radius.
    const qreal table = 0.56;
    const qreal star = 0.80;
    const qreal crown = 0.16;
    const qreal girdle = 0.035;
    const qreal pavilion = 0.43;
    const qreal lower = 0.50;

    FacetMesh m;
    auto add = [&m](const QPointF &xy, qreal z) {
        m.vertices.append(QVector3D(float(xy.x()), float(xy.y()), float(z)));
        return int(m.vertices.size() - 1);
    };
    // Crown slope from table to girdle: r = table gives the full crown height 0.16 and r = 1 gives
    // 0, so the star ring at 0.8 sits at 0.16 * 0.2 / 0.44 = 0.073.
    auto crownZ = [&](qreal r) { return crown * (1.0 - r) / (1.0 - table); };

    // Eight table corners, eight star points, eight lower points, sixteen girdle points at top and
    // at bottom, plus the culet: 57 vertices in all.
    int t[8], s[8], g[16], b[16], l[8];
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * Pi / 4;
        // Star and lower points sit half a step (pi/8) between table corners; scaling the outline
        // point keeps every ring the same shape as the girdle.
        t[k] = add(outline(a) * table, crown);
        s[k] = add(outline(a + Pi / 8) * star, crownZ(star));
        // Lower points sit halfway down the pavilion: -0.035 - 0.43 * 0.5 = -0.25.
        l[k] = add(outline(a + Pi / 8) * lower, -girdle - pavilion * (1.0 - lower));
    }
    // The girdle has twice as many points as the table, so each star point has two upper-girdle
    // triangles below it.
    for (int j = 0; j < 16; ++j) {
        const QPointF p = outline(j * Pi / 8);
        g[j] = add(p, 0.0);
        b[j] = add(p, -girdle);
    }
    const int culet = add(QPointF(0, 0), -girdle - pavilion);

    // One table, seven faces per table corner and sixteen girdle quads give 73 faces.
    m.faces.append({{t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}, Table});
    for (int k = 0; k < 8; ++k) {
        const int k1 = (k + 1) % 8;
        const int k7 = (k + 7) % 8;
        m.faces.append({{t[k], t[k1], s[k]}, Crown});
        // Kite from a table corner down to the girdle point beneath it, between the two
        // neighbouring star points.
        m.faces.append({{t[k], s[k7], g[2 * k], s[k]}, Crown});
        m.faces.append({{s[k], g[2 * k], g[2 * k + 1]}, Crown});
        m.faces.append({{s[k], g[2 * k + 1], g[(2 * k + 2) % 16]}, Crown});
        // Main pavilion facet from the culet through the two lower points that flank bottom girdle
        // point 2k.
        m.faces.append({{culet, l[k7], b[2 * k], l[k]}, Pavilion});
        m.faces.append({{l[k], b[2 * k], b[2 * k + 1]}, Pavilion});
        m.faces.append({{l[k], b[2 * k + 1], b[(2 * k + 2) % 16]}, Pavilion});
    }
    for (int j = 0; j < 16; ++j) {
        const int j1 = (j + 1) % 16;
        // Each girdle quad joins two top girdle points to the two points 0.035 below them.
        m.faces.append({{g[j], g[j1], b[j1], b[j]}, Girdle});
    }
    // Axis from culet to table, the stone's lowest and highest points.
    m.axisStart = QVector3D(0, 0, float(-girdle - pavilion));
    m.axisEnd = QVector3D(0, 0, float(crown));
    return m;
}

FacetMesh FacetMesh::stepCut(qreal width, qreal corner)
{
    FacetMesh m;
    // Rings from the table down to the keel: (inset, z).
    const qreal rings[][2] = {
        {0.30, 0.17}, {0.20, 0.13}, {0.10, 0.07}, {0.0, 0.0},          // crown
        {0.0, -0.035}, {0.14, -0.16}, {0.28, -0.28}, {0.42, -0.38}, // pavilion
        {0.56, -0.45},
    };
    const int ringCount = int(sizeof(rings) / sizeof(rings[0]));
    QList<QList<int>> ring;
    for (int r = 0; r < ringCount; ++r) {
        const qreal inset = rings[r][0];
        const qreal hl = 1.0 - inset;
        // Each ring is inset equally on length and width, with hw kept at least 0.05: for width
        // 0.7 the keel ring (inset 0.56) is 0.14 wide, and below width 0.61 it stops shrinking.
        const qreal hw = qMax(0.05, width - inset);
        // The corner bevel shrinks with the ring: for width 0.7 the table ring has c = 0.2 * 0.4 /
        // 0.7 = 0.114.
        const qreal c = corner * (hw / width);
        // Eight points in order round the ring, two per bevelled corner, so neighbouring rings
        // join index to index.
        const QPointF pts[8] = {
            {hl - c, -hw}, {hl, -hw + c}, {hl, hw - c}, {hl - c, hw},
            {-hl + c, hw}, {-hl, hw - c}, {-hl, -hw + c}, {-hl + c, -hw},
        };
        QList<int> ids;
        for (const QPointF &p : pts) {
            m.vertices.append(QVector3D(float(p.x()), float(p.y()), float(rings[r][1])));
            ids.append(int(m.vertices.size() - 1));
        }
        ring.append(ids);
    }
    m.faces.append({ring.first(), Table});
    for (int r = 0; r + 1 < ringCount; ++r) {
        // Bands between the first four rings are crown, the upright band below them is the girdle,
        // and the rest are pavilion.
        const Group group = r < 3 ? Crown : (r == 3 ? Girdle : Pavilion);
        for (int i = 0; i < 8; ++i) {
            const int i1 = (i + 1) % 8;
            m.faces.append({{ring[r][i], ring[r][i1], ring[r + 1][i1], ring[r + 1][i]}, group});
        }
    }
    // The keel ring is listed in reverse, the opposite winding from the table.
    QList<int> keel = ring.last();
    std::reverse(keel.begin(), keel.end());
    m.faces.append({keel, Pavilion});
    // Axis from keel depth to table height, the first and last ring z values.
    m.axisStart = QVector3D(0, 0, -0.45f);
    m.axisEnd = QVector3D(0, 0, 0.17f);
    return m;
}

FacetMesh FacetMesh::prism(int sides, qreal radius, qreal length, qreal tip, quint32 seed,
                           qreal jitter)
{
    const Noise noise(seed);
    FacetMesh m;
    QList<int> base, top;
    // A random starting angle, so crystals with different seeds do not line up their faces.
    const qreal turn = noise.hash(0, 9) * Pi;
    for (int i = 0; i < sides; ++i) {
        const qreal a = turn + i * 2 * Pi / sides;
        // A hash of 0.5 leaves the radius as given; a hash of 1 widens it by jitter/2, 7.5 % at
        // the default.
        const qreal r = radius * (1.0 + jitter * (noise.hash(i, 0) - 0.5));
        const QPointF xy(std::cos(a) * r, std::sin(a) * r);
        m.vertices.append(QVector3D(float(xy.x()), float(xy.y()), 0.0f));
        base.append(int(m.vertices.size() - 1));
        // Unequal termination faces: each edge of the top ring ends at its own
        // height, so the point is not a perfect pyramid.
        const qreal z = length + (tip > 0 ? tip * jitter * 0.8 * (noise.hash(i, 1) - 0.5) : 0.0);
        m.vertices.append(QVector3D(float(xy.x()), float(xy.y()), float(z)));
        top.append(int(m.vertices.size() - 1));
    }
    for (int i = 0; i < sides; ++i) {
        const int i1 = (i + 1) % sides;
        m.faces.append({{base[i], base[i1], top[i1], top[i]}, Side});
    }
    // Reversed so the bottom cap is wound opposite to the top ring.
    QList<int> bottom = base;
    std::reverse(bottom.begin(), bottom.end());
    m.faces.append({bottom, Cap});
    if (tip > 0) {
        // The apex is shifted off the axis by radius * jitter * (hash - 0.5) in x and in y, giving
        // a lopsided point.
        const QPointF offset(radius * jitter * (noise.hash(5, 5) - 0.5), radius * jitter * (noise.hash(6, 6) - 0.5));
        m.vertices.append(QVector3D(float(offset.x()), float(offset.y()), float(length + tip)));
        const int apex = int(m.vertices.size() - 1);
        for (int i = 0; i < sides; ++i)
            m.faces.append({{top[i], top[(i + 1) % sides], apex}, Tip});
    } else {
        m.faces.append({top, Cap});
    }
    m.axisStart = QVector3D(0, 0, 0);
    m.axisEnd = QVector3D(0, 0, float(length + tip));
    return m;
}

void FacetMesh::transform(const QMatrix4x4 &matrix)
{
    // The axis is mapped with the vertices, so colour zoning follows the mesh's new pose.
    for (QVector3D &v : vertices)
        v = matrix.map(v);
    axisStart = matrix.map(axisStart);
    axisEnd = matrix.map(axisEnd);
}

QVector3D FacetMesh::centre() const
{
    QVector3D sum;
    for (const QVector3D &v : vertices)
        sum += v;
    // This is the average of the vertices, not a volume centroid; an empty mesh returns the zero
    // vector instead of dividing by 0.
    return vertices.isEmpty() ? sum : sum / float(vertices.size());
}
