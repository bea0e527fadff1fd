#pragma once

#include "game/player/CharacterTypes.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class SceneObject;
class Transform;
struct ParticleSettings;
}  // namespace engine

namespace game {
class Character;
}

namespace content {

// One of the couple inside the player group, at `localPosition`: its role's
// character and animation components, its own body with a trigger volume and a
// solid contact, the carrier, the exclamation marks and the ladder's money label
// on world-space canvases, the falling-money and spawn effects; the thief also
// wears his awards on his back and carries the busted label. The look comes
// from the shop set at the level start.
// The burst of gold sparkles a new look appears in, on the road and in the shop.
engine::ParticleSettings SpawnSparkles();

game::Character& BuildCharacter(engine::SceneObject& group, game::CharacterType role, glm::vec3 localPosition,
                                engine::Transform& positionHandle);

}  // namespace content
