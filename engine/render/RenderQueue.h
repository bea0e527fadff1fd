#pragma once

#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/render/MeshRuns.h"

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

// How a frame looks at the scene.
struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    bool shadows = true;
    // Pixels a unit spans on screen: at a distance of one unit in perspective, anywhere in a
    // parallel view. 0 when the pixel size is unknown: every object gets its own mesh.
    float pixelsPerUnit = 0.0f;
    bool perspective = true;

    // The camera's view, seeing no further than `farPlaneLimit` (the quality level's limit), on
    // `pixelHeight` rows of pixels.
    static RenderView Of(const Camera& camera, bool shadows,
                         float farPlaneLimit = std::numeric_limits<float>::infinity(), int pixelHeight = 0);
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
    // A part of the mesh's index list; a count of 0 draws all of it.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A frame's draw list, built on the CPU from the scene: the objects in view, opaque ones
// grouped by mesh and look (materials differing only in colour share a batch; small things
// first, so the ground and the road behind them are mostly hidden before they are shaded),
// transparent ones back to front (merging neighbours that share both), and the blob shadows in
// view. A round primitive that covers few pixels is drawn with a coarser copy whose outline
// stays within half a pixel of the full one; of a long mesh drawn once, only the runs of
// triangles in view.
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
        const std::shared_ptr<const Mesh>* mesh;  // the renderer's or a coarser copy
        InstanceData instance;
        float depth;
        float radius;
        std::uint32_t batch;
    };

    // One renderer: left out, or an opaque or transparent item and perhaps a shadow.
    void Add(const MeshRenderer& renderer, const RenderView& view, const Frustum& frustum);
    void GroupOpaque();
    void SortTransparent();
    // Cuts each single long mesh down to its runs in view.
    void LeaveOutRunsOutOfView(const Frustum& frustum);

    std::vector<Item> m_opaqueItems;
    std::vector<Item> m_transparentItems;
    std::vector<InstanceData> m_instances;
    std::vector<DrawBatch> m_opaque;
    std::vector<DrawBatch> m_transparent;
    std::vector<BlobShadow> m_shadows;
    MeshRuns m_runs;
    std::vector<DrawBatch> m_cut;
};

}  // namespace engine
