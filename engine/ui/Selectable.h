#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"

#include <glm/vec4.hpp>

namespace engine {

// A widget the player presses. Its transition tints the target graphic (the
// graphic on its own object unless set) with the colour of its state at once:
// pressed while held down with the pointer over it, disabled while not interactable.
// A press stops at it even when it is not interactable, as it covers what lies below.
class Selectable : public UiBehaviour {
  public:
    struct Tints {
        glm::vec4 normal{1.0f};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Tints tints;
    Handle<Graphic> targetGraphic;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and active: input and ClickByName reach it.
    bool IsInteractable() const { return m_interactable && IsActiveAndEnabled(); }
    // Held down by the pointer (wherever the pointer is now).
    bool IsPressed() const { return m_pressed; }

    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // A press and a release over this widget, while interactable.
    virtual void OnClick() {}
    void ApplyTint();

  private:
    Graphic* TintTarget() const;

    bool m_interactable = true;
    bool m_pressed = false;
    bool m_over = false;
};

}  // namespace engine
