/*
 * Plays a robbed object's reaction in two stages: a rise with a scale punch at once, then a
 * delayed drop with a shake and a money burst. The object hosts both the delay and the burst's
 * coroutine.
 */
#include "game/collectables/HopAndBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/FallingMoneyBase.h"
#include "game/core/CoroutineHelper.h"

namespace game {
namespace {

constexpr float kHop = 0.5f;

}  // namespace

void HopAndBurst::Play(CollectableBase& object, FallingMoneyBase& fallingMoney) const {
    engine::Transform& t = object.GetTransform();
    engine::MoveY(t, t.Position().y + kHop, 0.2f);
    engine::PunchScale(t, punch, shakeDuration, 10, 1.0f);
    // The settings are copied because this struct may be gone by the landing; `object` and
    // `fallingMoney` are held by reference and must still exist then.
    CoroutineHelper::Delayed(
        object,
        [&object, &fallingMoney, shake = shakeDuration, count = count, onLanding = onLanding] {
            if (onLanding) onLanding();
            engine::Transform& at = object.GetTransform();
            // Measured from the height at landing, so it returns to the start only if the 0.2 s
            // rise has finished: y 0, up to 0.5, back to 0.
            engine::MoveY(at, at.Position().y - kHop, 0.15f).SetEase(engine::Ease::OutBounce);
            engine::ShakeRotation(at, shake, glm::vec3(30.0f, 0.0f, 0.0f), 10, 90.0f, true);
            std::vector<engine::Transform*> source{&at};
            object.StartSequence(fallingMoney.FallMoneys(count, std::move(source), false));
        },
        landDelay);
}

}  // namespace game
