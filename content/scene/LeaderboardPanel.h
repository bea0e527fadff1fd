#pragma once

#include <memory>

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {
class LeaderboardNamesData;
}

namespace content {

// The leaderboard over the whole canvas: 38 rival rows in a scroll view, the player's own row with
// its name input, a close button and the continue button.
struct LeaderboardButtons {
    engine::Button* continueButton = nullptr;
    engine::Button* closeButton = nullptr;
};
LeaderboardButtons BuildLeaderboard(engine::Transform& canvas,
                                    std::shared_ptr<const game::LeaderboardNamesData> names);

}  // namespace content
