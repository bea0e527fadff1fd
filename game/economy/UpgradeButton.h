#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/UpgradeValues.h"
#include "game/player/CharacterTypes.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UpgradeManager;
struct ShopCharacterItemDataDetail;

// One character's upgrade button on the start screen: a level bought for money,
// or once per level won by a rewarded ad when the wallet is short.
class UpgradeButton : public engine::Component {
  public:
    CharacterType type = CharacterType::thief;
    engine::Text* levelText = nullptr;
    engine::Text* moneyPanelText = nullptr;
    engine::Image* stackMoneyImage = nullptr;
    engine::Image* ppImage = nullptr;
    engine::SceneObject* freeRwPanel = nullptr;
    engine::SceneObject* moneyPanel = nullptr;
    engine::SceneObject* noMoneyGrey = nullptr;
    engine::SceneObject* maxedPanel = nullptr;
    engine::Button* mainButton = nullptr;
    UpgradeManager* manager = nullptr;

    // Per level, cleared by Reset: an ad was asked for from this button; it raised its level.
    bool rwWatched = false;
    bool anyUpgraded = false;
    UpgradeValues upgradeValues;
    bool playMyAnim = false;
    bool isMaxLevel = false;
    // The free offer went to one of the two buttons during this level.
    static bool freePlayed;

    void OnCreate() override;

    void MainButton_OnClick();
    void OnWButtonClicked();
    void OnRewardedFinished();
    void OnRewardedSkippedOrFailed() {}
    void UpdateUI(const UpgradeValues& values, int level, bool maxed, bool enableFree);
    void Reset();
    void OnCharactersChanged(const ShopCharacterItemDataDetail& item);

  private:
    // The new level, its starting stack at once and the report; shared by both ways of upgrading.
    void RaiseLevel(const char* analyticsButton);
    void ShowOffer(bool offer);

    engine::Subscription m_click;
};

}  // namespace game
