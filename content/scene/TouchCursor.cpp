#include "content/scene/TouchCursor.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/EditorBuildHelper.h"

namespace content {
namespace {

struct CursorLook {
    const char* name;
    const char* sprite;
    glm::vec2 pivot;  // where the picture touches: the fingertip, the arrow's point
    glm::vec4 color;
};

constexpr CursorLook kCursors[] = {
    {"CursorHand", "cursorHand", {0.44f, 0.93f}, {1.0f, 1.0f, 1.0f, 0.92f}},
    {"CursorArrow", "cursorArrow", {0.1f, 0.95f}, {1.0f, 1.0f, 1.0f, 0.92f}},
    {"CursorDot", "circle", {0.5f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.6f}},
};

}  // namespace

game::EditorBuildHelper& BuildTouchCursor(engine::Scene& scene) {
    engine::SceneObject& canvasObject = scene.CreateObject("CursorCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortOrder = 1000;
    auto& helper = canvasObject.AddComponent<game::EditorBuildHelper>();
    helper.EditorCanvas = &canvas;
    // Fast enough to keep up with a drag, slow enough to be seen gliding over a jump.
    helper.MoveSpeed = 6000.0f;
    helper.CursorClickAnimationSpeed = 3.0f;

    // Anchored at the lower left, so a cursor's position is its point in canvas units from there.
    engine::Transform& layer = UiPanel(canvasObject.GetTransform(), "CursorLayer").GetTransform();
    for (const CursorLook& look : kCursors) {
        engine::Image& image = UiImage(layer, look.name, {{0.0f, 0.0f}, {150.0f, 150.0f}, {0.0f, 0.0f}},
                                       look.color, look.sprite);
        image.raycastTarget = false;
        image.Object().GetComponent<engine::RectTransform>()->pivot = look.pivot;
        image.Object().SetActive(false);
        helper.Cursors.push_back(&image);
    }
    helper.CursorIndex = 0;
    return helper;
}

}  // namespace content
