/*
 * Pays out a pile by starting a falling-money sequence and then hiding the pile. The effect object
 * is made in OnCreate, which must have run before the pile is collected.
 */
#include "game/collectables/StaticMoneyCollectable.h"

#include "engine/core/SceneObject.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/LevelManager.h"

namespace game {
namespace {

constexpr int kBurstCount = 5;

}  // namespace

void StaticMoneyCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    // Empty until OnCreate has run, so an earlier reset skips it.
    if (fallingMoney) fallingMoney->Reset();
}

void StaticMoneyCollectable::OnCollected(CharacterStat stat) {
    CollectableBase::OnCollected(stat);
    // Hosted by the level manager: the pile is deactivated right after.
    std::vector<engine::Transform*> source{&GetTransform()};
    engine::Component& host = LevelManager::Instance
                                  ? static_cast<engine::Component&>(*LevelManager::Instance)
                                  : static_cast<engine::Component&>(*this);
    // Dereferenced without a check, unlike in ResetBehaviour.
    host.StartSequence(fallingMoney->FallMoneys(kBurstCount, std::move(source), false));
    Object().SetActive(false);
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
}

}  // namespace game
