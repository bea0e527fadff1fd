#pragma once

#include <LinearMath/btTransform.h>

#include <array>

namespace engine {

// Where a box meets a triangle, found by separating axes: the axis of least overlap and the
// points of the face, or the edge, that lies against it. A box lying on a triangle gets all its
// corners on it in one go, where a closest-point search finds one a step.
struct BoxTriangleContacts {
    struct Point {
        btVector3 onTriangle;
        btScalar depth;  // along the normal from the triangle to the box: below zero they overlap
    };
    btVector3 normal{0, 0, 0};  // unit, from the triangle towards the box, in world space
    int count = 0;
    std::array<Point, 8> points{};
};

// `halfExtents` of the whole box at `box`; the triangle's corners in world space. False, and no
// points, when the two are further apart than `reach` or the triangle has no area.
bool FindBoxTriangleContacts(const btVector3& halfExtents, const btTransform& box,
                             const btVector3 (&triangle)[3], btScalar reach, BoxTriangleContacts& out);

}  // namespace engine
