/*
 * Splits long meshes into runs with bounding spheres and caches the result per mesh. Of looks the
 * mesh up by address, and Cut is called only when the entry is new, belongs to another mesh or has
 * an older version. Entries hold weak pointers, so the cache does not keep a mesh alive.
 */
#include "engine/render/MeshRuns.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

std::vector<IndexRun> Cut(const Mesh& mesh) {
    constexpr std::uint32_t kIndicesPerRun = MeshRuns::kTrianglesPerRun * 3;
    std::vector<IndexRun> runs;
    const auto total = static_cast<std::uint32_t>(mesh.indices.size());
    for (std::uint32_t first = 0; first < total; first += kIndicesPerRun) {
        // The last run takes the remainder: 1800 indices give runs of 768, 768 and 264.
        const std::uint32_t count = std::min(kIndicesPerRun, total - first);
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (std::uint32_t i = first; i < first + count; ++i) {
            low = glm::min(low, mesh.positions[mesh.indices[i]]);
            high = glm::max(high, mesh.positions[mesh.indices[i]]);
        }
        // The sphere sits at the centre of the run's box and reaches to its farthest vertex, which
        // is never more than half the box's diagonal.
        IndexRun run{first, count, (low + high) * 0.5f, 0.0f};
        for (std::uint32_t i = first; i < first + count; ++i) {
            run.radius = std::max(run.radius, glm::distance(run.centre, mesh.positions[mesh.indices[i]]));
        }
        runs.push_back(run);
    }
    return runs;
}

}  // namespace

std::span<const IndexRun> MeshRuns::Of(const std::shared_ptr<const Mesh>& mesh) {
    // Below 1536 indices, two full runs, a mesh stays whole.
    if (mesh->indices.size() < 2 * kTrianglesPerRun * 3) return {};
    auto it = m_entries.find(mesh.get());
    if (it == m_entries.end()) {
        // Meshes come and go with levels: forget the dead ones before keeping another.
        std::erase_if(m_entries, [](const auto& e) { return e.second.mesh.expired(); });
        it = m_entries.try_emplace(mesh.get()).first;
    }
    Entry& entry = it->second;
    // A new mesh may reuse a dead one's address: compare the owner too.
    if (entry.mesh.lock() != mesh || entry.version != mesh->Version()) {
        entry.mesh = mesh;
        entry.version = mesh->Version();
        entry.runs = Cut(*mesh);
    }
    // The span views the entry's own vector, so it holds only until this mesh is cut again or its
    // entry is erased.
    return entry.runs;
}

}  // namespace engine
