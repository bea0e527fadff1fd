#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

class Input;
class RectTransform;

// What the event system tells the widget that took a press.
struct PointerEventData {
    glm::vec2 position{0.0f};       // pixels, y up from the lower left
    glm::vec2 pressPosition{0.0f};  // where the press began
    // The pointer is over the pressed widget (the hit test finds it, or a child of it).
    bool over = false;
};

// The base of every UI component: it lives on an object with a RectTransform
// (adding one when the object has none) and is known by its object's name.
// Widgets that take the pointer or the keyboard override the input hooks.
class UiBehaviour : public Component {
  public:
    RectTransform& Rect() const;
    const std::string& Name() const;

    // Whether a press that lands on this object (or a child) stops here.
    virtual bool AcceptsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerDrag(const PointerEventData& /*event*/) {}
    // `event.over`: released over this widget, which makes it a click.
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}

    // A widget that holds the keyboard focus after it was clicked (text fields).
    virtual bool WantsKeyboard() const { return false; }
    virtual void OnKeyboard(const Input& /*input*/) {}
    virtual void OnFocusLost() {}

    void OnCreate() override;

  protected:
    // The rect transform without adding one (for teardown, when it may be gone).
    RectTransform* ExistingRect() const;

  private:
    mutable Handle<RectTransform> m_rect;
};

}  // namespace engine
