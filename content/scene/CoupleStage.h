#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// A platform far from every road where a character set's couple stands to be looked at and turned,
// with the camera that shows it in place of the game's (tagged as the main one, inactive with the
// stage until the stage is shown).
struct CoupleStage {
    engine::SceneObject* root = nullptr;
    engine::Transform* platform = nullptr;
    engine::Transform* thiefPoint = nullptr;
    engine::Transform* beautyPoint = nullptr;
};

CoupleStage BuildCoupleStage(engine::Scene& scene, const std::string& name, glm::vec3 position);

}  // namespace content
