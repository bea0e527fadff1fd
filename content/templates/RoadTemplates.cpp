#include "content/templates/RoadTemplates.h"

#include "engine/core/Scene.h"
#include "engine/path/PathCreator.h"

namespace content {

std::shared_ptr<const engine::ObjectTemplate> MakeRoadPathTemplate() {
    return std::make_shared<engine::ObjectTemplate>("RoadPath", [](engine::SceneObject& root) {
        root.AddComponent<engine::PathCreator>();
        root.GetScene().CreateObject("RoadMesh", &root.GetTransform());
    });
}

}  // namespace content
