#pragma once

#include "game/collectables/CollectableBase.h"
#include "game/collectables/FallingMoneyBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RigidBody;
class Transform;
struct Material;
}  // namespace engine

namespace game {

// A safe on the road: the thief robs it (it hops, opens and bursts money), the
// beauty is hit by it (it is knocked away, or vanishes). Touched once per level.
class BankcaseCollectable : public CollectableBase {
  public:
    BankcaseCollectable() {
        data = std::make_shared<CollectableData>(CollectableData{CollectableType::bankcase});
    }

    engine::Transform* caseDoor = nullptr;
    float shakeScaleAnimDuration = 0.35f;
    glm::vec3 caseDoorRot{0.0f};
    std::vector<engine::Transform*> moneyFallPositions;
    engine::SceneObject* rotatingOutline = nullptr;
    std::shared_ptr<engine::Material> normalMaterial, fadeMaterial;
    std::optional<FallingMoneyBase> fallingMoney;
    engine::RigidBody* rb = nullptr;
    std::vector<engine::MeshRenderer*> rnds;

    void ChangeFace(const ShopCharacterItemDataDetail& dataDetail) override;
    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override;
    void OnEnable() override;

  private:
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
