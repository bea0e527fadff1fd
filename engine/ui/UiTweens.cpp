/*
 * Builds UI property tweens from one shared template: each public function supplies a getter, a
 * setter and an end value, and StartTween registers the tween with the component's scene and ties
 * it to that component's life. The returned reference lets the caller go on configuring the tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Scene.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// T is deduced from `to`, so a tween of one coordinate works on float while the getter and setter
// still receive the whole component.
template <typename T, typename Target, typename Get, typename Set>
Tween& StartTween(Target& target, float duration, Get get, Set set, T to) {
    auto& tween = TweenValue<T>(
        target.GetScene().Tweens(), [&target, get] { return get(target); },
        [&target, set](const T& value) { set(target, value); }, to, duration);
    // The closures above hold a plain reference to the target; the token ties the tween to the
    // component, so they are not run once it is gone.
    tween.SetTarget(&target, target.Token());
    return tween;
}

}  // namespace

Tween& TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float duration) {
    return StartTween(
        rect, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); }, to);
}

Tween& TweenAnchoredPositionY(RectTransform& rect, float to, float duration) {
    return StartTween(
        rect, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) {
            // Reads x afresh on each step, so other code can move x while y is animated.
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        to);
}

Tween& TweenScale(RectTransform& rect, glm::vec3 to, float duration) {
    return StartTween(
        rect, duration, [](RectTransform& r) { return r.GetTransform().LocalScale(); },
        [](RectTransform& r, glm::vec3 s) { r.GetTransform().SetLocalScale(s); }, to);
}

Tween& TweenAlpha(Graphic& graphic, float to, float duration) {
    return StartTween(
        graphic, duration, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); },
        to);
}

Tween& TweenColor(Graphic& graphic, glm::vec4 to, float duration) {
    return StartTween(
        graphic, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, glm::vec4 c) { g.color = c; },
        to);
}

Tween& TweenFillAmount(Image& image, float to, float duration) {
    return StartTween(
        image, duration, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float f) { i.SetFillAmount(f); }, to);
}

Tween& TweenVerticalNormalizedPosition(ScrollRect& scroll, float to, float duration) {
    return StartTween(
        scroll, duration, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, float p) { s.SetVerticalNormalizedPosition(p); }, to);
}

}  // namespace engine
