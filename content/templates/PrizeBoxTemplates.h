#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace game {
class LevelEndBox;
}

namespace content {

enum class PrizeBoxLook { Chest, Gift };

// A prize box with two doors facing the couple, a keyhole on each, its sparkles,
// fireworks and the new-item caption, on the top platform of the ladder.
game::LevelEndBox& BuildPrizeBox(engine::Transform& platform, const std::string& name, PrizeBoxLook look);

}  // namespace content
