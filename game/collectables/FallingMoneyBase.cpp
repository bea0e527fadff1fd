/*
 * Takes bill objects from the level's templates, places them at one source point and swaps each
 * for an icon animation on the money UI. The bills stay listed in moneyFalls until Reset hides and
 * forgets them.
 */
#include "game/collectables/FallingMoneyBase.h"

#include "engine/core/SceneObject.h"
#include "game/economy/MoneyUI.h"
#include "game/flow/LevelManager.h"

namespace game {

engine::Sequence FallingMoneyBase::FallMoneys(int countToSpawn, std::vector<engine::Transform*> transforms,
                                              bool /*waitAfterSpawn*/) {
    if (transforms.empty() || !transforms.front()) co_return;
    const glm::vec3 source = transforms.front()->Position();
    for (int i = 0; i < countToSpawn && LevelManager::Instance; ++i) {
        engine::Transform* bill = LevelManager::Instance->GetPrefabInstanceWithID(MoneyBillPrefabID);
        if (!bill) break;
        moneyFalls.push_back(bill);
        bill->SetPosition(source);
    }
    // Bills of earlier bursts that were not given back yet fly again.
    for (engine::Transform* bill : moneyFalls) {
        // The loop covers the whole list, not just this burst: 5 bills and then 3 without a Reset
        // between them start 5 icons, then 8.
        if (MoneyUI::Instance) MoneyUI::Instance->AnimateMoneyUI(source, 0.0f);
        bill->Object().SetActive(false);
    }
    if (MoneyUI::Instance) MoneyUI::Instance->SetLast();
}

void FallingMoneyBase::Reset() {
    for (engine::Transform* bill : moneyFalls) bill->Object().SetActive(false);
    moneyFalls.clear();
    lastScore = 0;
}

}  // namespace game
