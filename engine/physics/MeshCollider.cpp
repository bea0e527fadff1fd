/*
 * Checks triangle data, keeps an unscaled copy and builds Bullet triangle shapes from it on
 * demand. SetMesh replaces the copy and reports the change; CreateShape bakes the given scale into
 * vertices of the shape's own, so a later SetMesh leaves a shape already built intact.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

namespace {

// Bullet reads the triangles in place, so the scaled copy lives as long as the shape.
struct TriangleStore {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    TriangleStore(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& source,
                  const glm::vec3& scale)
        : indices(source.begin(), source.end()) {
        vertices.reserve(positions.size() * 3);
        for (const glm::vec3& p : positions) {
            vertices.insert(vertices.end(), {p.x * scale.x, p.y * scale.y, p.z * scale.z});
        }
        btIndexedMesh mesh;
        // Twelve indices make 4 triangles, each 3 ints further along. The pointers taken here go
        // stale if either vector reallocates, so both are filled before.
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(positions.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

// The store is the first base so that its array is filled when Bullet's constructor builds the
// tree from it, and is still there while Bullet's destructor runs.
struct MeshShape final : private TriangleStore, public btBvhTriangleMeshShape {
    MeshShape(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices,
              const glm::vec3& scale)
        : TriangleStore(positions, indices, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices) {
    // Emptied first, so both error branches leave no triangles; empty input passes both checks and
    // ends the same way.
    m_positions.clear();
    m_indices.clear();
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh collider on '{}': {} indices do not make whole triangles", Object().Name(),
                   indices.size());
    } else if (auto bad = std::find_if(indices.begin(), indices.end(),
                                       [&](std::uint32_t i) { return i >= positions.size(); });
               bad != indices.end()) {
        Log::Error("Mesh collider on '{}': index {} is beyond its {} vertices", Object().Name(), *bad,
                   positions.size());
    } else {
        m_positions.assign(positions.begin(), positions.end());
        m_indices.assign(indices.begin(), indices.end());
    }
    // Needed after bad data too, or the shape of the old mesh would stay in use.
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    // Attach takes null as nothing to collide with and joins no world.
    if (m_indices.empty()) return nullptr;
    return std::make_unique<MeshShape>(m_positions, m_indices, scale);
}

}  // namespace engine
