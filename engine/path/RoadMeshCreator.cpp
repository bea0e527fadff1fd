#include "engine/path/RoadMeshCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void RoadMeshCreator::OnEnable() {
    const auto* path = Object().GetComponentInParent<PathCreator>(true);
    if (path && path->Revision() != m_builtRevision) TriggerUpdate();
}

void RoadMeshCreator::TriggerUpdate() {
    const auto* path = Object().GetComponentInParent<PathCreator>(true);
    if (!path) return;
    m_builtRevision = path->Revision();
    const VertexPath sampled(BezierPath(path->Points()), meshSpacing);
    const RoadMeshData road(sampled, settings);
    if (auto* renderer = Object().GetComponent<MeshRenderer>()) renderer->mesh = Mesh::FromRoad(road);
    if (auto* collider = Object().GetComponent<MeshCollider>())
        collider->SetMesh(road.positions, road.indices);
}

}  // namespace engine
