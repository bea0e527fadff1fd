/*
 * Passes changes of value, range and pointer position through Set, which fits the value to the
 * range, moves the fill and handle by their anchors and then notifies. Pointer input takes the
 * reverse path of the visuals: a pixel becomes a fraction of the sliding area, then a value.
 * Selectable decides whether a press counts.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float min) {
    m_min = min;
    // Fits the present value to the new bound, which raises onValueChanged if the value has to
    // move.
    Set(m_value, true);
}

void Slider::SetMaxValue(float max) {
    m_max = max;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    Set(m_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero.
    return m_max == m_min ? 0.0f : (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(m_min + (m_max - m_min) * normalized);
}

float Slider::Keep(float value) const {
    // The bounds may be given in either order, but std::clamp needs the lower one first.
    const float low = std::min(m_min, m_max);
    const float high = std::max(m_min, m_max);
    // NaN would pass through the clamp, and as it never equals itself it would count as a change
    // on each call.
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float kept = Keep(value);
    const bool changed = kept != m_value;
    m_value = kept;
    UpdateVisuals();
    // Raised last, so listeners see the new value and visuals; an unchanged value still refreshes
    // the visuals.
    if (changed && notify) onValueChanged.Raise(m_value);
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float along = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    // For RightToLeft at a quarter, this is 0.75: the fill spans 0.75 to 1 and the handle sits at
    // 0.75.
    const float at = Reversed() ? 1.0f - along : along;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        if (Reversed()) {
            fill->anchorMin[axis] = at;
        } else {
            fill->anchorMax[axis] = at;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(glm::vec2 pixel) {
    // The handle slides in its parent's rectangle; without a handle the fill grows in its parent's.
    const RectTransform* area = &Rect();
    if (const RectTransform* handle = handleRect.Get(); handle && handle->ParentRect()) {
        area = handle->ParentRect();
    } else if (const RectTransform* fill = fillRect.Get(); fill && fill->ParentRect()) {
        area = fill->ParentRect();
    }
    const UiPlacement placement = area->Placement();
    const auto local = placement.ScreenToLocal(pixel);
    const int axis = Axis();
    const float length = placement.rect.Size()[axis];
    // A pixel that cannot be mapped, or an area with no length, leaves the value as it was.
    if (!local || length <= 0.0f) return;
    const float along = std::clamp(((*local)[axis] - placement.rect.min[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    // The base sets the pressed flag only while interactable, so it must run before the check
    // below.
    Selectable::OnPointerDown(event);
    if (IsPressed()) SetFromPointer(event.position);
}

void Slider::OnPointerDrag(const PointerEventData& event) {
    Selectable::OnPointerDrag(event);
    if (IsPressed()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
