/*
 * Extrudes a rectangular cross-section along a sampled path into vertices and triangles.
 * CrossSectionAt gives the corners at one sample, and Append writes each sample's corners as a
 * block of eight vertices, then joins neighbouring blocks with four strips. Rebuild is Append on
 * emptied arrays, so several strips can share one mesh by calling Append repeatedly.
 */
#include "engine/path/RoadMeshData.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// Vertex slots inside one sample's block of eight.
enum Slot : std::uint32_t {
    // The order must match the order of the add calls in Append, since strip uses these values as
    // offsets into a block.
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    RightWallTop,
    RightWallBottom,
    LeftWallTop,
    LeftWallBottom,
};

void NonNegative(float value, const char* name) {
    if (value < 0.0f) Log::Warning("road mesh: {} {} is negative, using 0", name, value);
}

}  // namespace

RoadCrossSection CrossSectionAt(const VertexPath& path, std::size_t sample,
                                const RoadMeshSettings& settings) {
    const float halfWidth = std::max(settings.width, 0.0f) * 0.5f;
    const glm::vec3 up = path.Normals()[sample];
    // With up (0, 1, 0) and tangent (0, 0, 1) the cross product is (1, 0, 0), so right is +x when
    // travelling along +z.
    const glm::vec3 right = glm::normalize(glm::cross(up, path.Tangents()[sample]));
    const glm::vec3 centre = path.Points()[sample] + right * settings.offset + up * settings.lift;
    const glm::vec3 left = centre - right * halfWidth;
    const glm::vec3 rightEdge = centre + right * halfWidth;
    const glm::vec3 down = -up * std::max(settings.thickness, 0.0f);
    return {left, rightEdge, left + down, rightEdge + down, up, right};
}

void RoadMeshData::Rebuild(const VertexPath& path, const RoadMeshSettings& settings) {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    Append(path, settings);
}

void RoadMeshData::Append(const VertexPath& path, const RoadMeshSettings& settings) {
    if (path.IsEmpty()) return;
    // Indices are absolute, so a later strip starts from the vertices already present: after a
    // strip of 10 samples, the next one's blocks begin at 80.
    const auto first = static_cast<std::uint32_t>(positions.size());

    NonNegative(settings.width, "width");
    NonNegative(settings.thickness, "thickness");
    const std::size_t samples = path.SampleCount();
    positions.reserve(positions.size() + samples * kVerticesPerSample);
    normals.reserve(normals.size() + samples * kVerticesPerSample);
    uvs.reserve(uvs.size() + samples * kVerticesPerSample);
    // The subtraction cannot wrap, because a path that is not empty has at least two samples.
    indices.reserve(indices.size() + (samples - 1) * kIndicesPerGap);

    auto add = [this](const glm::vec3& position, const glm::vec3& normal, float u, float v) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.emplace_back(u, v);
    };
    for (std::size_t i = 0; i < samples; ++i) {
        const RoadCrossSection s = CrossSectionAt(path, i, settings);
        const float v = path.Distances()[i] * settings.textureTiling;
        add(s.topLeft, s.up, 0.0f, v);
        add(s.topRight, s.up, 1.0f, v);
        add(s.bottomLeft, -s.up, 0.0f, v);
        add(s.bottomRight, -s.up, 1.0f, v);
        // The corners are added again with sideways normals, which keeps the lighting edge between
        // top and wall hard.
        add(s.topRight, s.right, 0.0f, v);
        add(s.bottomRight, s.right, 1.0f, v);
        add(s.topLeft, -s.right, 0.0f, v);
        add(s.bottomLeft, -s.right, 1.0f, v);
    }

    // One face between two samples: `from` to `to` must run so that cross(tangent, to - from)
    // is the face's outward normal; the two triangles then wind clockwise seen from outside.
    auto strip = [this](std::uint32_t here, std::uint32_t next, Slot from, Slot to) {
        indices.insert(indices.end(),
                       {here + from, next + from, here + to, here + to, next + from, next + to});
    };
    for (std::size_t i = 0; i + 1 < samples; ++i) {
        const auto here = first + static_cast<std::uint32_t>(i * kVerticesPerSample);
        const auto next = first + static_cast<std::uint32_t>((i + 1) * kVerticesPerSample);
        strip(here, next, TopLeft, TopRight);
        // Runs right to left, unlike the top, so that cross(tangent, to - from) points down.
        strip(here, next, BottomRight, BottomLeft);
        strip(here, next, RightWallTop, RightWallBottom);
        strip(here, next, LeftWallBottom, LeftWallTop);
    }
}

}  // namespace engine
