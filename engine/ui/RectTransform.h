#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiPlacement.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace engine {

class Graphic;
class SceneObject;

// The rectangle of a UI object inside its parent's rectangle. The object's Transform
// keeps the hierarchy and holds the rest of the placement: its local x-y position is
// the anchored position (so transform tweens move UI objects), and its local rotation
// and scale turn and scale the rectangle about its pivot.
//
// A rect transform whose parent has none is a root: on a canvas object the canvas
// places it (the whole scaled screen, or a panel in the world); elsewhere its
// transform places it in the world at one unit per pixel.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Fractions of the parent's rectangle; equal anchors pin a point, unequal ones stretch.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle that the anchored position places, as a fraction of its size.
    glm::vec2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors span (the whole size for pinned anchors).
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The pivot's offset from the anchors' reference point, in the parent's local units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // The size as laid out now (what the anchors span plus sizeDelta).
    glm::vec2 Size() const { return Placement().rect.Size(); }
    // Keeps the anchors and changes sizeDelta so the laid-out size becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);
    // Anchors, pivot and size together: the common "pin at a point with this size" set-up.
    void Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition = {0.0f, 0.0f});
    // Anchors at the parent's corners with no margins: covers the parent.
    void Stretch();

    UiPlacement Placement() const;
    // This rectangle laid out inside the parent's placement.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // The rectangle of a given size around the pivot, in local units.
    UiRect RectAroundPivot(glm::vec2 size) const { return {-pivot * size, (glm::vec2(1.0f) - pivot) * size}; }

    // Lower left, upper left, upper right, lower right: pixels on a screen-space
    // canvas, world units on a world-space one.
    std::array<glm::vec3, 4> GetWorldCorners() const { return Placement().Corners(); }
    // The pixel box (y up from the lower left) around the rectangle. World-space
    // rectangles are projected through the main camera; without one the box is empty.
    UiRect GetScreenRect() const;
    // The pivot: pixels (z 0) on a screen-space canvas, world units on a world-space one.
    glm::vec3 PivotWorldPosition() const { return Placement().LocalToWorld({0.0f, 0.0f}); }
    // A screen pixel in this rectangle's local units (origin at the pivot).
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 pixel) const { return Placement().ScreenToLocal(pixel); }
    // The anchored position that would put the pivot on a screen pixel (screen-space canvases).
    std::optional<glm::vec2> ScreenToAnchoredPosition(glm::vec2 pixel) const;

    // The object's rect transform, or null: GetComponent without the cast search, for
    // the walks over UI trees (one queued for destruction counts until it is gone).
    static RectTransform* Of(const SceneObject& object);
    // The parent object's rect transform; null at a root.
    RectTransform* ParentRect() const;
    // The graphic drawn for this object (the enabled Image or Text on it), if any.
    Graphic* DrawnGraphic() const { return m_graphic; }
    // Set by a RectMask on this object: children are clipped to this rectangle.
    bool ClipsChildren() const { return m_clipsChildren; }

  private:
    friend class Graphic;
    friend class RectMask;

    UiPlacement RootPlacement() const;
    void FinishPlacement(UiPlacement& placement) const;
    glm::vec2 AnchorReference(const UiRect& parentRect) const;

    Graphic* m_graphic = nullptr;
    bool m_clipsChildren = false;
};

}  // namespace engine
