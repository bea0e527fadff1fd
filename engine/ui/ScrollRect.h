#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

// A view that shows part of a larger content rectangle. Dragging moves the content
// along the enabled axes, clamped so the content keeps covering the view; content
// smaller than the view stays put at its pivot's side. The normalized positions run
// 0 to 1: vertical 0 shows the bottom and 1 the top, horizontal 0 the left edge.
// With input off, drags are not taken (they go to what lies below) but the
// positions can still be set, as animations do.
class ScrollRect : public UiBehaviour {
  public:
    Handle<RectTransform> content;
    // The visible area; this object's own rectangle when unset.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inputEnabled = true;

    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }

    bool AcceptsPointer() const override { return inputEnabled; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

  private:
    const RectTransform& View() const;
    // The content's bounds in the view's local units, grown to the view's size
    // around the content's pivot where the content is smaller.
    UiRect ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    // Moves the content by an offset given in the view's local units.
    void MoveContent(glm::vec2 viewOffset);
    void ClampContent();
    bool ViewPoint(glm::vec2 pixel, glm::vec2& local) const;

    bool m_dragging = false;
    glm::vec2 m_dragFrom{0.0f};
};

}  // namespace engine
