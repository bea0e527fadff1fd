#pragma once

#include "engine/anim/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Runs another controller with some of its clips exchanged, found by the original
// clip's name. Animators read clips through it every frame, so an exchange shows at
// once and the playing state goes on with its normalized time.
class AnimatorOverrideController final : public RuntimeAnimatorController {
  public:
    // A null controller is logged and replaced by an empty one.
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller);

    const std::shared_ptr<const RuntimeAnimatorController>& Wrapped() const { return m_wrapped; }

    // `clip` plays wherever the wrapped controller plays `original`; null restores the original.
    void SetOverride(std::string_view original, ClipPtr clip);
    // Null when `original` is not exchanged.
    ClipPtr GetOverride(std::string_view original) const;

    const AnimatorController& Controller() const override { return m_wrapped->Controller(); }
    ClipPtr FindClip(std::string_view name) const override;
    std::uint64_t ClipsVersion() const override { return m_wrapped->ClipsVersion() + m_exchanges; }

  private:
    std::shared_ptr<const RuntimeAnimatorController> m_wrapped;
    std::map<std::string, ClipPtr, std::less<>> m_overrides;
    std::uint64_t m_exchanges = 0;
};

}  // namespace engine
