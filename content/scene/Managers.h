#pragma once

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {
class AdvertisementManager;
class Awards;
class AnalyticsManager;
class InAppReviewController;
class GameManager;
class InputManager;
class LevelManager;
class MoneyShopManager;
class ShopCharacterProggression;
class ShopManager;
class ServiceAnalyticsController;
class TutorialManager;
class UpgradeManager;
class VibrationsManager;
}  // namespace game

namespace content {

// The managers of a run on one object, created inactive so the scene can wire
// them before they wake. The event system comes first, so clicks land before
// the game's own frame step.
struct Managers {
    engine::SceneObject* object = nullptr;
    game::GameManager* game = nullptr;
    game::LevelManager* levels = nullptr;
    game::InputManager* input = nullptr;
    game::AnalyticsManager* analytics = nullptr;
    game::ServiceAnalyticsController* serviceAnalytics = nullptr;
    game::VibrationsManager* vibrations = nullptr;
    game::TutorialManager* tutorial = nullptr;
    game::AdvertisementManager* ads = nullptr;
    game::Awards* awards = nullptr;
    game::ShopManager* shop = nullptr;
    game::ShopCharacterProggression* progression = nullptr;
    game::MoneyShopManager* moneyShop = nullptr;
    game::UpgradeManager* upgrades = nullptr;
    game::InAppReviewController* review = nullptr;
    engine::Transform* levelParent = nullptr;
    engine::Transform* poolParent = nullptr;
};

struct GameData;

Managers CreateManagers(engine::Scene& scene, const GameData& data);

}  // namespace content
