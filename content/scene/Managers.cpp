/*
 * Creates the objects that run the game and fills in the settings that come from the game data.
 * The managers share one inactive object, which is returned still inactive, so the caller can
 * finish the wiring and then wake them together. Later steps read what earlier ones stored, so the
 * order of the lines matters.
 */
#include "content/scene/Managers.h"

#include "content/GameData.h"
#include "content/templates/AwardTemplates.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdvertisementManager.h"
#include "game/ads/InAppReviewController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ServiceAnalyticsController.h"
#include "game/core/InputManager.h"
#include "game/core/KeyboardDrag.h"
#include "game/device/TutorialManager.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/Awards.h"

namespace content {

Managers CreateManagers(engine::Scene& scene, const GameData& data) {
    // On an object of its own, so it does not wait for the inactive managers object.
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    Managers m;
    m.object = &scene.CreateObject("Managers", nullptr, false);
    m.input = &m.object->AddComponent<game::InputManager>();
    m.object->AddComponent<game::KeyboardDrag>();
    m.game = &m.object->AddComponent<game::GameManager>();
    m.serviceAnalytics = &m.object->AddComponent<game::ServiceAnalyticsController>();
    m.analytics = &m.object->AddComponent<game::AnalyticsManager>();
    m.vibrations = &m.object->AddComponent<game::VibrationsManager>();
    m.tutorial = &m.object->AddComponent<game::TutorialManager>();
    m.ads = &m.object->AddComponent<game::AdvertisementManager>();
    m.ads->_rewardedVideoAdUnits = data.settings.rewardedUnits;
    m.ads->_interstitialAdUnits = data.settings.interstitialUnits;
    m.ads->_bannerAdUnits = data.settings.bannerUnits;
    m.awards = &m.object->AddComponent<game::Awards>();
    m.awards->awards = MakeAwardDefinitions();
    // The shops' data first: characters read the active set when a level is built.
    m.shop = &m.object->AddComponent<game::ShopManager>();
    m.shop->characterDatas = MakeCharacterSetData(data.characterSets);
    m.progression = &m.object->AddComponent<game::ShopCharacterProggression>();
    // Takes the list from the shop, so it must follow the line that fills it; both then work on
    // the same sets.
    m.progression->characterDatas = m.shop->characterDatas;
    m.moneyShop = &m.object->AddComponent<game::MoneyShopManager>();
    // A separate read-only object made from the data, which the shop manager owns jointly with
    // whoever else holds the pointer.
    m.moneyShop->civilItemData = std::make_shared<const game::ShopCivilItemData>(data.civilians);
    m.upgrades = &m.object->AddComponent<game::UpgradeManager>();
    m.review = &m.object->AddComponent<game::InAppReviewController>();
    m.levels = &m.object->AddComponent<game::LevelManager>();
    // Two scene roots outside the managers object, so they are not inactive along with it.
    m.levelParent = &scene.CreateObject("Level").GetTransform();
    m.poolParent = &scene.CreateObject("Pool").GetTransform();
    // The game manager was added long before these two, so its links can only be set here, once
    // both exist.
    m.game->LevelManager = m.levels;
    m.game->TutorialManager = m.tutorial;
    return m;
}

}  // namespace content
