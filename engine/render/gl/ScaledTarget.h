#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace engine::gl {

// A colour and depth framebuffer smaller than the screen: the scene is drawn into it at a lower
// resolution and then stretched onto the screen, so a weak device shades fewer pixels.
class ScaledTarget {
  public:
    ScaledTarget() = default;
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;
    ~ScaledTarget();

    // Binds it for drawing at `size` pixels, (re)making it when the size changed; false when the
    // driver refuses it, and the caller draws straight to the screen instead.
    bool Begin(glm::ivec2 size);
    // Stretches what was drawn onto the framebuffer that was bound before Begin, at `screenSize`.
    void End(glm::ivec2 screenSize);

  private:
    void Release();

    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0};
    glm::ivec2 m_refusedSize{-1};  // asked once, not again
    GLint m_previous = 0;
};

}  // namespace engine::gl
