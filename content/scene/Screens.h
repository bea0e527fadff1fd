#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {
class GameManager;
class LeaderboardNamesData;
class LevelManager;
class TutorialManager;
class UpgradeManager;
class VibrationsManager;
}  // namespace game

namespace content {

// What the screen canvas hands to the managers.
struct ScreenRefs {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* hud = nullptr;  // always on top of the screens
    engine::Text* levelText = nullptr;
    engine::SceneObject* rateUsPanel = nullptr;
};

struct ScreenWiring {
    game::GameManager& game;
    game::LevelManager& levels;
    game::TutorialManager& tutorial;
    game::VibrationsManager& vibrations;
    game::UpgradeManager& upgrades;
    std::vector<std::string> feedbackWords;
    std::string storePage;
    std::shared_ptr<const game::LeaderboardNamesData> leaderboardNames;
};

// The screen canvas: the main and menu state machines with the start, gameplay
// and end screens, the HUD, the feedback text and the tutorial hands. Built
// inactive-ready: call before the managers are activated.
ScreenRefs BuildScreens(engine::Scene& scene, ScreenWiring& wiring);

}  // namespace content
