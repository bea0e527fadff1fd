/*
 * Turns game events into calls on the publisher SDK or the attribution service. Level starts go to
 * attribution through attributionAnalyticsManager, which OnCreate builds, so OnCreate must run
 * before SendLevelStarted. The other events go to the publisher, with event names partly made from
 * lower-cased button types.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/core/RemoteValues.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

AnalyticsManager* AnalyticsManager::instance = nullptr;

void AnalyticsManager::OnCreate() {
    instance = this;
    // The tokens are copied here, so changing attributionTokens afterwards has no effect on the
    // events sent.
    attributionAnalyticsManager = std::make_unique<AttributionAnalyticsManager>(
        GetScene().GetServices().Attribution(), attributionTokens);
}

void AnalyticsManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer instance that has taken
    // over stays reachable.
    if (instance == this) instance = nullptr;
}

void AnalyticsManager::SendLevelStarted(int levelId) {
    // With no level manager the event still goes out, with a counter of 0.
    const int counter = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : 0;
    attributionAnalyticsManager->SendLevelStarted(levelId, counter);
}

// A button type of "Shop" is sent as "shop_tapped".
void AnalyticsManager::SendButtonTapped(int levelId, const std::string& buttonType) {
    GetScene().GetServices().Publisher().CustomEvent(Lower(buttonType) + "_tapped", levelId);
}

void AnalyticsManager::SendRwButton(int levelId, const std::string& buttonType, const std::string& itemName) {
    GetScene().GetServices().Publisher().CustomEvent(Lower(buttonType) + "_tapped", levelId,
                                                     engine::EventParams().String("item", itemName));
}

void AnalyticsManager::SendCharacterHit(int levelId, const std::string& itemName) {
    GetScene().GetServices().Publisher().CustomEvent("character_hit", levelId,
                                                     engine::EventParams().String("item", itemName));
}

// The item becomes part of the event name here, not a parameter, and keeps its case: "Upgrade"
// with "Hat" gives "upgrade_tapped_Hat".
void AnalyticsManager::SendUpgradeButtonTapped(int levelId, const std::string& buttonType,
                                               const std::string& itemName) {
    GetScene().GetServices().Publisher().CustomEvent(Lower(buttonType) + "_tapped_" + itemName, levelId);
}

void AnalyticsManager::SendTransactionEvent(int levelId, const std::string& currency, int changeAmount,
                                            int finalAmount, const std::string& source) {
    GetScene().GetServices().Publisher().Transaction(currency, levelId, changeAmount, finalAmount, source);
}

void AnalyticsManager::SendLevelCompleted() {
    LevelManager* levels = LevelManager::Instance;
    if (!levels) return;
    const auto level = levels->GetLevel();
    const PlayerController* player = levels->currentPlayer();
    // With the ladder on, its static total is used and the player is not consulted; otherwise a
    // missing player counts as 0.
    const int collectedMoney = RemoteValues(*this).level_end_ladder() ? LevelEndLadder::totalMoneyOnLevelEnd
                               : player ? player->GetTotalCollectedMoneyInLevel()
                                        : 0;
    // The event is keyed by CurrentLevel, while the level's own identifier travels as a parameter,
    // -1 when no level is loaded.
    GetScene().GetServices().Publisher().LevelCompleted(levels->CurrentLevel(),
                                                        engine::EventParams()
                                                            .Int("LevelID", level ? level->LevelID : -1)
                                                            .Int("CollectedMoney", collectedMoney));
}

void AnalyticsManager::SendQualityDetection(int levelId, const std::string& info) {
    GetScene().GetServices().Publisher().CustomEvent("device_quality_set", levelId,
                                                     engine::EventParams().String("quality", info));
}

}  // namespace game
