#pragma once

#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;
class Scene;

// What one drawn copy of a mesh needs; the GPU reads it as per-instance attributes.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

// Consecutive instances sharing one mesh and one material: one instanced draw.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A frame's draw list, built on the CPU from the scene: opaque objects grouped by mesh and
// material, transparent ones sorted back to front (merging neighbours that share both), and
// the blob shadows.
class RenderQueue {
  public:
    // Every enabled renderer on an active object, seen through `view`.
    void Build(const Scene& scene, const glm::mat4& view, bool withShadows);
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& view, bool withShadows);

    const std::vector<InstanceData>& Instances() const { return m_instances; }
    const std::vector<DrawBatch>& OpaqueBatches() const { return m_opaque; }
    const std::vector<DrawBatch>& TransparentBatches() const { return m_transparent; }
    const std::vector<BlobShadow>& Shadows() const { return m_shadows; }

  private:
    struct Item {
        const MeshRenderer* renderer;
        InstanceData instance;
        float depth;
        std::uint32_t batch;
    };

    void GroupOpaque();
    void SortTransparent();

    std::vector<Item> m_opaqueItems;
    std::vector<Item> m_transparentItems;
    std::vector<InstanceData> m_instances;
    std::vector<DrawBatch> m_opaque;
    std::vector<DrawBatch> m_transparent;
    std::vector<BlobShadow> m_shadows;
};

}  // namespace engine
