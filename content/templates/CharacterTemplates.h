#pragma once

#include "game/player/CharacterTypes.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class SceneObject;
class Transform;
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
game::Character& BuildCharacter(engine::SceneObject& group, game::CharacterType role, glm::vec3 localPosition,
                                engine::Transform& positionHandle);

// An award's small 3D look by its id, as the thief wears it (unknown ids get a gold star).
engine::SceneObject& AddAwardLook(engine::Transform& parent, const std::string& id);

}  // namespace content
