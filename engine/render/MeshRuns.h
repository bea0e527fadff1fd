#pragma once

#include "engine/graphics/Mesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// Consecutive triangles of a mesh, in index order, and a sphere around them in mesh space.
struct IndexRun {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// A long mesh cut into runs of its triangles, so that a draw can leave out the runs out of view
// (the road, built along its path, is seen a few tens of metres ahead of a camera that sees all
// of it from above its start). Meshes of few triangles are not cut: a draw of them costs less than
// the test.
class MeshRuns {
  public:
    static constexpr std::uint32_t kTrianglesPerRun = 256;

    // The runs of `mesh`, empty when it is not cut; kept until the mesh changes.
    std::span<const IndexRun> Of(const std::shared_ptr<const Mesh>& mesh);

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        std::vector<IndexRun> runs;
    };
    std::unordered_map<const Mesh*, Entry> m_entries;
};

}  // namespace engine
