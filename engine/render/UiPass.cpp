/*
 * Draws the UI in two passes, one for world-space canvases and one for screen-space ones. Each
 * pass gathers its draw items into a shared list, bakes the glyphs their texts need, and only then
 * begins painting, so new glyphs can be baked together instead of one by one. DrawItem then picks
 * the painter call by the graphic's concrete type. Without an event system or anything to draw, a
 * pass returns before touching the painter.
 */
#include "engine/render/UiPass.h"

#include "engine/core/Scene.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

ImageFill::Method FillMethodOf(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return ImageFill::Method::Horizontal;
        case Image::FillMethod::Vertical:
            return ImageFill::Method::Vertical;
        case Image::FillMethod::Radial360:
            return ImageFill::Method::Radial360;
    }
    // Reached only by a value outside the enumerators, which then fills horizontally.
    return ImageFill::Method::Horizontal;
}

// Compares the left edge alone, so a clip counts as unbounded whatever its other edges are once
// that edge is at the unbounded minimum.
bool IsUnbounded(const UiRect& clip) {
    return clip.min.x <= UiRect::Unbounded().min.x;
}

// Turns a canvas about its origin from its own rotation to the camera's.
glm::mat4 FacingCamera(const Canvas& canvas, const glm::quat& cameraRotation) {
    const Transform& t = canvas.GetTransform();
    const glm::vec3 origin = t.Position();
    // Undoes the canvas's rotation, then applies the camera's. With both about the same axis, a
    // canvas at 30 degrees and a camera at 90 give a turn of 60, and 60 + 30 = 90. The
    // translations below keep the canvas's origin in place.
    const glm::mat4 turn = glm::mat4_cast(cameraRotation * glm::inverse(t.Rotation()));
    return glm::translate(glm::mat4(1.0f), origin) * turn * glm::translate(glm::mat4(1.0f), -origin);
}

}  // namespace

void UiPass::DrawWorld(Scene& scene, const glm::mat4& viewProjection, const glm::quat& cameraRotation,
                       bool faceCamera) {
    const EventSystem* system = EventSystem::Current(scene);
    if (system == nullptr) return;
    const std::vector<const Canvas*> canvases = system->WorldCanvases();
    if (canvases.empty()) return;
    m_items.clear();
    m_canvasEnds.clear();
    for (const Canvas* canvas : canvases) {
        CollectDrawItems(*canvas, m_items);
        // Ends are running totals: canvases with 3, 0 and 2 items give 3, 3 and 5. The drawing
        // loop carries its item index across canvases, so the second one draws nothing and the
        // third starts at item 3.
        m_canvasEnds.push_back(m_items.size());
    }
    BakeGlyphs();
    m_painter->BeginWorld(viewProjection);
    std::size_t item = 0;
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        const glm::mat4 adjust = faceCamera ? FacingCamera(*canvases[c], cameraRotation) : glm::mat4(1.0f);
        for (; item < m_canvasEnds[c]; ++item) DrawItem(m_items[item], adjust);
    }
    m_painter->End();
}

void UiPass::DrawScreen(Scene& scene, glm::ivec2 size) {
    const EventSystem* system = EventSystem::Current(scene);
    if (system == nullptr) return;
    m_items.clear();
    system->CollectScreenDrawItems(m_items);
    if (m_items.empty()) return;
    BakeGlyphs();
    m_painter->BeginScreen(size);
    for (const UiDrawItem& item : m_items) {
        const UiRect& clip = item.placement.clip;
        // Set for each item, including the unbounded ones, so that no item inherits the clip of
        // the one before it.
        m_painter->SetClip(IsUnbounded(clip) ? std::nullopt
                                             : std::optional<glm::vec4>(glm::vec4(clip.min, clip.max)));
        DrawItem(item, glm::mat4(1.0f));
    }
    m_painter->End();
}

void UiPass::BakeGlyphs() {
    for (const UiDrawItem& item : m_items) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        // The same alpha test as in DrawItem, so glyphs aren't baked for texts that won't be
        // drawn. Keep the two in step.
        if (text != nullptr && item.graphic->DisplayColor().a > 0.0f)
            m_painter->NoticeText(text->text, text->bold);
    }
    m_painter->BakeNoticedText();
}

void UiPass::DrawItem(const UiDrawItem& item, const glm::mat4& adjust) {
    const glm::vec4 color = item.graphic->DisplayColor();
    if (color.a <= 0.0f) return;
    const UiRect& rect = item.placement.rect;
    // The adjustment is on the left, so it acts in world space after the item's own placement.
    m_painter->SetTransform(adjust * item.placement.toWorld);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        if (image->type == Image::Type::Filled) {
            const ImageFill fill{FillMethodOf(image->fillMethod), image->fillOrigin, image->fillClockwise,
                                 image->FillAmount()};
            m_painter->DrawFilledSprite(image->sprite, rect.min, rect.max, color, fill);
        } else {
            m_painter->DrawSprite(image->sprite, rect.min, rect.max, color);
        }
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        // Only size and alignment come from the text; wrapping and line spacing keep the TextStyle
        // defaults, so lines wrap at the rectangle's width.
        const TextStyle style{static_cast<float>(text->fontSize), text->alignment};
        m_painter->DrawText(text->text, rect.min, rect.max, color, style, text->bold);
    }
}

}  // namespace engine
