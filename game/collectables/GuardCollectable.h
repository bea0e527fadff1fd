#pragma once

#include "engine/core/Handle.h"
#include "game/collectables/CollectableBase.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class LookAtCamera;

// A guard on the road: the thief is hit and the guard draws its gun (and stays
// armed), the beauty charms it.
class GuardCollectable : public CollectableBase {
  public:
    GuardCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::guard}); }

    engine::Animator* animator = nullptr;
    std::string normalTexture, loveTexture;
    engine::MeshRenderer* rend = nullptr;
    std::vector<engine::SceneObject*> afterTriggerObjects;  // shown until charmed
    static constexpr const char* idle1 = "idle1";
    static constexpr const char* idle2 = "idle2";
    static constexpr const char* onHitAnim = "hit";
    engine::SceneObject* idleGun = nullptr;  // holstered
    engine::SceneObject* hitGun = nullptr;   // drawn
    engine::SceneObject* loveParticle = nullptr;
    game::LookAtCamera* lookAt = nullptr;

    void PlayGunAnim();
    void PlayMinigame();
    void PlayIdle();
    void PlayIdle22();
    void OpenHandGun(bool open);

    void ChangeFace(const ShopCharacterItemDataDetail& dataDetail) override;
    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override;
    void OnEnable() override;

  private:
    void SetOutlineActive(bool active);

    // Looked for once: a guard is switched on at every level build, and the search walks all
    // his parts.
    engine::Handle<engine::SceneObject> m_outline;
    bool m_outlineSought = false;
};

}  // namespace game
