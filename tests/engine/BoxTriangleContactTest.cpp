/*
 * Tests the contact finder for a box and a triangle against a separate, slower calculation of the
 * gap between them. Each case supplies a generator of random placements; for each placement the
 * exact gap decides whether contacts must be found, must not be found, or may go either way. The
 * contacts found are then checked geometrically: their ends lie on both shapes, their least depth
 * matches the gap, and for overlapping shapes the normal and depth together must move the box
 * clear.
 */
#include "engine/physics/BoxTriangleContact.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using engine::BoxTriangleContacts;
using engine::FindBoxTriangleContacts;

// One box and one triangle to be tested together: half holds the box's half extents in its own
// frame, while box and triangle are both given in world space.
struct Placing {
    btVector3 half;
    btTransform box;
    btVector3 triangle[3];
};

// The exact gap between the sharp box and the flat triangle, found feature by feature (corners
// against the other shape, edges against edges); zero when they overlap.
btVector3 NearestOnTriangle(const btVector3& p, const btVector3 (&t)[3]) {
    // The triangle needs a real area, since a zero normal cannot be normalized.
    const btVector3 normal = (t[1] - t[0]).cross(t[2] - t[0]).normalized();
    const btVector3 inPlane = p - normal * normal.dot(p - t[0]);
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const btVector3& a = t[i];
        const btVector3& b = t[(i + 1) % 3];
        // The normal comes from the same winding as the edges, so a negative product means outside
        // that edge whether the corners run clockwise or not.
        if ((b - a).cross(inPlane - a).dot(normal) < 0) inside = false;
    }
    if (inside) return inPlane;
    // The projection fell outside, so the nearest point is on the outline. Clamping to 0..1 keeps
    // each candidate between its edge's ends, which covers the corners too.
    btVector3 nearest = t[0];
    for (int i = 0; i < 3; ++i) {
        const btVector3& a = t[i];
        const btVector3 ab = t[(i + 1) % 3] - a;
        const btVector3 q = a + ab * std::clamp((p - a).dot(ab) / ab.length2(), btScalar(0), btScalar(1));
        if ((q - p).length2() < (nearest - p).length2()) nearest = q;
    }
    return nearest;
}

btScalar SegmentGap(const btVector3& p, const btVector3& q, const btVector3& r, const btVector3& s) {
    // Fine sampling of one segment, each sample against the other exactly, then a refinement.
    auto gapAt = [&](btScalar t) {
        const btVector3 x = p + (q - p) * t;
        const btVector3 rs = s - r;
        const btVector3 y = r + rs * std::clamp((x - r).dot(rs) / rs.length2(), btScalar(0), btScalar(1));
        return (x - y).length();
    };
    btScalar lo = 0, hi = 1;
    // Each round keeps two thirds of the interval, so 40 rounds shrink it to about 1e-7 of the
    // segment, near the limit of float.
    for (int round = 0; round < 40; ++round) {
        // The gap along a segment to another is convex: ternary search finds its least.
        const btScalar a = lo + (hi - lo) / 3;
        const btScalar b = hi - (hi - lo) / 3;
        if (gapAt(a) < gapAt(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return gapAt((lo + hi) / 2);
}

bool SegmentCrossesTriangle(const btVector3& p, const btVector3& q, const btVector3 (&t)[3]) {
    const btVector3 normal = (t[1] - t[0]).cross(t[2] - t[0]);
    const btScalar dp = normal.dot(p - t[0]);
    const btScalar dq = normal.dot(q - t[0]);
    // Ends on the same side cannot cross. Equal distances mean the segment is parallel to the
    // plane or lies in it, and would make the division below divide by zero.
    if ((dp > 0 && dq > 0) || (dp < 0 && dq < 0) || dp == dq) return false;
    // Only the ratio of the distances matters, so the normal needs no unit length: dp = 1 and dq =
    // -3 put the crossing a quarter of the way from p to q.
    const btVector3 x = p + (q - p) * (dp / (dp - dq));
    // NearestOnTriangle hands back a point inside the triangle unchanged but for rounding, so a
    // tiny distance means the crossing is within the outline.
    return (NearestOnTriangle(x, t) - x).length() < 1e-6f;
}

// Clips the segment against the three pairs of faces of a box centred on the origin, so both ends
// must already be in the box's frame. A segment lying wholly inside counts as crossing, because
// the range starts as the whole segment, 0 to 1.
bool SegmentCrossesBox(const btVector3& p, const btVector3& q, const btVector3& half) {
    btScalar enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        const btScalar d = q[i] - p[i];
        // Running parallel to these two faces, the segment is either outside them all along or not
        // limited by them, and dividing by d would be meaningless.
        if (std::abs(d) < 1e-9f) {
            if (std::abs(p[i]) > half[i]) return false;
            continue;
        }
        // With a half extent of 0.5, p at -2 and q at 2, the segment enters at 0.375 and leaves at
        // 0.625.
        btScalar t0 = (-half[i] - p[i]) / d;
        btScalar t1 = (half[i] - p[i]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

btScalar Gap(const Placing& s) {
    btVector3 t[3];
    // In the box's own frame its faces line up with the axes, which the clamping and clipping
    // below depend on; a rigid transform leaves distances unchanged.
    for (int i = 0; i < 3; ++i) t[i] = s.box.invXform(s.triangle[i]);
    btVector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs for x, y and z, so corner 5 is at +x, -y, +z.
        corners[i] = {i & 1 ? s.half.x() : -s.half.x(), i & 2 ? s.half.y() : -s.half.y(),
                      i & 4 ? s.half.z() : -s.half.z()};
    }
    std::vector<std::pair<int, int>> boxEdges;
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Setting one clear bit leads to the neighbour along that axis. Skipping bits already
            // set lists each of the 12 edges once.
            if (!(i & bit)) boxEdges.emplace_back(i, i | bit);
        }
    }
    // Overlap has to be settled first, because the distances between features further down can be
    // positive even when the shapes run through each other. A triangle wholly inside the box is
    // caught here, and a box edge piercing the triangle's middle by the next loop.
    for (int i = 0; i < 3; ++i) {
        if (SegmentCrossesBox(t[i], t[(i + 1) % 3], s.half)) return 0;
    }
    for (const auto& [a, b] : boxEdges) {
        if (SegmentCrossesTriangle(corners[a], corners[b], t)) return 0;
    }
    // For shapes apart, the nearest pair is a box corner and the triangle, a triangle corner and
    // the box, or two edges, so the least of these three kinds is the gap.
    btScalar gap = std::numeric_limits<btScalar>::max();
    for (const btVector3& c : corners) gap = std::min(gap, (NearestOnTriangle(c, t) - c).length());
    for (const btVector3& v : t) {
        const btVector3 clamped(std::clamp(v.x(), -s.half.x(), s.half.x()),
                                std::clamp(v.y(), -s.half.y(), s.half.y()),
                                std::clamp(v.z(), -s.half.z(), s.half.z()));
        gap = std::min(gap, (clamped - v).length());
    }
    for (const auto& [a, b] : boxEdges) {
        for (int i = 0; i < 3; ++i)
            gap = std::min(gap, SegmentGap(corners[a], corners[b], t[i], t[(i + 1) % 3]));
    }
    return gap;
}

// How far the point lies outside the box's surface (inside when negative).
btScalar OffBoxSurface(const Placing& s, const btVector3& point) {
    const btVector3 local = s.box.invXform(point);
    // Takes the largest excess over the three axes, not the straight distance: excesses of 0.3 and
    // 0.4 give 0.4, not 0.5. It is still zero exactly on the surface, which is what the test
    // relies on.
    btScalar off = -1e9f;
    for (int i = 0; i < 3; ++i) off = std::max(off, std::abs(local[i]) - s.half[i]);
    return off;
}

btScalar OffTriangle(const Placing& s, const btVector3& point) {
    return (NearestOnTriangle(point, s.triangle) - point).length();
}

using Generator = std::function<Placing(std::mt19937&)>;

btScalar Uniform(std::mt19937& random, btScalar lo, btScalar hi) {
    return std::uniform_real_distribution<btScalar>(lo, hi)(random);
}

btQuaternion AnyTurn(std::mt19937& random) {
    btQuaternion q(Uniform(random, -1, 1), Uniform(random, -1, 1), Uniform(random, -1, 1),
                   Uniform(random, -1, 1));
    // A quaternion of almost no length has no usable direction and is replaced by no turn at all.
    return q.length2() > 1e-4f ? q.normalized() : btQuaternion::getIdentity();
}

btVector3 AnyPoint(std::mt19937& random, btScalar extent) {
    return {Uniform(random, -extent, extent), Uniform(random, -extent, extent),
            Uniform(random, -extent, extent)};
}

// Safes and boxes tumble onto the road's long triangles, against its walls' edges, and now and
// then meet a sliver; each case is many random placements, judged against Bullet's distance.
TEST(BoxTriangleContact, PointsLieOnBothShapesAtTheirDistanceAndTheNormalPartsThem) {
    struct Case {
        const char* name;
        Generator make;
    };
    const std::vector<Case> cases = {
        {"turned any way just above or into a large flat triangle",
         [](std::mt19937& r) {
             Placing s{{Uniform(r, 0.2f, 1.0f), Uniform(r, 0.2f, 1.0f), Uniform(r, 0.2f, 1.0f)}, {}, {}};
             s.triangle[0] = {-20, 0, -20};
             s.triangle[1] = {20, 0, -20};
             s.triangle[2] = {0, 0, 25};
             s.box.setRotation(AnyTurn(r));
             btVector3 lowest;
             btBoxShape shape(s.half);
             shape.setMargin(0);
             // World down is turned into the box's frame to pick the lowest corner, which is then
             // turned back. Setting the origin from its height puts that corner between 0.15 below
             // and 0.25 above the triangle's plane, y = 0.
             lowest = s.box.getBasis() *
                      shape.localGetSupportingVertex(s.box.getBasis().transpose() * btVector3(0, -1, 0));
             s.box.setOrigin(
                 btVector3(Uniform(r, -3, 3), -lowest.y() + Uniform(r, -0.15f, 0.25f), Uniform(r, -3, 3)));
             return s;
         }},
        {"lying flat on a face, across the edge of the triangle",
         [](std::mt19937& r) {
             Placing s{{0.5f, 0.5f, 0.5f}, {}, {}};
             s.triangle[0] = {0, 0, -10};
             s.triangle[1] = {0, 0, 10};
             s.triangle[2] = {-10, 0, 0};
             // Turning about y alone keeps the bottom face parallel to the triangle, while the
             // shift in x carries the box across the triangle's edge at x = 0.
             s.box.setRotation(btQuaternion(btVector3(0, 1, 0), Uniform(r, -0.5f, 0.5f)));
             s.box.setOrigin({Uniform(r, -0.8f, 0.8f), 0.5f + Uniform(r, -0.05f, 0.05f), Uniform(r, -2, 2)});
             return s;
         }},
        {"a triangle smaller than the box, near it, turned any way",
         [](std::mt19937& r) {
             Placing s{{Uniform(r, 0.3f, 1.2f), Uniform(r, 0.3f, 1.2f), Uniform(r, 0.3f, 1.2f)}, {}, {}};
             s.box.setRotation(AnyTurn(r));
             s.box.setOrigin(AnyPoint(r, 0.2f));
             const btVector3 centre = AnyPoint(r, 1.6f);
             for (btVector3& corner : s.triangle) corner = centre + AnyPoint(r, 0.4f);
             return s;
         }},
        {"long slivers through the box's edges",
         [](std::mt19937& r) {
             Placing s{{0.6f, 0.4f, 0.8f}, {}, {}};
             s.box.setRotation(AnyTurn(r));
             const btVector3 along = AnyPoint(r, 1).normalized();
             const btVector3 at = AnyPoint(r, 0.9f);
             s.triangle[0] = at - along * 5;
             s.triangle[1] = at + along * 5;
             // A few centimetres wide at one end: narrower ones leave float rounding larger than that.
             s.triangle[2] =
                 at + along * 5 + along.cross(AnyPoint(r, 1)).normalized() * Uniform(r, 0.02f, 0.06f);
             return s;
         }},
        {"anything near anything",
         [](std::mt19937& r) {
             Placing s{{Uniform(r, 0.1f, 2.0f), Uniform(r, 0.1f, 2.0f), Uniform(r, 0.1f, 2.0f)}, {}, {}};
             s.box.setRotation(AnyTurn(r));
             s.box.setOrigin(AnyPoint(r, 0.5f));
             for (btVector3& corner : s.triangle) corner = AnyPoint(r, 3.0f);
             return s;
         }},
    };
    const btScalar reach = 0.1f;
    constexpr btScalar kSlack = 2e-4f;  // float rounding of both answers
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding afresh for each case keeps its placements independent of the cases before it, so
        // a reported placement number can be found again.
        std::mt19937 random(19);
        int overlapping = 0;
        for (int i = 0; i < 3000; ++i) {
            const Placing s = c.make(random);
            const btScalar gap = Gap(s);
            BoxTriangleContacts contacts;
            const bool found = FindBoxTriangleContacts(s.half, s.box, s.triangle, reach, contacts);
            if (gap > reach + kSlack) {
                EXPECT_FALSE(found) << "placement " << i << " apart by " << gap;
                continue;
            }
            // Skips gaps from 0.0998 to 0.1002, where rounding alone could tip the answer.
            if (gap > reach - kSlack) continue;  // at the edge of reach either answer is right
            ASSERT_TRUE(found) << "placement " << i << " at " << gap;
            ASSERT_GT(contacts.count, 0);
            EXPECT_NEAR(contacts.normal.length(), 1.0f, 1e-4f);
            btScalar nearest = std::numeric_limits<btScalar>::max();
            for (int p = 0; p < contacts.count; ++p) {
                const auto& point = contacts.points[static_cast<std::size_t>(p)];
                // Depth is measured from the triangle along the normal to the box, so it is
                // positive across a gap and negative where the shapes overlap; the least one is
                // the nearest or deepest contact.
                nearest = std::min(nearest, point.depth);
                EXPECT_LT(point.depth, reach);
                // Both ends on their shapes: a gap given is never shorter than the real one.
                EXPECT_LT(OffTriangle(s, point.onTriangle), kSlack) << "placement " << i;
                // Compared with zero from both sides, so an end buried inside the box fails as
                // well as one floating off it.
                EXPECT_NEAR(OffBoxSurface(s, point.onTriangle + contacts.normal * point.depth), 0.0f, kSlack)
                    << "placement " << i;
            }
            if (gap > 0) {
                // Apart, a face's points stand for the nearest ones: off by a few percent of the gap.
                EXPECT_LE(nearest, gap * 1.05f + kSlack)
                    << "placement " << i << ": never much further than they are";
                continue;
            }
            ++overlapping;
            EXPECT_LT(nearest, kSlack) << "placement " << i;
            Placing moved = s;
            // The normal points from the triangle towards the box. A deepest contact of -0.03
            // moves the box 0.031 along it, the extra millimetre leaving a gap that rounding
            // cannot hide.
            moved.box.setOrigin(s.box.getOrigin() + contacts.normal * (-nearest + 1e-3f));
            EXPECT_GT(Gap(moved), 0.0f) << "placement " << i << ": the normal and depth do not part them";
        }
        // Without enough overlaps among the 3000 placements, the parting check above would pass
        // while testing next to nothing.
        EXPECT_GT(overlapping, 100) << "the case hardly ever overlaps";
    }
}

}  // namespace
