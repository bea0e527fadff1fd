/*
 * Tracks a press from down to up and shows it as a tint: the handlers update the pressed and over
 * flags, and ApplyTint picks a colour from them. A release over the widget ends in OnClick, which
 * subclasses override.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    // Forgetting the press keeps its release from clicking, even if the widget is interactable
    // again by then.
    if (!interactable) m_pressed = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!IsInteractable()) return;
    m_pressed = true;
    m_over = event.over;
    ApplyTint();
}

void Selectable::OnPointerDrag(const PointerEventData& event) {
    m_over = event.over;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    const bool click = m_pressed && event.over && IsInteractable();
    m_pressed = false;
    m_over = false;
    ApplyTint();
    // Runs after the flags and tint are reset, so a handler sees the widget released.
    if (click) OnClick();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    m_pressed = false;
    m_over = false;
    ApplyTint();
}

Graphic* Selectable::TintTarget() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return Object().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* target = TintTarget();
    if (!target) return;
    if (!m_interactable) {
        target->SetTint(tints.disabled);
    } else if (m_pressed && m_over) {
        target->SetTint(tints.pressed);
    } else {
        target->SetTint(tints.normal);
    }
}

}  // namespace engine
