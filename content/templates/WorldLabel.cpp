/*
 * Builds a text label that stands in the world, as a canvas object with a child that holds the
 * text.
 */
#include "content/templates/WorldLabel.h"

#include "content/templates/RoadObjectParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

engine::Text& AddWorldLabel(engine::Transform& parent, const std::string& name, glm::vec3 position,
                            glm::vec2 sizePixels, const std::string& text, int fontSize, glm::vec4 color) {
    engine::SceneObject& canvasObject = AddGroup(parent, name, {position});
    // The size is in pixels, so 200 by 50 gives a label of 2 by 0.5 units.
    canvasObject.AddComponent<engine::RectTransform>().sizeDelta = sizePixels;
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas.unitsPerPixel = 0.01f;
    engine::SceneObject& textObject =
        canvasObject.GetScene().CreateObject(name + "Text", &canvasObject.GetTransform());
    // The text fills the canvas, so sizePixels alone sets its area.
    textObject.AddComponent<engine::RectTransform>().Stretch();
    auto& label = textObject.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = true;
    label.color = color;
    // The returned text lives on the child; moving or hiding the whole label means acting on its
    // parent, the canvas object.
    return label;
}

}  // namespace content
