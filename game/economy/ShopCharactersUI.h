#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/economy/ShopItemData.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ShopCategoryGrid;

// The character shop's panel: the active set's couple on a platform that a
// horizontal drag in the upper half of the screen turns, and the pages of set cards.
class ShopCharactersUI : public engine::Component {
  public:
    // The couple faces the camera at this turn of its platform.
    static constexpr float kPlatformOpeningYaw = -90.0f;
    engine::Transform* platform = nullptr;
    engine::Transform* beautyRefPoint = nullptr;
    engine::Transform* thiefRefPoint = nullptr;
    std::vector<engine::ParticleEffect*> spawnParticles;
    std::shared_ptr<const engine::ObjectTemplate> shopItemPrefab;
    // The beauty and the thief made for a set, by set id; made once a run.
    std::map<int, std::pair<engine::SceneObject*, engine::SceneObject*>> availableCharacterVisuals;
    std::pair<engine::SceneObject*, engine::SceneObject*> lastVisuals{nullptr, nullptr};
    std::vector<ShopCategoryGrid*> grids;
    int enteredItemIndex = 0;
    float SwipeStartPosition = 0.0f;
    float CurrentSwipePosition = 0.0f;
    float mDifference = 0.0f;
    float left_right_speed = 100.0f;

    void OnEnable() override;
    void Update() override;

    // Fills the pages with cards, four sets a page, in the shop's order.
    void Initialize();
    void UpdateUI();
    void SetVisuals();
    // Wears the set: stored as active, on the road's couple, and told to every listener.
    void OnCharacterSelected(int id);
    const ShopCharacterItemDataDetail* GetCharacterItemData(int id) const;
    bool AnyItemChanged() const;
    void PlaySpawnParticles();
    void RotateYByXinput(float difference);

  private:
    // The sets shown on page `page`.
    std::vector<const ShopCharacterItemDataDetail*> PageItems(std::size_t page) const;
};

}  // namespace game
