#pragma once

#include "engine/ui/UiBehaviour.h"

#include <glm/vec4.hpp>

namespace engine {

// Something the renderer draws for a UI object: an Image or a Text. The object's
// rect transform knows its enabled graphic, which is what the draw list and the
// hit test visit.
class Graphic : public UiBehaviour {
  public:
    glm::vec4 color{1.0f};
    // Found by the hit test (and so blocks input to what lies below it).
    bool raycastTarget = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Set by a widget's transition (normal, pressed, disabled); multiplies the colour.
    glm::vec4 Tint() const { return m_tint; }
    void SetTint(glm::vec4 tint) { m_tint = tint; }
    // What the renderer draws with.
    glm::vec4 DisplayColor() const { return color * m_tint; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Graphic() = default;

  private:
    glm::vec4 m_tint{1.0f};
};

}  // namespace engine
