#pragma once

#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextLayout.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

namespace gl {
class NamedTextures;
}

// Draws sprites and text in 2D: on the screen (pixels, y up from the lower left) or on a
// plane in the world. Rectangles are in the local units of the current transform; the
// renderer's UI pass and any code drawing its own 2D share it. Between Begin and End only.
class UiPainter {
  public:
    UiPainter(gl::NamedTextures& textures, int& drawCalls);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    bool IsReady() const;
    void BeginScreen(glm::ivec2 size);
    // Depth-tested against the scene already drawn.
    void BeginWorld(const glm::mat4& viewProjection);
    void End();

    // Local units to screen pixels or world units; identity after Begin.
    void SetTransform(const glm::mat4& localToWorld);
    // Screen pixels outside the box are left alone (screen passes); none: no clipping.
    void SetClip(std::optional<glm::vec4> minMaxPixels);

    // An empty sprite name draws a plain rectangle of the colour.
    void DrawSprite(std::string_view sprite, glm::vec2 min, glm::vec2 max, glm::vec4 color);
    void DrawFilledSprite(std::string_view sprite, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                          const ImageFill& fill);
    void DrawText(std::string_view text, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                  const TextStyle& style, bool bold = false);
    // Texts about to be drawn: their new glyphs are baked together at BakeNoticedText, sooner
    // than one by one as they are drawn.
    void NoticeText(std::string_view text, bool bold = false);
    void BakeNoticedText();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
