#pragma once

#include "engine/path/RoadMeshData.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// How closely the road's collision follows its drawn surface.
struct RoadCollisionSettings {
    // Farthest a corner of the drawn road may lie from the collision surface.
    float tolerance = 0.005f;
    // Longest stretch of road one pair of triangles may cover, however straight.
    float longestGap = 16.0f;
};

// The road as collision meets it: the top surface and both side walls (nothing comes at the
// road from below), through only the samples of the drawn road's path that keep every corner
// of its cross-section within the tolerance. A straight stretch becomes a few long triangles
// instead of a pair every half metre, so Bullet has far fewer to build its tree of and to test
// a body resting on the road against. Four vertices per kept sample, shared by its faces
// (collision needs no normals), wound as the drawn road's faces are.
struct RoadCollisionMesh {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
    // The samples of the path the mesh passes through, the first and the last among them.
    std::vector<std::size_t> kept;

    RoadCollisionMesh(const VertexPath& path, const RoadMeshSettings& road, const RoadCollisionSettings& fit);
};

}  // namespace engine
