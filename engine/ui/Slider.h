#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle that grows
// along the slider and a handle that sits at the value. Pressing puts the value
// under the pointer and dragging moves it. The value is always kept within the
// range (and whole when wholeNumbers is set).
class Slider : public Selectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    // Its anchors are driven to span from the start to the value.
    Handle<RectTransform> fillRect;
    // Its anchors are driven to the value; its parent is the area it slides in.
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return m_value; }
    // Raises onValueChanged when the kept value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnEnable() override;

  private:
    float Keep(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(glm::vec2 pixel);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

}  // namespace engine
