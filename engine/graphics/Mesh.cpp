/*
 * Copies road geometry into a shareable mesh, brings its bounds and version up to date after
 * edits, and checks that its arrays fit together.
 */
#include "engine/graphics/Mesh.h"

#include "engine/path/RoadMeshData.h"

#include <glm/common.hpp>

namespace engine {

std::shared_ptr<Mesh> Mesh::FromRoad(const RoadMeshData& road, std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions = road.positions;
    mesh->normals = road.normals;
    mesh->uvs = road.uvs;
    mesh->indices = road.indices;
    mesh->MarkChanged();
    return mesh;
}

void Mesh::MarkChanged() {
    // Raised even for an empty mesh, so clearing the vertices also counts as a change.
    ++m_version;
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    boundsMin = boundsMax = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

bool Mesh::IsValid() const {
    if (positions.empty() || indices.empty() || indices.size() % 3 != 0) return false;
    if (normals.size() != positions.size() || uvs.size() != positions.size()) return false;
    for (std::uint32_t i : indices) {
        if (i >= positions.size()) return false;
    }
    return true;
}

}  // namespace engine
