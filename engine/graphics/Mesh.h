#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RoadMeshData;

// Triangles shared by every renderer that draws them. A front face runs clockwise as seen
// from the side its normal points to (the road mesh uses the same rule).
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    static std::shared_ptr<Mesh> FromRoad(const RoadMeshData& road, std::string name = "Road");

    // After editing the vertices: refreshes the bounds and tells the GPU copy to reload.
    void MarkChanged();
    std::uint64_t Version() const { return m_version; }
    glm::vec3 Extent() const { return boundsMax - boundsMin; }
    bool IsValid() const;

  private:
    std::uint64_t m_version = 0;
};

}  // namespace engine
