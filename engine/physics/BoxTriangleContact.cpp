#include "engine/physics/BoxTriangleContact.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Up to 4 corners of a face, or 3 of a triangle, each cut by 4 planes at most gains 4 more.
constexpr int kMostPoints = 8;

struct Polygon {
    std::array<btVector3, kMostPoints> points;
    int count = 0;
};

// What lies on the side of the plane where normal·p <= offset.
Polygon Clip(const Polygon& in, const btVector3& normal, btScalar offset) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const btVector3& a = in.points[static_cast<std::size_t>(i)];
        const btVector3& b = in.points[static_cast<std::size_t>((i + 1) % in.count)];
        const btScalar da = normal.dot(a) - offset;
        const btScalar db = normal.dot(b) - offset;
        if (da <= 0 && out.count < kMostPoints) out.points[static_cast<std::size_t>(out.count++)] = a;
        if (((da < 0 && db > 0) || (da > 0 && db < 0)) && out.count < kMostPoints)
            out.points[static_cast<std::size_t>(out.count++)] = a + (b - a) * (da / (da - db));
    }
    return out;
}

btScalar BoxRadius(const btVector3& half, const btVector3& axis) {
    return half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) + half.z() * std::abs(axis.z());
}

// The gap between the box (at the origin) and the triangle along the line of `axis`, which is
// turned to point from the triangle towards the box.
btScalar Separation(const btVector3& half, const btVector3 (&v)[3], btVector3& axis) {
    const btScalar r = BoxRadius(half, axis);
    const btScalar p0 = axis.dot(v[0]);
    const btScalar p1 = axis.dot(v[1]);
    const btScalar p2 = axis.dot(v[2]);
    const btScalar beyond = -r - std::max({p0, p1, p2});  // the box on the axis's side
    const btScalar before = std::min({p0, p1, p2}) - r;   // the box on the other side
    if (beyond >= before) return beyond;
    axis = -axis;
    return before;
}

// The nearest points of segments pq and rs (both of some length).
void ClosestOnSegments(const btVector3& p, const btVector3& q, const btVector3& r, const btVector3& s,
                       btVector3& onFirst, btVector3& onSecond) {
    const btVector3 d1 = q - p;
    const btVector3 d2 = s - r;
    const btVector3 w = p - r;
    const btScalar a = d1.dot(d1);
    const btScalar e = d2.dot(d2);
    const btScalar f = d2.dot(w);
    const btScalar c = d1.dot(w);
    const btScalar b = d1.dot(d2);
    const btScalar denominator = a * e - b * b;
    btScalar t1 = denominator > btScalar(1e-12) * a * e
                      ? std::clamp((b * f - c * e) / denominator, btScalar(0), btScalar(1))
                      : 0;
    btScalar t2 = (b * t1 + f) / e;
    if (t2 < 0 || t2 > 1) {
        t2 = std::clamp(t2, btScalar(0), btScalar(1));
        t1 = std::clamp((b * t2 - c) / a, btScalar(0), btScalar(1));
    }
    onFirst = p + d1 * t1;
    onSecond = r + d2 * t2;
}

// The point of the triangle nearest to p: inside its outline, or on the nearest of its edges.
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3 (&v)[3], const btVector3& normal) {
    const btVector3 inPlane = p - normal * normal.dot(p - v[0]);
    bool inside = true;
    for (int i = 0; i < 3 && inside; ++i) {
        inside = (v[(i + 1) % 3] - v[i]).cross(inPlane - v[i]).dot(normal) >= 0;
    }
    if (inside) return inPlane;
    btVector3 nearest = v[0];
    for (int i = 0; i < 3; ++i) {
        const btVector3 edge = v[(i + 1) % 3] - v[i];
        const btScalar t = std::clamp((p - v[i]).dot(edge) / edge.length2(), btScalar(0), btScalar(1));
        const btVector3 onEdge = v[i] + edge * t;
        if ((onEdge - p).length2() < (nearest - p).length2()) nearest = onEdge;
    }
    return nearest;
}

btVector3 Corner(const btVector3& half, int index) {
    return {index & 1 ? half.x() : -half.x(), index & 2 ? half.y() : -half.y(),
            index & 4 ? half.z() : -half.z()};
}

// Apart, the nearest points of the two: a corner against the other shape, or an edge against
// an edge. False when they touch.
bool NearestPoints(const btVector3& half, const btVector3 (&v)[3], const btVector3& normal, btVector3& onBox,
                   btVector3& onTriangle) {
    btScalar nearest = std::numeric_limits<btScalar>::infinity();
    auto consider = [&](const btVector3& box, const btVector3& triangle) {
        const btScalar d = (box - triangle).length2();
        if (d < nearest) {
            nearest = d;
            onBox = box;
            onTriangle = triangle;
        }
    };
    for (int i = 0; i < 8; ++i) consider(Corner(half, i), ClosestOnTriangle(Corner(half, i), v, normal));
    for (const btVector3& p : v) {
        consider({std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
                  std::clamp(p.z(), -half.z(), half.z())},
                 p);
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            if (i & bit) continue;
            for (int j = 0; j < 3; ++j) {
                btVector3 box;
                btVector3 triangle;
                ClosestOnSegments(Corner(half, i), Corner(half, i | bit), v[j], v[(j + 1) % 3], box,
                                  triangle);
                consider(box, triangle);
            }
        }
    }
    return nearest > btScalar(1e-12);
}

// Overlapping across an edge pair: the box's edge along `boxAxis` that reaches furthest towards
// the triangle against the triangle's edge. When the axis lies along a face two edges reach as far,
// and the nearer to the triangle's edge is taken.
void EdgePoints(const btVector3& half, const btVector3 (&v)[3], const btVector3& axis, int boxAxis, int edge,
                btVector3& onBox, btVector3& onTriangle) {
    const int a = (boxAxis + 1) % 3;
    const int b = (boxAxis + 2) % 3;
    btVector3 along(0, 0, 0);
    along[boxAxis] = half[boxAxis];
    btVector3 middles[4];
    btScalar reaches[4];
    btScalar lowest = std::numeric_limits<btScalar>::infinity();
    for (int i = 0; i < 4; ++i) {
        middles[i].setZero();
        middles[i][a] = (i & 1) ? half[a] : -half[a];
        middles[i][b] = (i & 2) ? half[b] : -half[b];
        reaches[i] = axis.dot(middles[i]);
        lowest = std::min(lowest, reaches[i]);
    }
    const btScalar tie = btScalar(1e-4) * (half[a] + half[b]);
    btScalar nearest = std::numeric_limits<btScalar>::infinity();
    for (int i = 0; i < 4; ++i) {
        if (reaches[i] > lowest + tie) continue;
        btVector3 box;
        btVector3 triangle;
        ClosestOnSegments(middles[i] - along, middles[i] + along, v[edge], v[(edge + 1) % 3], box, triangle);
        if ((box - triangle).length2() < nearest) {
            nearest = (box - triangle).length2();
            onBox = box;
            onTriangle = triangle;
        }
    }
}

enum class Feature { triangleFace, boxFace, edges };

// A face is taken over an edge pair, and the triangle's face over the box's, unless the other is
// clearly further apart: near ties between them would make resting boxes flicker between axes.
constexpr btScalar kPreferFace = btScalar(1e-3);

}  // namespace

bool FindBoxTriangleContacts(const btVector3& half, const btTransform& box, const btVector3 (&triangle)[3],
                             btScalar reach, BoxTriangleContacts& out) {
    out.count = 0;
    const btVector3 v[3] = {box.invXform(triangle[0]), box.invXform(triangle[1]), box.invXform(triangle[2])};
    const btVector3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    btVector3 normal = edges[0].cross(edges[1]);
    const btScalar area2 = normal.length2();
    if (!(area2 > btScalar(1e-12) * edges[0].length2() * edges[1].length2())) return false;
    normal /= std::sqrt(area2);

    // Separating axes: the triangle's normal, the box's three, and the nine edge pairs.
    btVector3 best = normal;
    btScalar bestGap = Separation(half, v, best);
    if (bestGap > reach) return false;
    Feature feature = Feature::triangleFace;
    int boxAxis = 0;
    int edgeIndex = 0;
    for (int k = 0; k < 3; ++k) {
        btVector3 axis(0, 0, 0);
        axis[k] = 1;
        const btScalar gap = Separation(half, v, axis);
        if (gap > reach) return false;
        if (gap > bestGap + kPreferFace) {
            bestGap = gap;
            best = axis;
            feature = Feature::boxFace;
            boxAxis = k;
        }
    }
    const btScalar faceGap = bestGap;
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) {
            btVector3 unit(0, 0, 0);
            unit[k] = 1;
            btVector3 axis = unit.cross(edges[j]);
            const btScalar length2 = axis.length2();
            if (!(length2 > btScalar(1e-10) * edges[j].length2())) continue;  // edge along the box's axis
            axis /= std::sqrt(length2);
            const btScalar gap = Separation(half, v, axis);
            if (gap > reach) return false;
            if (gap > bestGap && gap > faceGap + kPreferFace) {
                bestGap = gap;
                best = axis;
                feature = Feature::edges;
                boxAxis = k;
                edgeIndex = j;
            }
        }
    }

    const btMatrix3x3& basis = box.getBasis();
    auto add = [&](const btVector3& onTriangle, btScalar depth) {
        if (depth >= reach || out.count >= kMostPoints) return;
        out.points[static_cast<std::size_t>(out.count++)] = {box * onTriangle, depth};
    };
    // One point, where the two come nearest or cross edge by edge, along the way between them.
    auto single = [&](const btVector3& onBox, const btVector3& onTriangle, const btVector3& axis) {
        out.count = 0;
        const btVector3 across = onBox - onTriangle;
        const btScalar gap = across.length();
        const bool apart = bestGap > 0 && gap > btScalar(1e-6);
        out.normal = basis * (apart ? across / gap : axis);
        add(onTriangle, apart ? gap : axis.dot(across));
        return out.count > 0;
    };
    // Apart with no face against the other shape's outline: the nearest points.
    auto nearest = [&] {
        btVector3 onBox;
        btVector3 onTriangle;
        return bestGap > 0 && NearestPoints(half, v, normal, onBox, onTriangle) &&
               single(onBox, onTriangle, best);
    };
    out.normal = basis * best;

    if (feature == Feature::triangleFace) {
        // The box's face turned most towards the triangle, cut to the triangle's outline.
        int k = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::abs(best[i]) > std::abs(best[k])) k = i;
        }
        const int a = (k + 1) % 3;
        const int b = (k + 2) % 3;
        Polygon face;
        face.count = 4;
        const btScalar signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            btVector3 corner(0, 0, 0);
            corner[k] = best[k] > 0 ? -half[k] : half[k];
            corner[a] = signs[i][0] * half[a];
            corner[b] = signs[i][1] * half[b];
            face.points[static_cast<std::size_t>(i)] = corner;
        }
        for (int j = 0; j < 3 && face.count > 0; ++j) {
            // Outward across the edge, within the triangle's plane.
            btVector3 side = edges[j].cross(best);
            if (side.dot(v[(j + 2) % 3] - v[j]) > 0) side = -side;
            face = Clip(face, side, side.dot(v[j]));
        }
        const btScalar plane = best.dot(v[0]);
        for (int i = 0; i < face.count; ++i) {
            const btVector3& p = face.points[static_cast<std::size_t>(i)];
            const btScalar depth = best.dot(p) - plane;
            add(p - best * depth, depth);
        }
        return out.count > 0 || nearest();
    }

    if (feature == Feature::boxFace) {
        // The triangle cut to the box's face that looks at it.
        const int k = boxAxis;
        Polygon cut;
        cut.count = 3;
        for (int i = 0; i < 3; ++i) cut.points[static_cast<std::size_t>(i)] = v[i];
        for (int i = 1; i < 3 && cut.count > 0; ++i) {
            const int axis = (k + i) % 3;
            btVector3 n(0, 0, 0);
            n[axis] = 1;
            cut = Clip(cut, n, half[axis]);
            cut = Clip(cut, -n, half[axis]);
        }
        const btScalar sign = best[k] > 0 ? btScalar(1) : btScalar(-1);
        for (int i = 0; i < cut.count; ++i) {
            const btVector3& q = cut.points[static_cast<std::size_t>(i)];
            add(q, -half[k] - sign * q[k]);
        }
        return out.count > 0 || nearest();
    }

    if (bestGap > 0) return nearest();
    btVector3 onBox(0, 0, 0);
    btVector3 onTriangle(0, 0, 0);
    EdgePoints(half, v, best, boxAxis, edgeIndex, onBox, onTriangle);
    return single(onBox, onTriangle, best);
}

}  // namespace engine
