#pragma once

#include "game/collectables/CollectableBase.h"
#include "game/collectables/FallingMoneyBase.h"

#include <optional>

namespace game {

// A money bag: the thief robs it (it hops and bursts money), the beauty only
// makes it wobble. Gone two seconds after the first touch.
class BagCollectable : public CollectableBase {
  public:
    BagCollectable() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::bag}); }

    float shakeScaleAnimDuration = 0.35f;
    std::optional<FallingMoneyBase> fallingMoney;
    int fallMoneyCount = 5;
    glm::vec3 baseScale{1.0f};

    void ChangeFace(const ShopCharacterItemDataDetail& dataDetail) override;
    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
