#pragma once

#include "engine/graphics/Mesh.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine {

// The built-in shapes, sized like a typical engine's: a unit cube, a sphere of diameter 1,
// a capsule and a cylinder 2 high with radius 0.5 (all centred on the origin), a unit quad
// in the xy plane facing -z and a 10 x 10 plane in xz facing up.
enum class PrimitiveKind { Cube, Sphere, Capsule, Cylinder, Quad, Plane };

// One shared mesh per kind, built on first use.
const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveKind kind);
std::string_view PrimitiveName(PrimitiveKind kind);

// A coarser copy of a round primitive, for objects that cover few pixels.
struct PrimitiveDetail {
    std::shared_ptr<const Mesh> mesh;
    float outlineGap = 0.0f;  // how far its outline falls inside the true shape, in mesh units
};
// The coarser copies of `mesh`, finest first, when it is the sphere, capsule or cylinder; else none.
std::span<const PrimitiveDetail> CoarserCopies(const Mesh* mesh);

// Orders every triangle so that it faces the way its vertex normals point.
void OrientTrianglesToNormals(Mesh& mesh);

}  // namespace engine
