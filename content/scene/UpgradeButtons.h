#pragma once

namespace engine {
class Transform;
}

namespace game {
class UpgradeManager;
}

namespace content {

// The thief's and the beauty's upgrade buttons side by side at the foot of the start
// screen ("ThiefUpgradeButton", "BeautyUpgradeButton"), handed to the manager.
void BuildUpgradeButtons(engine::Transform& startScreen, game::UpgradeManager& manager);

}  // namespace content
