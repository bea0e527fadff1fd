#pragma once

#include <glm/glm.hpp>

namespace engine {

class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Tween;

// Tweens of UI properties, from the value at the tween's start (after its delay) to
// `to`. Each one targets the component it animates (kill them with
// scene.Tweens().KillTarget(&component)) and dies with it.
Tween& TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float duration);
Tween& TweenAnchoredPositionY(RectTransform& rect, float to, float duration);
// The local scale of the rect's object.
Tween& TweenScale(RectTransform& rect, glm::vec3 to, float duration);
// Image and Text alike.
Tween& TweenAlpha(Graphic& graphic, float to, float duration);
Tween& TweenColor(Graphic& graphic, glm::vec4 to, float duration);
Tween& TweenFillAmount(Image& image, float to, float duration);
Tween& TweenVerticalNormalizedPosition(ScrollRect& scroll, float to, float duration);

}  // namespace engine
