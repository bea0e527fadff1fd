#pragma once

#include "engine/core/Component.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathPointsData.h"
#include "engine/path/VertexPath.h"

#include <memory>

namespace engine {

// A road path in the scene: the stored points and the evenly sampled path built from them.
class PathCreator : public Component {
  public:
    void SetPoints(const PathPointsData& data);
    const PathPointsData& Points() const { return m_data; }
    bool HasPath() const { return m_path && !m_path->IsEmpty(); }
    // The sampled path; empty when there are no points.
    const VertexPath& Path() const;

    // Raised after the points change, so meshes and colliders rebuild.
    std::uint64_t Revision() const { return m_revision; }

  private:
    PathPointsData m_data;
    std::unique_ptr<VertexPath> m_path;
    std::uint64_t m_revision = 0;
};

}  // namespace engine
