#pragma once

#include "game/player/Character.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ThiefCharAnimationController;

// An award the thief can wear on his back, by award id.
struct ThiefAward {
    std::string id;
    engine::SceneObject* award = nullptr;
};

// The thief: cracks bankcases for money, loses money to guards, wears the
// awards he wins on his back.
class ThiefCharacter : public Character {
  public:
    static constexpr const char* awardParentFindStr = "mixamorig:Spine1";
    // Index of the award given last, kept by the level end's award order.

    ThiefCharAnimationController* animationC = nullptr;
    glm::vec2 bustedCachedPos{0.0f};
    engine::Image* busted = nullptr;
    engine::Text* bustedText = nullptr;
    engine::RectTransform* bustedRect = nullptr;
    engine::RectTransform* bustedTextrect = nullptr;
    engine::Transform* awardsOnBack = nullptr;
    std::vector<ThiefAward> awards;
    engine::Transform* awardParent = nullptr;

    void OnCreate() override;
    void SetVisuals() override;
    void Reset() override;
    void OnGuardTriggered() override;
    void OnBankcaseTriggered(engine::SceneObject& bankcase) override;
    void OnCivilTriggered(int civilMoney) override;
    void OnBagTriggered() override;
    void OnLevelEnded() override;
    void MoveToDefaultX() override;
    // Shows the award at the current award index.
    void OpenAward() override;
    void OpenAward(const std::string& awardId);

    // Re-attaches the award holder to the current visual's spine.
    void SetAwardParent();
    void OpenBusted();

  protected:
    // The id of the award at the stored award index.
    std::string CurrentAwardId() const;
    engine::SceneObject* CreateCharacterVisual(const ShopCharacterItemDataDetail& item) override;
};

}  // namespace game
