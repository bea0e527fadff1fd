#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"
#include "game/economy/UpgradeValues.h"
#include "game/player/CharacterTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

class Character;
class UpgradeButton;

// The two upgrade buttons of the start screen and the level table behind them:
// each character's upgrade level decides the money it carries when a level begins.
class UpgradeManager : public engine::Component {
  public:
    static UpgradeManager* instance;
    static constexpr const char* kThiefLevelKey = "ThiefUpgradeButtonLevel";
    static constexpr const char* kBeautyLevelKey = "BeautyUpgradeButtonLevel";
    static constexpr const char* kRewardedButtonName = "upgrade_button_clicked";

    // Element 0 is the thief's button, element 1 the beauty's.
    std::array<UpgradeButton*, 2> upgradeButtons{};
    // The money-stack picture of level i + 1 at element i.
    std::vector<std::string> moneyStackSprites;
    // Element i for level i + 1; empty while the upgrades are switched off.
    std::vector<UpgradeValues> upgradeValues;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateButtonUis();

    // The stored level, 1 when nothing (or nothing sensible) is stored.
    static int Level(const engine::Preferences& prefs, CharacterType type);
    static void SetLevel(engine::Preferences& prefs, CharacterType type, int level);
    // The price a button at that level asks; none at the last level (which sells nothing)
    // and while the upgrades are switched off.
    std::optional<int> PriceAt(int level) const;
    bool IsMaxLevel(int level) const { return level >= static_cast<int>(upgradeValues.size()); }
    // The character of that look in the current level, or null.
    Character* CharacterOf(CharacterType type) const;
    const std::string* StackSprite(int level) const;

  private:
    void OnLevelCreated();
    void OnLevelStarted();
    engine::Sequence Pulse();

    engine::SequenceHandle upgradeAnimRout;
    engine::Subscription m_levelCreated, m_levelStarted, m_charactersChanged;
};

}  // namespace game
