/*
 * Runs the character shop panel on top of ShopManager's list of sets. Initialize makes the cards
 * page by page and stores them in the grids; UpdateUI later pairs card and set by position, so the
 * list has to keep its order once the cards exist. The active id lives in the preferences: a
 * choice is written there first, and the couple and cards are then redrawn from it. The couples
 * are made on first need and afterwards only switched on and off.
 */
#include "game/economy/ShopCharactersUI.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// PageItems cuts the list by this number for both Initialize and UpdateUI, so cards and sets stay
// in step: page 0 holds positions 0 to 3, page 1 positions 4 to 7.
constexpr std::size_t kPerPage = 4;

void PlayLight() {
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
}

}  // namespace

// Keeps the set id worn at this moment as the mark AnyItemChanged compares with; despite the name
// it is an id, not a position in the list.
void ShopCharactersUI::OnEnable() {
    if (ShopManager::instance)
        enteredItemIndex =
            ShopManager::instance->GetActiveItemIndex(ShopCategory::main, ShopItemType::character);
}

// With six sets, page 1 runs from 4 to min(8, 6) and gives two items, and page 2 starts past the
// end and gives none. The pointers are borrowed from the manager's list and last as long as it
// holds the sets.
std::vector<const ShopCharacterItemDataDetail*> ShopCharactersUI::PageItems(std::size_t page) const {
    std::vector<const ShopCharacterItemDataDetail*> items;
    if (!ShopManager::instance) return items;
    const auto& sets = ShopManager::instance->characterDatas->items;
    for (std::size_t i = page * kPerPage; i < std::min(page * kPerPage + kPerPage, sets.size()); ++i)
        items.push_back(sets[i].get());
    return items;
}

void ShopCharactersUI::Initialize() {
    if (!shopItemPrefab) {
        engine::Log::Error("The character shop has no card template; it shows no sets");
        return;
    }
    for (std::size_t page = 0; page < grids.size(); ++page) {
        ShopCategoryGrid* grid = grids[page];
        // Cards hang under the grid's own object when it has no separate rect; the same parent is
        // arranged below.
        engine::Transform* parent = grid->gridRect ? &grid->gridRect->GetTransform() : &grid->GetTransform();
        for (const ShopCharacterItemDataDetail* item : PageItems(page)) {
            engine::SceneObject& card = shopItemPrefab->Instantiate(GetScene(), parent);
            // Set 3 gives "ShopItem3", with "ShopItem3Use" and "ShopItem3Unlock" for its buttons.
            const std::string name = "ShopItem" + std::to_string(item->itemId);
            card.SetName(name);
            auto* shopItem = card.GetComponent<ShopItem>();
            if (!shopItem) continue;
            // Every card's buttons by a name of their own, for scripts.
            if (shopItem->useButton) shopItem->useButton->Object().SetName(name + "Use");
            if (shopItem->foot.rewardedButton)
                shopItem->foot.rewardedButton->Object().SetName(name + "Unlock");
            // Without this link the card's use click and its finished unlock return early.
            shopItem->ui = this;
            grid->items.push_back(shopItem);
        }
        grid->layout.Arrange(*parent);
    }
}

// Puts the platform back to its opening turn on any refresh, so a turn made by dragging is lost
// after a set is chosen. The worn card calls OnCharacterSelected from its own UpdateUI; that
// method must not call back here, or the two would never end.
void ShopCharactersUI::UpdateUI() {
    if (platform) platform->SetLocalEulerAngles({0.0f, kPlatformOpeningYaw, 0.0f});
    SetVisuals();
    for (std::size_t page = 0; page < grids.size(); ++page) {
        const auto items = PageItems(page);
        const auto& cards = grids[page]->items;
        for (std::size_t i = 0; i < cards.size() && i < items.size(); ++i) cards[i]->UpdateUI(*items[i]);
    }
}

// Hides the last couple, then shows the one kept for the active id or makes it. With no active set
// the platform stays empty.
void ShopCharactersUI::SetVisuals() {
    for (engine::SceneObject* visual : {lastVisuals.first, lastVisuals.second}) {
        if (visual) visual->SetActive(false);
    }
    // Cleared before the early return, so the pair doesn't go on naming a hidden couple.
    lastVisuals = {nullptr, nullptr};
    const ShopCharacterItemDataDetail* item =
        ShopManager::instance
            ? ShopManager::instance->GetActiveItem(ShopCategory::main, ShopItemType::character)
            : nullptr;
    if (!item) return;
    const auto known = availableCharacterVisuals.find(item->itemId);
    if (known != availableCharacterVisuals.end()) {
        lastVisuals = known->second;
        for (engine::SceneObject* visual : {lastVisuals.first, lastVisuals.second}) {
            if (visual) visual->SetActive(true);
        }
        return;
    }
    // Either half may come out null when its template or anchor is missing, so users of the pair
    // check both pointers.
    const auto make = [this](const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                             engine::Transform* at) -> engine::SceneObject* {
        if (!prefab || !at) return nullptr;
        engine::SceneObject& visual = prefab->Instantiate(GetScene(), at);
        // Scale, position and turn are reset so that the anchor alone decides how the figure
        // stands, whatever the template's root carries.
        visual.GetTransform().SetLocalScale(glm::vec3(1.0f));
        visual.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        visual.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
        return &visual;
    };
    lastVisuals = {make(item->beautyPrefab, beautyRefPoint), make(item->thiefPrefab, thiefRefPoint)};
    // A missing half is stored as null too and isn't tried again for this id.
    availableCharacterVisuals[item->itemId] = lastVisuals;
}

// The id is stored first because GetActiveItem reads it back from the preferences. An id that no
// set has is still stored, but raises no event. The worn card also comes through here on a
// refresh, so listeners can hear the same set again.
void ShopCharactersUI::OnCharacterSelected(int id) {
    if (!ShopManager::instance) return;
    ShopManager::instance->SetActiveItemIndex(ShopCategory::main, ShopItemType::character, id);
    PlayerController* player = LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
    if (player) player->UpdateCharacters();
    const ShopCharacterItemDataDetail* item =
        ShopManager::instance->GetActiveItem(ShopCategory::main, ShopItemType::character);
    if (item && GameManager::Instance) GameManager::Instance->OnCharactersChanged.Raise(*item);
}

const ShopCharacterItemDataDetail* ShopCharactersUI::GetCharacterItemData(int id) const {
    if (!ShopManager::instance) return nullptr;
    for (const auto& item : ShopManager::instance->characterDatas->items) {
        if (item->itemId == id) return item.get();
    }
    return nullptr;
}

// Compares the ids at both ends only: going from set 1 to 2 and back to 1 counts as no change.
bool ShopCharactersUI::AnyItemChanged() const {
    return ShopManager::instance && ShopManager::instance->GetActiveItemIndex(
                                        ShopCategory::main, ShopItemType::character) != enteredItemIndex;
}

void ShopCharactersUI::PlaySpawnParticles() {
    for (engine::ParticleEffect* effect : spawnParticles) {
        if (effect) effect->Play(true);
    }
}

// Adds to the present turn and keeps the other two axes; at a remote speed of 2, a difference of 5
// turns the platform by 10 degrees.
void ShopCharactersUI::RotateYByXinput(float difference) {
    if (!platform) return;
    const glm::vec3 angles = platform->LocalEulerAngles();
    const float degrees = RemoteValues(*this).shop_character_rotate_speed() * difference;
    platform->SetLocalEulerAngles({angles.x, angles.y + degrees, angles.z});
}

void ShopCharactersUI::Update() {
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    const float upperHalf = static_cast<float>(GetScene().ScreenSize().y) * 0.5f;
    // Press and release are felt anywhere on the panel, so both come before the test for the upper
    // half.
    if (pointer.pressedThisFrame) PlayLight();
    if (pointer.releasedThisFrame) PlayLight();
    // A drag only turns the platform above the cards, in the upper half of the screen.
    if (pointer.position.y < upperHalf) return;
    const float difference = PlayerMovement::CheckSwipeByInputPosition(
        pointer, pointer.position.x, SwipeStartPosition, CurrentSwipePosition, mDifference, left_right_speed);
    // Differences up to 0.1 either way are dropped, so a resting finger doesn't make the platform
    // creep.
    if (std::abs(difference) > 0.1f) RotateYByXinput(difference);
}

}  // namespace game
