/*
 * Runs the start screen's two upgrade buttons and turns stored upgrade levels into starting money.
 * With the feature on, OnCreate reads the level table and subscribes to the level events; with it
 * off the table stays empty, and the price and button updates take that as their sign to do
 * nothing. Each created level shows the buttons again, pays the characters and starts the pulse;
 * the level's start hides the buttons and ends the pulse. Levels live in the preferences and are
 * read afresh at each use.
 */
#include "game/economy/UpgradeManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RemoteValues.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeButton.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"

#include <algorithm>

namespace game {

UpgradeManager* UpgradeManager::instance = nullptr;

namespace {

const char* LevelKey(CharacterType type) {
    return type == CharacterType::thief ? UpgradeManager::kThiefLevelKey : UpgradeManager::kBeautyLevelKey;
}

}  // namespace

void UpgradeManager::OnCreate() {
    instance = this;
    UpgradeButton::freePlayed = false;
    if (GameManager::Instance) {
        // Subscribed ahead of the feature check, so character changes reach the buttons even while
        // the upgrades are switched off.
        m_charactersChanged =
            GameManager::Instance->OnCharactersChanged.Add([this](const ShopCharacterItemDataDetail& item) {
                for (UpgradeButton* button : upgradeButtons) {
                    if (button) button->OnCharactersChanged(item);
                }
            });
    }
    if (!RemoteValues(*this).upgrade_system_active()) {
        for (UpgradeButton* button : upgradeButtons) {
            if (button) button->Object().SetActive(false);
        }
        // Returning here skips the level-created subscription, so OnLevelCreated does not bring
        // the hidden buttons back.
        return;
    }
    if (GameManager::Instance) {
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { OnLevelCreated(); });
        m_levelStarted = GameManager::Instance->OnLevelStarted.Add([this] { OnLevelStarted(); });
    }
    upgradeValues = ReadUpgradeValues(RemoteValues(*this));
    UpdateButtonUis();
}

// Gives the buttons the shop character that is active now, without waiting for a change event.
void UpgradeManager::Start() {
    const ShopCharacterItemDataDetail* item =
        ShopManager::instance
            ? ShopManager::instance->GetActiveItem(ShopCategory::main, ShopItemType::character)
            : nullptr;
    if (!item) return;
    for (UpgradeButton* button : upgradeButtons) {
        if (button) button->OnCharactersChanged(*item);
    }
}

void UpgradeManager::OnDestroy() {
    // Another manager may have taken the slot since; its entry must stay.
    if (instance == this) instance = nullptr;
}

int UpgradeManager::Level(const engine::Preferences& prefs, CharacterType type) {
    return std::max(prefs.GetInt(LevelKey(type), 1), 1);
}

void UpgradeManager::SetLevel(engine::Preferences& prefs, CharacterType type, int level) {
    prefs.SetInt(LevelKey(type), level);
}

std::optional<int> UpgradeManager::PriceAt(int level) const {
    // With three rows, levels 1 and 2 ask the prices of rows 0 and 1, and level 3 has none.
    if (upgradeValues.empty() || IsMaxLevel(level)) return std::nullopt;
    return RowOfLevel(upgradeValues, level).money;
}

Character* UpgradeManager::CharacterOf(CharacterType type) const {
    PlayerController* player = LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
    if (!player) return nullptr;
    // The thief is the character whose cType is bad; any other type looks for good. The first
    // match is returned.
    const CharacterStat role = type == CharacterType::thief ? CharacterStat::bad : CharacterStat::good;
    const auto found = std::find_if(player->characters.begin(), player->characters.end(),
                                    [role](const Character* c) { return c->cType == role; });
    return found == player->characters.end() ? nullptr : *found;
}

const std::string* UpgradeManager::StackSprite(int level) const {
    if (moneyStackSprites.empty()) return nullptr;
    const int last = static_cast<int>(moneyStackSprites.size()) - 1;
    // Levels past the last picture keep it: with 5 pictures, level 9 gives element 4. The pointer
    // aims into moneyStackSprites, so it holds only while that vector is unchanged.
    return &moneyStackSprites[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

void UpgradeManager::UpdateButtonUis() {
    if (upgradeValues.empty()) return;
    // One draw of 0 or 1 serves both buttons, so of a thief's and a beauty's button exactly one
    // gets enableFree. Each call draws again.
    const bool freeOnThief = GetScene().GetRandom().IntExclusive(0, 2) == 1;
    const engine::Preferences& prefs = GetScene().GetServices().Prefs();
    for (UpgradeButton* button : upgradeButtons) {
        if (!button) continue;
        const int level = Level(prefs, button->type);
        const bool enableFree = (button->type == CharacterType::thief) == freeOnThief;
        button->UpdateUI(RowOfLevel(upgradeValues, level), level, IsMaxLevel(level), enableFree);
    }
}

void UpgradeManager::OnLevelCreated() {
    for (UpgradeButton* button : upgradeButtons) {
        if (!button) continue;
        button->Object().SetActive(true);
        // Reset must precede UpdateButtonUis, so that the new offer is set up on cleared per-level
        // flags.
        button->Reset();
    }
    UpdateButtonUis();
    const engine::Preferences& prefs = GetScene().GetServices().Prefs();
    for (const CharacterType type : {CharacterType::thief, CharacterType::beauty}) {
        const int money = StartingMoney(upgradeValues, Level(prefs, type));
        Character* character = CharacterOf(type);
        if (money > 0 && character) character->IncreaseUpgradedMoney(money);
    }
    // Ends a pulse left from an earlier level, or two loops would drive the same buttons.
    StopSequence(upgradeAnimRout);
    upgradeAnimRout = StartSequence(Pulse());
}

void UpgradeManager::OnLevelStarted() {
    // Stopping the sequence only prevents further swings; a tween already running is ended by its
    // id, which must match the ids set in Pulse.
    GetScene().Tweens().Kill("upgradebutton");
    GetScene().Tweens().Kill("upgradebutton1");
    for (UpgradeButton* button : upgradeButtons) {
        if (button) button->Object().SetActive(false);
    }
    StopSequence(upgradeAnimRout);
}

// The buttons swing in opposite phase: for 0.65 s the first grows to 1.12 while the second goes to
// 1, then they swap, 1.3 s for a full cycle. The loop has no end of its own and runs until
// StopSequence.
engine::Sequence UpgradeManager::Pulse() {
    const auto swing = [this](std::size_t index, float scale, bool sine) {
        UpgradeButton* button = upgradeButtons[index];
        auto* rect = button ? button->Object().GetComponent<engine::RectTransform>() : nullptr;
        // playMyAnim is read at every half-cycle, so a change takes hold at the next swing.
        if (!rect || !button->playMyAnim) return;
        engine::Tween& tween = engine::TweenScale(*rect, glm::vec3(scale), 0.65f);
        tween.SetId(index == 0 ? "upgradebutton" : "upgradebutton1");
        if (sine) tween.SetEase(engine::Ease::InOutSine);
    };
    while (true) {
        swing(0, 1.12f, true);
        swing(1, 1.0f, false);
        co_await engine::WaitSeconds(0.65f);
        swing(0, 1.0f, false);
        swing(1, 1.12f, true);
        co_await engine::WaitSeconds(0.65f);
    }
}

}  // namespace game
