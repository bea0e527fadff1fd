#pragma once

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}
namespace game {
class GuardCollectable;
}

namespace content {

class TemplateTable;

// The volume a guard is touched by, on his root.
constexpr glm::vec3 kGuardVolume{1.0f, 2.0f, 0.7f};
constexpr glm::vec3 kGuardVolumeCentre{0.0f, 1.0f, 0.0f};

// His figure, guns, hearts, portrait and animations, under a root that carries his component.
void DressGuard(engine::SceneObject& root, game::GuardCollectable& guard);

// The guard the beauty charms and the thief runs into.
void AddGuardTemplates(TemplateTable& table);

}  // namespace content
