/*
 * Advances the tweens it owns in passes and kills or queries them by id or target. AdvanceFrame
 * runs the frame tweens, then spends accumulated real time on fixed tweens that ignore the time
 * scale; AdvanceFixed steps the other fixed ones. A kill only makes a tween inactive, and it keeps
 * its slot until Compact runs at the end of an advance.
 */
#include "engine/tween/TweenRegistry.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void TweenRegistry::Pass(TweenUpdate update, std::optional<float> scaledDelta,
                         std::optional<float> realDelta) {
    // While this is above zero Compact erases nothing, so an advance started from a callback
    // cannot shift the slots under this loop.
    ++m_advancing;
    // Only the tweens present at the start; the vector may grow under us.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives growth of the vector, which moves the owning pointers but not the
        // tweens.
        Tween& tween = *m_tweens[i];
        if (!tween.IsActive() || tween.UpdateKind() != update) continue;
        const std::optional<float>& delta = tween.IgnoresTimeScale() ? realDelta : scaledDelta;
        if (delta) tween.Advance(*delta);
    }
    --m_advancing;
}

void TweenRegistry::AdvanceFrame(float scaledDelta, float realDelta) {
    Pass(TweenUpdate::Frame, scaledDelta, realDelta);
    m_realFixedTime += realDelta;
    // The clock's tolerance: float sums of 0.02 drift.
    const int due = static_cast<int>((m_realFixedTime + 1e-5f) / Clock::kFixedStep);
    // The remainder carries over: with a step of 0.02, 0.05 gives two passes and leaves 0.01. The
    // tolerance can count a step slightly early, and the clamp keeps that from leaving a negative
    // remainder.
    m_realFixedTime = std::max(0.0f, m_realFixedTime - static_cast<float>(due) * Clock::kFixedStep);
    for (int i = 0; i < due; ++i) Pass(TweenUpdate::Fixed, std::nullopt, Clock::kFixedStep);
    Compact();
}

void TweenRegistry::AdvanceFixed(float step) {
    Pass(TweenUpdate::Fixed, step, std::nullopt);
    Compact();
}

void TweenRegistry::Compact() {
    if (m_advancing > 0) return;
    std::erase_if(m_tweens, [](const auto& t) { return !t->IsActive(); });
}

template <typename Match>
int TweenRegistry::KillMatching(Match match, bool complete) {
    int killed = 0;
    // Tweens that the kill callbacks start are not part of this kill.
    const std::size_t count = m_tweens.size();
    // Nothing is erased here, so a callback can kill tweens in the middle of a pass.
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];
        if (tween.IsActive() && match(tween)) {
            tween.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenRegistry::Kill(std::string_view id, bool complete) {
    return KillMatching([&](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenRegistry::KillTarget(const void* targetKey, bool complete) {
    // Tweens without a target hold a null key, so a null targetKey matches them.
    return KillMatching([&](const Tween& t) { return t.TargetKey() == targetKey; }, complete);
}

void TweenRegistry::KillAll() {
    KillMatching([](const Tween&) { return true; }, false);
}

bool TweenRegistry::IsTweening(std::string_view id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return t->IsActive() && t->Id() == id; });
}

bool TweenRegistry::IsTweeningTarget(const void* targetKey) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return t->IsActive() && t->TargetKey() == targetKey; });
}

std::size_t TweenRegistry::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
