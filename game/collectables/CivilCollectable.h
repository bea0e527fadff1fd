#pragma once

#include "engine/anim/AnimationClip.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/FallingMoneyBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AnimatorOverrideController;
}  // namespace engine

namespace game {

// A civilian on the road holding money; either character takes it (the thief
// robs, the beauty charms). Matches a civilian shop item by `itemId`, whose data
// gives the money.
class CivilCollectable : public CollectableBase {
  public:
    CivilCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::civil}); }

    int itemId = 0;
    engine::Animator* animator = nullptr;
    std::vector<engine::SceneObject*> afterTriggerObjects;  // shown until charmed
    std::string normalTexture, loveTexture;
    engine::MeshRenderer* rend = nullptr;
    static constexpr const char* idle1 = "idle1";
    static constexpr const char* idle2 = "idle2";
    std::optional<FallingMoneyBase> fallingMoney;
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    engine::ClipPtr loveIdleAnim;
    engine::SceneObject* loveParticle = nullptr;
    engine::SceneObject* visualMoneyStack = nullptr;
    int money = 100;

    // The charmed idle plays the love clip in place of the clip named "idle2".
    void SetAnimations();

    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
