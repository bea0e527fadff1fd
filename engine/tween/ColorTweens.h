#pragma once

#include "engine/tween/ValueTween.h"

namespace engine {

// Property tweens for images, texts and materials; their owners wrap these in one line
// and set themselves as the target.
using ColorGetter = std::function<glm::vec4()>;
using ColorSetter = std::function<void(const glm::vec4&)>;

// An RGBA colour.
inline ValueTween<glm::vec4>& TweenColor(TweenRegistry& registry, ColorGetter getter, ColorSetter setter,
                                         glm::vec4 end, float duration) {
    return TweenValue<glm::vec4>(registry, std::move(getter), std::move(setter), end, duration);
}

// Only the alpha (w) of a colour; the colour channels are read back at every step and
// written unchanged.
inline ValueTween<float>& TweenAlpha(TweenRegistry& registry, ColorGetter getter, ColorSetter setter,
                                     float alpha, float duration) {
    auto read = [getter] { return getter().w; };
    auto write = [getter = std::move(getter), setter = std::move(setter)](float a) {
        glm::vec4 color = getter();
        color.w = a;
        setter(color);
    };
    return TweenValue<float>(registry, std::move(read), std::move(write), alpha, duration);
}

// An image's fill amount, 0 to 1.
inline ValueTween<float>& TweenFill(TweenRegistry& registry, std::function<float()> getter,
                                    std::function<void(const float&)> setter, float end, float duration) {
    return TweenValue<float>(registry, std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
