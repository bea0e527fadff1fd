#pragma once

#include "engine/core/Component.h"
#include "engine/path/RoadCollisionMesh.h"
#include "engine/path/RoadMeshData.h"

#include <cstdint>

namespace engine {

class MeshRenderer;

// The road surface of its parent's path: a mesh for the renderer and, for the mesh collider on
// this object, the same surface through fewer samples (within `collision`'s tolerance), rebuilt
// when asked.
class RoadMeshCreator : public Component {
  public:
    RoadMeshSettings settings;
    RoadCollisionSettings collision;
    // Where the surface is drawn; this object's own renderer when not set. A renderer on
    // another object keeps the road in sight while this one is switched off and on.
    MeshRenderer* surface = nullptr;
    // Kerbs along both edges, drawn by their own renderer (its material their colour); none
    // without a renderer or a width.
    MeshRenderer* kerbs = nullptr;
    float kerbWidth = 0.0f;
    float kerbHeight = 0.0f;
    // Sample spacing of the mesh; coarser than the path's own, as the surface needs fewer vertices.
    float meshSpacing = 0.5f;

    // Rebuilds from the parent's path now.
    void TriggerUpdate();

    void OnEnable() override;

  private:
    RoadMeshData Kerbs(const VertexPath& path) const;

    std::uint64_t m_builtRevision = 0;
};

}  // namespace engine
