#include "engine/path/RoadCollisionMesh.h"

#include <glm/geometric.hpp>

#include <array>

namespace engine {

namespace {

using Corners = std::array<glm::vec3, 4>;  // top left, top right, bottom left, bottom right

Corners CornersAt(const VertexPath& path, std::size_t sample, const RoadMeshSettings& road) {
    const RoadCrossSection s = CrossSectionAt(path, sample, road);
    return {s.topLeft, s.topRight, s.bottomLeft, s.bottomRight};
}

// Whether the straight run from one sample to another passes within the tolerance of every
// corner in between, each compared with the point as far along the run as it is along the road.
bool Spans(const std::vector<Corners>& corners, const std::vector<float>& distances, std::size_t from,
           std::size_t to, float tolerance) {
    const float length = distances[to] - distances[from];
    for (std::size_t k = from + 1; k < to; ++k) {
        const float t = length > 0.0f ? (distances[k] - distances[from]) / length : 0.0f;
        for (std::size_t c = 0; c < 4; ++c) {
            const glm::vec3 straight = corners[from][c] + (corners[to][c] - corners[from][c]) * t;
            if (glm::distance(straight, corners[k][c]) > tolerance) return false;
        }
    }
    return true;
}

}  // namespace

RoadCollisionMesh::RoadCollisionMesh(const VertexPath& path, const RoadMeshSettings& road,
                                     const RoadCollisionSettings& fit) {
    const std::size_t samples = path.SampleCount();
    if (samples < 2) return;
    std::vector<Corners> corners;
    corners.reserve(samples);
    for (std::size_t i = 0; i < samples; ++i) corners.push_back(CornersAt(path, i, road));
    const std::vector<float>& distances = path.Distances();

    // Each run reaches as far as it can while it still spans every sample it passes.
    kept.push_back(0);
    for (std::size_t from = 0; from + 1 < samples;) {
        std::size_t to = from + 1;
        for (std::size_t next = to + 1;
             next < samples && distances[next] - distances[from] <= fit.longestGap &&
             Spans(corners, distances, from, next, fit.tolerance);
             ++next) {
            to = next;
        }
        kept.push_back(to);
        from = to;
    }

    enum : std::uint32_t { TopLeft, TopRight, BottomLeft, BottomRight };
    positions.reserve(kept.size() * 4);
    for (std::size_t sample : kept)
        positions.insert(positions.end(), corners[sample].begin(), corners[sample].end());
    // As the drawn road's faces: cross(tangent, to - from) is the face's outward normal.
    auto strip = [this](std::uint32_t here, std::uint32_t next, std::uint32_t from, std::uint32_t to) {
        indices.insert(indices.end(),
                       {here + from, next + from, here + to, here + to, next + from, next + to});
    };
    indices.reserve((kept.size() - 1) * 18);
    for (std::uint32_t i = 0; i + 1 < kept.size(); ++i) {
        const std::uint32_t here = i * 4, next = (i + 1) * 4;
        strip(here, next, TopLeft, TopRight);
        strip(here, next, TopRight, BottomRight);
        strip(here, next, BottomLeft, TopLeft);
    }
}

}  // namespace engine
