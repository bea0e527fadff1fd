/*
 * Turns the parent's path into a drawn road, an optional collision surface and optional kerbs.
 * Each rebuild samples the bezier once and derives these meshes from that one sampling, so they
 * line up. The revision of the path last built is remembered, so enabling the object rebuilds only
 * when the path's revision differs.
 */
#include "engine/path/RoadMeshCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/path/PathCreator.h"
#include "engine/path/RoadCollisionMesh.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void RoadMeshCreator::OnEnable() {
    const auto* path = Object().GetComponentInParent<PathCreator>(true);
    // Only the path's revision is compared, so an edit to the settings or kerb fields needs its
    // own TriggerUpdate call.
    if (path && path->Revision() != m_builtRevision) TriggerUpdate();
}

void RoadMeshCreator::TriggerUpdate() {
    const auto* path = Object().GetComponentInParent<PathCreator>(true);
    if (!path) return;
    m_builtRevision = path->Revision();
    const VertexPath sampled(BezierPath(path->Points()), meshSpacing);
    const RoadMeshData road(sampled, settings);
    if (auto* renderer = surface ? surface : Object().GetComponent<MeshRenderer>())
        renderer->mesh = Mesh::FromRoad(road);
    if (auto* collider = Object().GetComponent<MeshCollider>()) {
        const RoadCollisionMesh solid(sampled, settings, collision);
        collider->SetMesh(solid.positions, solid.indices);
    }
    if (kerbs && kerbWidth > 0.0f) kerbs->mesh = Mesh::FromRoad(Kerbs(sampled), "Kerbs");
}

RoadMeshData RoadMeshCreator::Kerbs(const VertexPath& path) const {
    // Each kerb stands on the road's edge and reaches a little below the surface, so no seam
    // shows where the two meet.
    RoadMeshSettings kerb = settings;
    kerb.width = kerbWidth;
    kerb.thickness = kerbHeight + 0.05f;
    kerb.lift = kerbHeight;
    RoadMeshData data;
    for (const float side : {-1.0f, 1.0f}) {
        // Puts the kerb's outer side flush with the road's: width 6 and kerbWidth 0.2 give 2.9,
        // and half a kerb more reaches 3.0.
        kerb.offset = settings.offset + side * (settings.width - kerbWidth) * 0.5f;
        data.Append(path, kerb);
    }
    return data;
}

}  // namespace engine
