#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Every running tween of a scene. Tweens added while the registry advances start
// advancing in its next pass.
class TweenRegistry {
  public:
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *tween;
        m_tweens.push_back(std::move(tween));
        return ref;
    }

    void AdvanceFrame(float scaledDelta, float realDelta) {
        Advance(TweenUpdate::Frame, scaledDelta, realDelta);
    }
    void AdvanceFixed(float scaledStep, float realStep) { Advance(TweenUpdate::Fixed, scaledStep, realStep); }

    // Every tween with the id; returns how many were killed.
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* targetKey, bool complete = false);
    void KillAll();
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const void* targetKey) const;
    std::size_t ActiveCount() const;

  private:
    void Advance(TweenUpdate update, float scaledDelta, float realDelta);
    void Compact();

    std::vector<std::unique_ptr<Tween>> m_tweens;
    int m_advancing = 0;
};

}  // namespace engine
