#include "engine/ui/UiTweens.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <functional>

namespace engine {

namespace {

// One property of a UI component, read when the tween begins and written each step.
template <typename T>
class UiPropertyTween final : public Tween {
  public:
    UiPropertyTween(float duration, std::function<T()> get, std::function<void(T)> set, T to)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_to(to) {}

  protected:
    void Begin() override { m_from = m_get(); }
    void Apply(float eased, float /*t*/) override { m_set(m_from + (m_to - m_from) * eased); }

  private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_from{};
    T m_to;
};

template <typename T, typename Target, typename Get, typename Set>
Tween& StartTween(Target& target, float duration, Get get, Set set, T to) {
    auto& tween = target.GetScene().Tweens().template Add<UiPropertyTween<T>>(
        duration, [&target, get] { return get(target); }, [&target, set](T value) { set(target, value); },
        to);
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
