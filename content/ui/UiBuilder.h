#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

// Where a widget sits in its parent: a pinned anchor point with a size and an
// offset, in canvas pixels of the 1080 x 1920 reference.
struct UiPlace {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};
};

// A bare rectangle, for grouping and for components of their own.
engine::SceneObject& UiRect(engine::Transform& parent, const std::string& name, const UiPlace& place);
// Small builders for the screens: every widget gets a name, a rect transform and
// its graphic.
engine::SceneObject& UiPanel(engine::Transform& parent, const std::string& name, bool active = true);
engine::Image& UiImage(engine::Transform& parent, const std::string& name, const UiPlace& place,
                       glm::vec4 color, const std::string& sprite = {});
engine::Text& UiLabel(engine::Transform& parent, const std::string& name, const UiPlace& place,
                      const std::string& text, int fontSize, glm::vec4 color = glm::vec4(1.0f));
// A label and a picture that only show: taps go through them to what lies beneath.
engine::Text& UiCaption(engine::Transform& parent, const std::string& name, const UiPlace& place,
                        const std::string& text, int fontSize, glm::vec4 color = glm::vec4(1.0f));
engine::Image& UiPicture(engine::Transform& parent, const std::string& name, const UiPlace& place,
                         glm::vec4 color, const std::string& sprite = {});
// A rounded coloured button with a centred caption.
engine::Button& UiButton(engine::Transform& parent, const std::string& name, const UiPlace& place,
                         const std::string& caption, glm::vec4 color, int fontSize = 56);

}  // namespace content
