/*
 * Each builder creates an object under a parent, adds a rect transform and, for images and labels,
 * a graphic with its fields filled in. The builders stack: images and labels start from the bare
 * rectangle, captions and pictures switch off raycasts on those, and a button is an image with a
 * label under it. No state is kept here; the returned reference lets the caller go on adjusting
 * the new widget.
 */
#include "content/ui/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

engine::SceneObject& UiRect(engine::Transform& parent, const std::string& name, const UiPlace& place) {
    engine::SceneObject& object = parent.Object().GetScene().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().Pin(place.anchor, place.size, place.position);
    return object;
}

engine::SceneObject& UiPanel(engine::Transform& parent, const std::string& name, bool active) {
    engine::SceneObject& object = parent.Object().GetScene().CreateObject(name, &parent, active);
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

engine::Image& UiImage(engine::Transform& parent, const std::string& name, const UiPlace& place,
                       glm::vec4 color, const std::string& sprite) {
    auto& image = UiRect(parent, name, place).AddComponent<engine::Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

engine::Text& UiLabel(engine::Transform& parent, const std::string& name, const UiPlace& place,
                      const std::string& text, int fontSize, glm::vec4 color) {
    auto& label = UiRect(parent, name, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    // Captions and button texts come through here too, so a change of weight reaches them all.
    label.bold = true;
    return label;
}

engine::Text& UiCaption(engine::Transform& parent, const std::string& name, const UiPlace& place,
                        const std::string& text, int fontSize, glm::vec4 color) {
    engine::Text& label = UiLabel(parent, name, place, text, fontSize, color);
    label.raycastTarget = false;
    return label;
}

engine::Image& UiPicture(engine::Transform& parent, const std::string& name, const UiPlace& place,
                         glm::vec4 color, const std::string& sprite) {
    engine::Image& image = UiImage(parent, name, place, color, sprite);
    image.raycastTarget = false;
    return image;
}

engine::Button& UiButton(engine::Transform& parent, const std::string& name, const UiPlace& place,
                         const std::string& caption, glm::vec4 color, int fontSize) {
    engine::Image& background = UiImage(parent, name, place, color, "rounded");
    auto& button = background.Object().AddComponent<engine::Button>();
    // This is a plain pointer to the image on the button's own object, so the two must be removed
    // together.
    button.targetGraphic = &background;
    // An empty caption makes no child object, so an icon button has nothing named with the Label
    // suffix.
    if (!caption.empty()) {
        engine::Text& label = UiLabel(background.GetTransform(), name + "Label",
                                      {{0.5f, 0.5f}, place.size, {0, 0}}, caption, fontSize);
        // Called after UiLabel has pinned the rect, so stretching over the button has the last
        // word.
        label.Object().GetComponent<engine::RectTransform>()->Stretch();
    }
    return button;
}

}  // namespace content
