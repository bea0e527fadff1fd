#include "engine/path/RoadMeshData.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// Vertex slots inside one sample's block of eight.
enum Slot : std::uint32_t {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    RightWallTop,
    RightWallBottom,
    LeftWallTop,
    LeftWallBottom,
};

float NonNegative(float value, const char* name) {
    if (value >= 0.0f) return value;
    Log::Warning("road mesh: {} {} is negative, using 0", name, value);
    return 0.0f;
}

}  // namespace

void RoadMeshData::Rebuild(const VertexPath& path, const RoadMeshSettings& settings) {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    Append(path, settings);
}

void RoadMeshData::Append(const VertexPath& path, const RoadMeshSettings& settings) {
    if (path.IsEmpty()) return;
    const auto first = static_cast<std::uint32_t>(positions.size());

    const float halfWidth = NonNegative(settings.width, "width") * 0.5f;
    const float thickness = NonNegative(settings.thickness, "thickness");
    const std::size_t samples = path.SampleCount();
    positions.reserve(positions.size() + samples * kVerticesPerSample);
    normals.reserve(normals.size() + samples * kVerticesPerSample);
    uvs.reserve(uvs.size() + samples * kVerticesPerSample);
    indices.reserve(indices.size() + (samples - 1) * kIndicesPerGap);

    auto add = [this](const glm::vec3& position, const glm::vec3& normal, float u, float v) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.emplace_back(u, v);
    };
    for (std::size_t i = 0; i < samples; ++i) {
        const glm::vec3 up = path.Normals()[i];
        const glm::vec3 right = glm::normalize(glm::cross(up, path.Tangents()[i]));
        const glm::vec3 centre = path.Points()[i] + right * settings.offset + up * settings.lift;
        const glm::vec3 left = centre - right * halfWidth;
        const glm::vec3 rightEdge = centre + right * halfWidth;
        const glm::vec3 down = -up * thickness;
        const float v = path.Distances()[i] * settings.textureTiling;
        add(left, up, 0.0f, v);
        add(rightEdge, up, 1.0f, v);
        add(left + down, -up, 0.0f, v);
        add(rightEdge + down, -up, 1.0f, v);
        add(rightEdge, right, 0.0f, v);
        add(rightEdge + down, right, 1.0f, v);
        add(left, -right, 0.0f, v);
        add(left + down, -right, 1.0f, v);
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
        strip(here, next, BottomRight, BottomLeft);
        strip(here, next, RightWallTop, RightWallBottom);
        strip(here, next, LeftWallBottom, LeftWallTop);
    }
}

}  // namespace engine
