/*
 * Builds the pieces that minigame stations share: the start trigger, the stop points, the guard,
 * the prize container's parts, a safe and a progress bar. The builders hang scene objects under a
 * given parent, and the station keeps plain pointers to the ones it works with. AddStationBase has
 * to run before a container part is added, because it gives the station the material that
 * AddContainerPart reads back. The progress pieces are returned to the caller, who passes them to
 * MarkWindow when the bar needs a target band.
 */
#include "content/templates/StationParts.h"

#include "content/templates/GuardTemplates.h"
#include "content/ui/UiBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/minigames/Minigame.h"
#include "game/player/PlayerTrigger.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kSteel{0.50f, 0.56f, 0.66f, 1.0f};
constexpr glm::vec4 kBarBack{0.1f, 0.1f, 0.16f, 0.75f};
constexpr glm::vec4 kBarFill{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kWindow{0.3f, 0.95f, 0.45f, 0.55f};
// Wider than the road, so however the couple is spread it enters.
constexpr glm::vec3 kStartVolume{7.0f, 3.0f, 0.6f};

engine::Transform& AddPoint(engine::Transform& parent, const std::string& name, glm::vec3 position) {
    return AddGroup(parent, name, {position}).GetTransform();
}

}  // namespace

ContainerLook ContainerLook::Make(const std::string& name, glm::vec4 color) {
    // Two separate materials, so lowering the faded one's alpha to 0.3 leaves the solid one as it
    // was.
    ContainerLook look{engine::Material::Create(name, color),
                       engine::Material::Create(name + "Faded", color)};
    look.faded->color.a = 0.3f;
    look.faded->transparent = true;
    return look;
}

game::GuardCollectable& AddStationBase(engine::SceneObject& root, int prefabId, game::Minigame& station,
                                       const StationLayout& layout, const ContainerLook& look) {
    // The station component must already exist on the caller's side; this function only fills in
    // its fields.
    MakePlaceable(root, prefabId, false);
    engine::Transform& t = root.GetTransform();

    engine::SceneObject& start = AddGroup(t, "StartVolume");
    start.SetTag(game::PlayerTrigger::kMinigameTag);
    auto& volume = start.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize(kStartVolume);
    // Raising the centre by half the height, 1.5, makes the box reach from y = 0 up to y = 3
    // instead of sinking halfway into the ground.
    volume.SetCenter({0.0f, kStartVolume.y / 2, 0.0f});
    station.startCollider = &volume;
    station.thiefStopPoint = &AddPoint(t, "ThiefStopPoint", layout.thiefStop);
    station.beautyStopPoint = &AddPoint(t, "BeautyStopPoint", layout.beautyStop);

    // Untagged: the couple's triggers pass him by, while the scanner's beam still finds his volume.
    engine::SceneObject& guardObject = AddGroup(t, "Guard", {layout.guard});
    auto& guard = guardObject.AddComponent<game::GuardCollectable>();
    auto& guardVolume = guardObject.AddComponent<engine::BoxCollider>();
    guardVolume.SetTrigger(true);
    guardVolume.SetSize(kGuardVolume);
    guardVolume.SetCenter(kGuardVolumeCentre);
    guard.col = &guardVolume;
    DressGuard(guardObject, guard);
    // Read after DressGuard has worked on the guard, so that the station and the guard hold the
    // same animator.
    station.policeAnimator = guard.animator;

    // AddContainerPart takes its material from boxMaterial, so a part added before this line would
    // miss the solid look.
    station.boxMaterial = look.solid;
    station.boxFadedMaterial = look.faded;
    return guard;
}

engine::MeshRenderer& AddContainerPart(game::Minigame& station, engine::Transform& parent,
                                       const std::string& name, PrimitiveKind kind, const PartPlace& place) {
    engine::MeshRenderer& part = AddPart(parent, name, kind, station.boxMaterial, place);
    // The part starts solid; being listed here is what lets the station reach its renderer later
    // to swap the look.
    station.boxRenderers.push_back(&part);
    return part;
}

engine::SceneObject& AddWorldPanel(engine::Transform& parent, const std::string& name, glm::vec3 position,
                                   glm::vec2 size) {
    engine::SceneObject& panel = AddGroup(parent, name, {position});
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas.unitsPerPixel = 0.01f;
    panel.SetActive(false);
    return panel;
}

ProgressWidget AddProgressWidget(engine::Transform& parent, glm::vec3 position) {
    engine::SceneObject& panel = AddWorldPanel(parent, "Progress", position, {320.0f, 90.0f});
    engine::Transform& p = panel.GetTransform();
    engine::Image& back = UiImage(p, "ProgressBar", {{0.5f, 0.5f}, {240, 44}, {30, 0}}, kBarBack, "rounded");
    back.raycastTarget = false;
    engine::Image& fill = UiImage(back.GetTransform(), "ProgressFill", {}, kBarFill, "rounded");
    fill.raycastTarget = false;
    auto* fillRect = fill.Object().GetComponent<engine::RectTransform>();
    // The fill covers the whole bar at first; the slider then controls its extent through
    // fillRect.
    fillRect->Stretch();
    auto& slider = back.Object().AddComponent<engine::Slider>();
    slider.fillRect = fillRect;
    // The bar only displays progress: code sets its value, and the player cannot drag it.
    slider.SetInteractable(false);
    engine::Image& item =
        UiImage(p, "ProgressAward", {{0.0f, 0.5f}, {80, 80}, {40, 0}}, glm::vec4(1.0f), "star");
    item.raycastTarget = false;
    return {&panel, &back.GetTransform(), &slider, &item};
}

// Both limits are fractions of the bar's length, with `from` below `to`: 0.62 and 0.9 on the 240
// pixel bar cover pixels 148.8 to 216. The bar pointer must be set, since a default ProgressWidget
// holds null there.
void MarkWindow(const ProgressWidget& progress, float from, float to) {
    engine::Image& band = UiImage(*progress.bar, "ProgressWindow", {}, kWindow, "rounded");
    band.raycastTarget = false;
    auto* rect = band.Object().GetComponent<engine::RectTransform>();
    // Stretch comes first so that the two x anchors set after it stand, while the band keeps the
    // bar's full height.
    rect->Stretch();
    rect->anchorMin.x = from;
    rect->anchorMax.x = to;
}

SafeParts AddStationSafe(game::Minigame& station, engine::Transform& parent, glm::vec3 position) {
    constexpr float kSize = 1.1f;
    engine::Transform& box = AddGroup(parent, "Safe", {position}).GetTransform();
    AddContainerPart(station, box, "SafeBody", PrimitiveKind::Cube,
                     {{0.0f, kSize / 2, 0.0f}, glm::vec3(kSize)})
        .castBlobShadow = true;
    // The door turns on a hinge at its left edge; the wheel sits on it, its axle towards the couple.
    engine::Transform& door =
        AddGroup(box, "SafeDoor", {{-kSize / 2, kSize / 2, -kSize / 2 - 0.03f}}).GetTransform();
    // Half the safe's width to the right of the hinge brings the panel back over the middle of the
    // front. The hinge's extra 0.03 is half the panel's thickness, so the panel's back meets the
    // body's front at z = -0.55.
    AddContainerPart(station, door, "DoorPanel", PrimitiveKind::Cube,
                     {{kSize / 2, 0.0f, 0.0f}, {kSize * 0.9f, kSize * 0.9f, 0.06f}});
    engine::Transform& wheel = AddGroup(door, "Wheel", {{kSize / 2, 0.0f, -0.06f}}).GetTransform();
    // The wheel is made with AddPart, so it stays out of boxRenderers and keeps its own colours.
    // The quarter turn about x points the cylinder's axis along z.
    AddPart(wheel, "WheelRim", PrimitiveKind::Cylinder, kSteel,
            {{}, {0.55f, 0.04f, 0.55f}, {90.0f, 0.0f, 0.0f}});
    // Each bar passes through the hub, so three bars 60 degrees apart look like six spokes.
    for (const float angle : {0.0f, 60.0f, 120.0f}) {
        AddPart(wheel, "Spoke" + std::to_string(static_cast<int>(angle)), PrimitiveKind::Cube, Colors::kGold,
                {{0.0f, 0.0f, -0.03f}, {0.5f, 0.05f, 0.04f}, {0.0f, 0.0f, angle}});
    }
    return {&box, &door, &wheel};
}

}  // namespace content
