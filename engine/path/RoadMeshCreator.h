#pragma once

#include "engine/core/Component.h"
#include "engine/path/RoadMeshData.h"

#include <cstdint>

namespace engine {

// The road surface of its parent's path: a mesh for the renderer and the same
// triangles for the mesh collider on this object, rebuilt when asked.
class RoadMeshCreator : public Component {
  public:
    RoadMeshSettings settings;
    // Sample spacing of the mesh; coarser than the path's own, as the surface needs fewer vertices.
    float meshSpacing = 0.5f;

    // Rebuilds from the parent's path now.
    void TriggerUpdate();

    void OnEnable() override;

  private:
    std::uint64_t m_builtRevision = 0;
};

}  // namespace engine
