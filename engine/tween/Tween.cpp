/*
 * Turns elapsed time into eased progress for the derived tweens. The setters store options and
 * return the tween for chaining. Advance works out the loop and the position within it, and
 * ApplyAt eases that position and passes it to the derived Apply. Begin runs once, ahead of the
 * first Apply, whether Advance or a completing Kill gets there first. Finish and Kill both set
 * m_killed before the end callbacks run, so a Kill from inside one returns at once.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless mark, and 0 becomes 1, so m_loops is never 0.
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* key, std::weak_ptr<LifeToken> life) {
    m_targetKey = key;
    m_targetLife = std::move(life);
    m_hasTarget = true;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update, bool ignoreTimeScale) {
    m_update = update;
    m_ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    m_onKill = std::move(callback);
    return *this;
}

bool Tween::TargetGone() const {
    if (!m_hasTarget) return false;
    const auto life = m_targetLife.lock();
    return !life || !life->alive;
}

void Tween::ApplyAt(float t, bool backwards) {
    // Mirrored before easing, so the way back retraces the same curve: a quarter into a backward
    // loop gives p = 0.75.
    const float p = backwards ? 1.0f - t : t;
    Apply(Evaluate(m_ease, p), p);
}

void Tween::Advance(float dt) {
    if (m_killed || m_paused) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    m_elapsed += dt;
    const float t = m_elapsed - m_delay;
    if (t < 0.0f) return;
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    // The update callback may kill or complete this tween; it then must not finish a second time.
    if (m_duration <= 0.0f) {
        // A zero-length tween jumps to its end here, which also avoids dividing by zero below. If
        // it is endless, it applies the end on each advance and stays active until killed.
        m_completedLoops = m_loops < 0 ? 0 : m_loops;
        ApplyAt(1.0f, EndsBackwards());
        if (m_onUpdate) m_onUpdate();
        if (m_loops >= 0 && !m_killed) Finish();
        return;
    }
    // With a duration of 2, t = 5 gives cycle 2 and local 0.5; a yoyo runs forwards there because
    // the cycle is even.
    const int cycle = static_cast<int>(std::floor(t / m_duration));
    if (m_loops >= 0 && cycle >= m_loops) {
        m_completedLoops = m_loops;
        ApplyAt(1.0f, EndsBackwards());
        if (m_onUpdate) m_onUpdate();
        if (!m_killed) Finish();
        return;
    }
    // A long step can cross several loops, and each one crossed gets its own OnLoopStart so that
    // no range shift is skipped.
    while (m_completedLoops < cycle) {
        ++m_completedLoops;
        OnLoopStart(m_completedLoops);
    }
    const float local = (t - static_cast<float>(cycle) * m_duration) / m_duration;
    ApplyAt(local, m_loopType == LoopType::Yoyo && cycle % 2 == 1);
    if (m_onUpdate) m_onUpdate();
}

void Tween::Finish() {
    m_completed = true;
    m_killed = true;
    // Moved out first: a callback may replace the callbacks of its own tween.
    if (auto onComplete = std::move(m_onComplete)) onComplete();
    RunOnKill();
}

void Tween::RunOnKill() {
    if (auto onKill = std::move(m_onKill)) onKill();
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    // A tween whose target is gone has nothing left to place.
    if (complete && !TargetGone()) {
        if (!m_begun) {
            m_begun = true;
            Begin();
        }
        // An endless tween keeps its count and completes at the forward end.
        if (m_loops > 0) m_completedLoops = m_loops;
        ApplyAt(1.0f, EndsBackwards());
        Finish();
        return;
    }
    m_killed = true;
    RunOnKill();
}

}  // namespace engine
