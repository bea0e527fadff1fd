#pragma once

#include "engine/path/VertexPath.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct RoadMeshSettings {
    float width = 6.0f;
    float thickness = 0.25f;
    // Texture repeats per unit of distance along the road.
    float textureTiling = 1.0f;
    // The strip's centre line beside the path (to the right) and above it: a kerb is a narrow
    // strip laid along the road's edge.
    float offset = 0.0f;
    float lift = 0.0f;
};

// The corners of the road's cross-section at one sample of the path; negative sizes count as 0.
struct RoadCrossSection {
    glm::vec3 topLeft;
    glm::vec3 topRight;
    glm::vec3 bottomLeft;
    glm::vec3 bottomRight;
    glm::vec3 up;
    glm::vec3 right;
};
RoadCrossSection CrossSectionAt(const VertexPath& path, std::size_t sample, const RoadMeshSettings& settings);

// The triangles of a road laid along a vertex path: a top surface whose centre line is the
// path, an underside `thickness` below it along the normal, and two side walls; the open
// ends have no caps. Each sample owns eight vertices (faces do not share them, so every face
// has its own normal), in this order: top left, top right, bottom left, bottom right,
// right wall top, right wall bottom, left wall top, left wall bottom. The right side is
// cross(normal, tangent).
//
// Winding: a triangle is front-facing when its corners run clockwise as seen from the side
// its normal points to (left-handed world); for corners a, b, c, cross(b - a, c - a) points
// along the face's outward normal.
struct RoadMeshData {
    static constexpr std::size_t kVerticesPerSample = 8;
    static constexpr std::size_t kIndicesPerGap = 24;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // u runs across a face (0 on the left or top edge), v is distance × tiling.
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    RoadMeshData() = default;
    RoadMeshData(const VertexPath& path, const RoadMeshSettings& settings) { Rebuild(path, settings); }

    // Replaces the mesh; an empty path leaves it empty.
    void Rebuild(const VertexPath& path, const RoadMeshSettings& settings);
    // Adds another strip along the path to the same mesh.
    void Append(const VertexPath& path, const RoadMeshSettings& settings);
    bool IsEmpty() const { return indices.empty(); }
};

}  // namespace engine
