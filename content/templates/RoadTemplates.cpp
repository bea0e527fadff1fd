/*
 * Makes the template of a level's road: a path on the root, one branch of objects for the look and
 * another for the collider. The RoadMeshCreator sits on the collider's object but holds pointers
 * to the surface and kerb renderers in the look branch, so both branches have to exist before it
 * is wired.
 */
#include "content/templates/RoadTemplates.h"

#include "content/Look.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/path/PathCreator.h"
#include "engine/path/RoadMeshCreator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace content {

std::shared_ptr<const engine::ObjectTemplate> MakeRoadPathTemplate() {
    return std::make_shared<engine::ObjectTemplate>("RoadPath", [](engine::SceneObject& root) {
        root.AddComponent<engine::PathCreator>();
        engine::Scene& scene = root.GetScene();
        // The road is drawn apart from its collider's object, which a level build switches off
        // for a step: the road stays in sight from the first frame.
        engine::SceneObject& look = scene.CreateObject("RoadLook", &root.GetTransform());
        engine::SceneObject& surface = scene.CreateObject("Surface", &look.GetTransform());
        engine::SceneObject& kerbs = scene.CreateObject("Kerbs", &look.GetTransform());
        engine::SceneObject& mesh = scene.CreateObject("RoadMesh", &root.GetTransform());
        mesh.SetTag("Road");
        mesh.SetLayer(kRoadLayer);
        // This is a setting of the scene's physics world for the whole layer, not for this object:
        // anything else put on kRoadLayer stops pairing with triggers as well.
        engine::PhysicsWorld::Of(scene).SetLayerTriggers(kRoadLayer, false);
        mesh.AddComponent<engine::MeshCollider>();
        auto& creator = mesh.AddComponent<engine::RoadMeshCreator>();
        creator.settings.width = Look::kRoadWidth;
        creator.settings.thickness = 0.6f;
        creator.settings.textureTiling = 0.25f;
        creator.surface = &surface.AddComponent<engine::MeshRenderer>();
        creator.surface->material = Look::RoadMaterial();
        creator.kerbs = &kerbs.AddComponent<engine::MeshRenderer>();
        creator.kerbs->material = Look::KerbMaterial();
        creator.kerbWidth = Look::kKerbWidth;
        creator.kerbHeight = Look::kKerbHeight;
    });
}

}  // namespace content
