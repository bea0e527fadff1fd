/*
 * Finds the object's rect transform and remembers it in m_rect. Rect adds one where there is none,
 * and OnCreate calls it so that the rect transform exists from creation.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UiBehaviour::Rect() const {
    if (RectTransform* rect = ExistingRect()) return *rect;
    RectTransform& added = Object().AddComponent<RectTransform>();
    m_rect = &added;
    return added;
}

RectTransform* UiBehaviour::ExistingRect() const {
    // The component search is repeated only while the handle is null.
    if (RectTransform* rect = m_rect.Get()) return rect;
    m_rect = Object().GetComponent<RectTransform>();
    return m_rect.Get();
}

const std::string& UiBehaviour::Name() const {
    return Object().Name();
}

void UiBehaviour::OnCreate() {
    Rect();
}

}  // namespace engine
