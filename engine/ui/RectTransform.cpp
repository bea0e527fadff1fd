/*
 * Places a UI rectangle by walking up its parents: Placement asks the parent rect for its
 * placement and PlaceIn composes this one inside it, until a root takes its own from a Canvas or
 * from its transform. No result is kept here, so each size, corner or pixel query repeats the walk
 * and sees the current anchors and transforms. Clipping travels down the same path, as
 * FinishPlacement turns a placement's clip into the childClip that its children receive.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include <typeinfo>

namespace engine {

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Transform& t = GetTransform();
    // The local z is carried over, so a move within the parent's plane keeps the depth.
    t.SetLocalPosition({position, t.LocalPosition().z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.0f;
    // Solves size = parent size * anchor span + sizeDelta for sizeDelta. With a parent 400 wide,
    // anchors 0.25 and 0.75 and a wanted size of 300, it becomes 300 - 200 = 100. The result fits
    // the parent's present size; stretched anchors still follow a later resize.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    SetAnchoredPosition({0.0f, 0.0f});
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    // The class is final, so an exact type match is the whole test.
    for (const auto& component : object.Components()) {
        // typeid gives the dynamic type only through the object itself, hence the reference; on
        // the pointer it would name the pointer's type.
        const Component& held = *component;
        if (typeid(held) == typeid(RectTransform)) return static_cast<RectTransform*>(component.get());
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? Of(parent->Object()) : nullptr;
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    // The pivot's fraction of the way between the anchors. For a parent from -200 to 200, anchors
    // 0 and 1 and pivot 0.25, it is -200 + 400 * 0.25 = -100. With equal anchors the pivot drops
    // out.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

UiPlacement RectTransform::Placement() const {
    if (const RectTransform* parent = ParentRect()) return PlaceIn(parent->Placement());
    return RootPlacement();
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Transform& t = GetTransform();
    const glm::vec2 parentSize = parent.rect.Size();
    const glm::vec2 pivotAt = AnchorReference(parent.rect) + glm::vec2(t.LocalPosition());
    const glm::vec3 scale = t.LocalScale();
    const glm::mat4& up = parent.toWorld;

    // parent * translate(pivot) * rotate * scale, column by column; most UI is not turned.
    UiPlacement placement;
    glm::mat4& m = placement.toWorld;
    const glm::quat rotation = t.LocalRotation();
    // An exact comparison is enough: a rotation that is merely close to identity takes the general
    // branch, which handles it correctly too.
    if (rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        m[0] = up[0] * scale.x;
        m[1] = up[1] * scale.y;
        m[2] = up[2] * scale.z;
    } else {
        const glm::mat3 turn = glm::mat3_cast(rotation);
        for (int i = 0; i < 3; ++i)
            m[i] = (up[0] * turn[i].x + up[1] * turn[i].y + up[2] * turn[i].z) * scale[i];
    }
    // Only x and y of the local position enter, so the pivot stays in the parent's plane whatever
    // the local z.
    m[3] = up[0] * pivotAt.x + up[1] * pivotAt.y + up[3];

    // The local origin is the pivot, so the rotation and scale above turn about it.
    placement.rect = RectAroundPivot(parentSize * (anchorMax - anchorMin) + sizeDelta);
    placement.clip = parent.childClip;
    placement.canvas = parent.canvas;
    FinishPlacement(placement);
    return placement;
}

UiPlacement RectTransform::RootPlacement() const {
    UiPlacement placement;
    // A Canvas is looked up only at a root; below one, PlaceIn hands on the parent's canvas.
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        placement = canvas->RootPlacement();
    } else {
        placement.toWorld = GetTransform().LocalToWorldMatrix();
        placement.rect = RectAroundPivot(sizeDelta);
    }
    // Runs last, because the child clip is worked out from the fields filled in above.
    FinishPlacement(placement);
    return placement;
}

void RectTransform::FinishPlacement(UiPlacement& placement) const {
    const bool onScreen = placement.canvas && placement.canvas->IsScreenSpace();
    placement.childClip =
        m_clipsChildren && onScreen ? placement.clip.Intersect(placement.ScreenBounds()) : placement.clip;
}

UiRect RectTransform::GetScreenRect() const {
    const UiPlacement placement = Placement();
    if (placement.canvas && placement.canvas->IsScreenSpace()) return placement.ScreenBounds();
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) return {};
    const auto corners = placement.Corners();
    // Starts from a real corner, as an empty box at the origin would stretch the result to pixel
    // (0, 0).
    UiRect box = UiRect::At(glm::vec2(camera->WorldToScreenPoint(corners[0])));
    for (const glm::vec3& corner : corners) box.Include(glm::vec2(camera->WorldToScreenPoint(corner)));
    return box;
}

std::optional<glm::vec2> RectTransform::ScreenToAnchoredPosition(glm::vec2 pixel) const {
    const RectTransform* parent = ParentRect();
    if (!parent) return std::nullopt;
    const UiPlacement parentPlacement = parent->Placement();
    const auto local = parentPlacement.ScreenToLocal(pixel);
    if (!local) return std::nullopt;
    // Reverses the pivot sum in PlaceIn: the local point less the anchor reference is the anchored
    // position.
    return *local - AnchorReference(parentPlacement.rect);
}

}  // namespace engine
