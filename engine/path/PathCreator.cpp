/*
 * Each change of points rebuilds the sampled path and raises the revision; until the first one,
 * readers share an empty path.
 */
#include "engine/path/PathCreator.h"

namespace engine {

void PathCreator::SetPoints(const PathPointsData& data) {
    m_data = data;
    m_path = std::make_unique<VertexPath>(BezierPath(m_data));
    ++m_revision;
}

const VertexPath& PathCreator::Path() const {
    static const VertexPath empty{BezierPath(PathPointsData{})};
    return m_path ? *m_path : empty;
}

}  // namespace engine
