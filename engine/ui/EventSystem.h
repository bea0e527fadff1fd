#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiDrawList.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Scene;
class SceneObject;
class Selectable;

// The scene's UI hub, one per scene: it knows the canvases (they join it when
// enabled), holds the sprite sizes, and routes the primary pointer to widgets.
// Its Update reads the pointer the frame sampled: a press goes to the widget under
// it (the first one that takes presses, from the topmost raycast target up through
// its parents), drags follow that widget wherever the pointer goes, and the release
// tells it whether it came over the same widget. Create it before the components
// that react to clicks, so clicks land before their Update in the same frame.
//
// Only screen-space canvases take input; they are stacked by sort order, then by
// hierarchy order, and within a canvas later siblings lie on top.
class EventSystem : public Component {
  public:
    // The scene's event system on an active object (the first made, should there be more), or null.
    static EventSystem* Current(Scene& scene);

    SpriteRegistry& Sprites() { return m_sprites; }
    const SpriteRegistry& Sprites() const { return m_sprites; }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled root canvases: screen-space ones bottom to top, world-space ones in joining order.
    std::vector<const Canvas*> ScreenCanvases() const;
    std::vector<const Canvas*> WorldCanvases() const;
    // Every screen-space graphic to draw, bottom to top.
    void CollectScreenDrawItems(std::vector<UiDrawItem>& items) const;

    // The topmost raycast-target graphic under a pixel, or null.
    Graphic* Raycast(glm::vec2 pixel) const;
    // The pointer (where it is this frame) is over a raycast target.
    bool IsPointerOverUI() const;

    // Presses and releases the topmost active, interactable widget with this object
    // name, as a tap on its centre would; false when there is none.
    bool ClickByName(std::string_view name);
    // The topmost active, interactable widget with this name, or null.
    Selectable* FindInteractable(std::string_view name) const;
    // Names of every active, interactable widget (buttons, toggles, sliders,
    // dropdowns, text fields), bottom to top.
    std::vector<std::string> InteractableWidgetNames() const;

    UiBehaviour* PressedWidget() const { return m_pressed.Get(); }
    UiBehaviour* FocusedWidget() const { return m_focused.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The widget that takes a press at a pixel, or null.
    UiBehaviour* PressTarget(glm::vec2 pixel) const;
    std::vector<const Canvas*> Enabled(bool screenSpace) const;
    // The joined, enabled screen-space root canvas whose walk reaches the object, or null.
    const Canvas* ScreenRootOf(const SceneObject& object) const;
    // Every widget whose object has this name, in any state; kept until a widget comes, goes or
    // an object is renamed.
    const std::vector<Selectable*>& WidgetsNamed(std::string_view name) const;
    template <typename Visit>
    void ForEachScreenRect(Visit&& visit) const;
    void Press(UiBehaviour& widget, glm::vec2 pixel);
    void Release(glm::vec2 pixel);
    void TakeFocus(UiBehaviour* widget);

    SpriteRegistry m_sprites;
    std::vector<Handle<Canvas>> m_canvases;
    // Canvases join by the hundred as a level is built: which are in the list, and the list's size
    // after it was last cleared of the dead, so joining neither searches nor sweeps the list.
    std::unordered_map<const Canvas*, Handle<Canvas>> m_listed;
    std::size_t m_sweptSize = 0;
    Handle<UiBehaviour> m_pressed;
    Handle<UiBehaviour> m_focused;
    glm::vec2 m_pressPosition{0.0f};
    glm::vec2 m_lastPosition{0.0f};
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, std::vector<Selectable*>, NameHash, std::equal_to<>> m_named;
    mutable std::pair<std::uint64_t, std::uint64_t> m_namedVersion{~0ull, ~0ull};
};

}  // namespace engine
