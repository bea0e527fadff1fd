/*
 * Scrolls by changing the content's anchored position. The work is done in the view's local units:
 * ContentBounds brings the content there, callers compare it with the view's rectangle, and
 * MoveContent carries the offset to the content's parent. A drag lasts from press to release, with
 * m_dragFrom holding the last pointer point, and ClampContent follows each step.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

const RectTransform& ScrollRect::View() const {
    if (const RectTransform* view = viewport.Get()) return *view;
    return Rect();
}

UiRect ScrollRect::ContentBounds() const {
    // Callers check that content is set before coming here.
    const RectTransform& box = *content.Get();
    const UiPlacement placed = box.Placement();
    const glm::mat4 toView = glm::inverse(View().Placement().toWorld) * placed.toWorld;
    auto inView = [&](glm::vec2 p) { return glm::vec2(toView * glm::vec4(p, 0.0f, 1.0f)); };
    UiRect bounds = UiRect::At(inView(placed.rect.min));
    bounds.Include(inView({placed.rect.min.x, placed.rect.max.y}));
    bounds.Include(inView(placed.rect.max));
    bounds.Include(inView({placed.rect.max.x, placed.rect.min.y}));
    // Growing small content to the view's size leaves it no room to move. With a view 300 high,
    // content 200 high and pivot y 1, the excess of 100 all goes below, so the content rests at
    // the top.
    const glm::vec2 excess = glm::max(View().Placement().rect.Size() - bounds.Size(), glm::vec2(0.0f));
    bounds.min -= excess * box.pivot;
    bounds.max += excess * (glm::vec2(1.0f) - box.pivot);
    return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0.0f;
    const UiRect view = View().Placement().rect;
    const UiRect bounds = ContentBounds();
    const float room = bounds.Size()[axis] - view.Size()[axis];
    // Without room there is nothing to divide by, so the answer is just one end or the other.
    if (room <= 0.0f) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - bounds.min[axis]) / room;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const UiRect view = View().Placement().rect;
    const UiRect bounds = ContentBounds();
    const float room = bounds.Size()[axis] - view.Size()[axis];
    if (room <= 0.0f) return;
    const float kept = std::clamp(position, 0.0f, 1.0f);
    glm::vec2 offset(0.0f);
    // With view.min -100, room 300, bounds.min -400 and position 0.5, the offset is -100 - 150 +
    // 400 = 150, which puts bounds.min at -250.
    offset[axis] = view.min[axis] - kept * room - bounds.min[axis];
    MoveContent(offset);
}

void ScrollRect::MoveContent(glm::vec2 viewOffset) {
    RectTransform& box = *content.Get();
    // The anchored position lives in the content's parent; carry the offset there.
    const RectTransform* parent = box.ParentRect();
    glm::vec2 offset = viewOffset;
    if (parent) {
        const glm::mat4 viewToParent = glm::inverse(parent->Placement().toWorld) * View().Placement().toWorld;
        // The w of 0 drops the translation: this is a displacement, so only rotation and scale
        // apply.
        offset = glm::vec2(viewToParent * glm::vec4(viewOffset, 0.0f, 0.0f));
    }
    box.SetAnchoredPosition(box.AnchoredPosition() + offset);
}

void ScrollRect::ClampContent() {
    const UiRect view = View().Placement().rect;
    const UiRect bounds = ContentBounds();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // One edge at most leaves a gap, since ContentBounds is no smaller than the view.
        if (bounds.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - bounds.max[axis];
        }
    }
    if (offset != glm::vec2(0.0f)) MoveContent(offset);
}

bool ScrollRect::ViewPoint(glm::vec2 pixel, glm::vec2& local) const {
    const auto point = View().ScreenToLocal(pixel);
    if (point) local = *point;
    return point.has_value();
}

void ScrollRect::OnPointerDown(const PointerEventData& event) {
    m_dragging = inputEnabled && content && ViewPoint(event.position, m_dragFrom);
}

void ScrollRect::OnPointerDrag(const PointerEventData& event) {
    glm::vec2 at;
    if (!m_dragging || !inputEnabled || !content || !ViewPoint(event.position, at)) return;
    glm::vec2 offset = at - m_dragFrom;
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    // Follows the pointer even where clamping holds the content, so dragging back moves it at
    // once.
    m_dragFrom = at;
    MoveContent(offset);
    ClampContent();
}

void ScrollRect::OnPointerUp(const PointerEventData& /*event*/) {
    m_dragging = false;
}

}  // namespace engine
