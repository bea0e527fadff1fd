#pragma once

#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class Scene;

// The six planes of a view volume; a sphere wholly outside one of them is not seen.
class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool Sees(const glm::vec3& centre, float radius) const;

  private:
    glm::vec4 m_planes[6];
};

// How a frame looks at the scene.
struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    bool shadows = true;

    // The camera's view, seeing no further than `farPlaneLimit` (the quality level's limit).
    static RenderView Of(const Camera& camera, bool shadows,
                         float farPlaneLimit = std::numeric_limits<float>::infinity());
};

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
    float largestRadius = 0.0f;  // of its instances' bounding spheres
};

// A frame's draw list, built on the CPU from the scene: the objects in view, opaque ones
// grouped by mesh and material (small things first, so the ground and the road behind them
// are mostly hidden before they are shaded), transparent ones back to front (merging
// neighbours that share both), and the blob shadows in view.
class RenderQueue {
  public:
    // Every enabled renderer on an active object.
    void Build(const Scene& scene, const RenderView& view);

    const std::vector<InstanceData>& Instances() const { return m_instances; }
    const std::vector<DrawBatch>& OpaqueBatches() const { return m_opaque; }
    const std::vector<DrawBatch>& TransparentBatches() const { return m_transparent; }
    const std::vector<BlobShadow>& Shadows() const { return m_shadows; }

  private:
    struct Item {
        const MeshRenderer* renderer;
        InstanceData instance;
        float depth;
        float radius;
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
