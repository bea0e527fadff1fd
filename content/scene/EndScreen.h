#pragma once

#include <memory>

namespace engine {
class Transform;
}

namespace game {
class EndUI;
class LeaderboardNamesData;
}  // namespace game

namespace content {

// The end screen under the menu machine: win and fail panels, the reward multiplier, the character
// progress, the civilian offer; and the leaderboard over the whole canvas.
game::EndUI& BuildEndScreen(engine::Transform& menu, engine::Transform& canvas,
                            std::shared_ptr<const game::LeaderboardNamesData> names);

}  // namespace content
