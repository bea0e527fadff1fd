#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game {

// The renderer's material must be its own (the templates give each instance one).
void SetMainTexture(engine::MeshRenderer* renderer, const std::string& texture);

// The two looks of the people on the road that the beauty charms (guards and
// civilians). `afterTriggerObjects` are shown only until charmed.
void ShowNormalLook(engine::MeshRenderer* rend, const std::string& normalTexture,
                    const std::vector<engine::SceneObject*>& afterTriggerObjects);
// The love texture, the hearts (by "love_particle_active") and the camera's focus.
void ShowCharmedLook(const engine::Component& host, engine::MeshRenderer* rend,
                     const std::string& loveTexture,
                     const std::vector<engine::SceneObject*>& afterTriggerObjects,
                     engine::SceneObject* loveParticle);

}  // namespace game
