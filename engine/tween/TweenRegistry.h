#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Every running tween of a scene. Tweens added while the registry advances (from a
// callback) start advancing in its next pass; killed ones are dropped after the pass,
// so callbacks may add and kill tweens freely.
class TweenRegistry {
  public:
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *tween;
        m_tweens.push_back(std::move(tween));
        return ref;
    }

    // Frame tweens by the frame's scaled or real delta. Fixed tweens that ignore the
    // time scale also run here, in fixed steps of real time, so they keep moving while
    // the game is paused (no physics steps happen then).
    void AdvanceFrame(float scaledDelta, float realDelta);
    // Fixed tweens on game time, once per physics step.
    void AdvanceFixed(float step);

    // Every tween with the id; returns how many were killed.
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* targetKey, bool complete = false);
    void KillAll();
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const void* targetKey) const;
    std::size_t ActiveCount() const;

  private:
    // Advances the live tweens of the kind by the delta of their clock; a tween whose
    // clock has no delta in this pass is left alone.
    void Pass(TweenUpdate update, std::optional<float> scaledDelta, std::optional<float> realDelta);
    template <typename Match>
    int KillMatching(Match match, bool complete);
    void Compact();

    std::vector<std::unique_ptr<Tween>> m_tweens;
    float m_realFixedTime = 0.0f;
    int m_advancing = 0;
};

}  // namespace engine
