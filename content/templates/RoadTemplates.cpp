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
        engine::SceneObject& mesh = root.GetScene().CreateObject("RoadMesh", &root.GetTransform());
        mesh.SetTag("Road");
        mesh.SetLayer(kRoadLayer);
        engine::PhysicsWorld::Of(root.GetScene()).SetLayerTriggers(kRoadLayer, false);
        auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
        renderer.material = Look::RoadMaterial();
        mesh.AddComponent<engine::MeshCollider>();
        auto& creator = mesh.AddComponent<engine::RoadMeshCreator>();
        creator.settings.width = Look::kRoadWidth;
        creator.settings.thickness = 0.6f;
        creator.settings.textureTiling = 0.25f;
    });
}

}  // namespace content
