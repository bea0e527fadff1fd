/*
 * Moves a hand back and forth along x in an endless coroutine made of two tweens per round.
 * Enabling stops the previous routine and starts a new one after a short delay, and disabling
 * stops it. The tweens share one id, so a newly created level can kill them all in one call.
 */
#include "game/collectables/HandObstacle.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr float kLegSeconds = 0.75f;

}  // namespace

void HandObstacle::OnCreate() {
    BoxObstacle::OnCreate();
    // For the object's whole life: a new level stops every hand, pooled ones included.
    if (GameManager::Instance) {
        m_levelCreated =
            GameManager::Instance->OnLevelCreated.Add([this] { GetScene().Tweens().Kill(kSweepTweenId); });
    }
}

void HandObstacle::OnEnable() {
    ResetBehaviour();
    // The level builder places the hand right after enabling it.
    CoroutineHelper::Delayed(
        *this, [this] { loopRoutine = StartSequence(Sweep()); }, 0.1f);
}

// Runs both before a start and on disabling, so at most one sweep is held in loopRoutine; the
// empty handle marks that none is running.
void HandObstacle::ResetBehaviour() {
    loopRoutine.Stop();
    loopRoutine = {};
}

engine::Sequence HandObstacle::Sweep() {
    const auto* capture = GetComponent<TransformDataCapture>();
    if (!capture) {
        engine::Log::Error("Hand '{}' has no transform capture and cannot sweep", Object().Name());
        co_return;
    }
    for (;;) {
        const float authoredX = capture->dt.Position.x;
        // The sign of the authored x picks the side: from 2.5 the hand goes to 1 and back, from
        // -2.5 to -1 and back, 1.5 s a round. An authored x of 0 goes to -1.
        engine::Tween& out = engine::MoveX(GetTransform(), authoredX > 0.0f ? 1.0f : -1.0f, kLegSeconds)
                                 .SetEase(engine::Ease::InOutSine)
                                 .SetId(kSweepTweenId);
        co_await engine::WaitForCompletion(out);
        engine::Tween& back = engine::MoveX(GetTransform(), authoredX, kLegSeconds)
                                  .SetEase(engine::Ease::InOutSine)
                                  .SetId(kSweepTweenId);
        co_await engine::WaitForCompletion(back);
    }
}

}  // namespace game
