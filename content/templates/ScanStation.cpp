/*
 * Builds the scan minigame's station: a guard, a safe, a beam to swing, a progress bar and a hint.
 * BuildScan adds the MinigameScan component first, because the helpers after it store pointers to
 * their parts in it. The beam, bar and hint are all placed from kGuardAt, the position also given
 * to the station base, so moving the guard there moves them along.
 */
#include "content/TemplateTable.h"
#include "content/templates/MinigameTemplates.h"
#include "content/templates/StationParts.h"
#include "content/templates/TemplateIds.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/MinigameScan.h"
#include "game/minigames/Scanner.h"

#include <cmath>

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kSafe{0.42f, 0.36f, 0.52f, 1.0f};
constexpr glm::vec4 kDevice{0.2f, 0.22f, 0.3f, 1.0f};
constexpr float kBeamLength = 6.0f;
constexpr glm::vec3 kScannerAt{0.9f, 1.2f, 0.75f};
constexpr glm::vec3 kGuardAt{1.9f, 0.0f, 4.95f};

// The beam swings about its device; it starts on the guard, so the first touch finds him.
void AddScanner(game::MinigameScan& station, engine::Transform& t) {
    AddPart(t, "ScannerDevice", PrimitiveKind::Cube, kDevice, {kScannerAt, {0.3f, 0.3f, 0.4f}});
    const glm::vec3 toGuard = kGuardAt - kScannerAt;
    // Yaw 0 looks along +z, hence x before z in atan2. The offset to the guard is 1.0 in x and 4.2
    // in z, which gives about 13.4 degrees. The height difference is ignored, so the beam stays
    // level.
    const float yaw = glm::degrees(std::atan2(toGuard.x, toGuard.z));
    engine::SceneObject& beam = AddGroup(t, "Scanner", {kScannerAt, glm::vec3(1.0f), {0.0f, yaw, 0.0f}});
    // A trigger pair needs a body on one side; the beam's follows the swipes.
    beam.AddComponent<engine::RigidBody>().SetKinematic(true);
    auto& volume = beam.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize({0.4f, 2.0f, kBeamLength});
    // Half the length forward, so the volume begins at the device and not behind it. In height it
    // spans 0 to 2: the device is at 1.2, the centre 0.2 lower and the half height 1. It is wider
    // than the drawn beam, 0.4 against 0.16.
    volume.SetCenter({0.0f, -0.2f, kBeamLength / 2});
    auto light = engine::Material::Create("ScanBeam", glm::vec4(1.0f, 1.0f, 1.0f, 0.55f));
    light->transparent = true;
    light->unlit = true;
    station.scannerRenderer = &AddPart(beam.GetTransform(), "Beam", PrimitiveKind::Cube, light,
                                       {{0.0f, 0.0f, kBeamLength / 2}, {0.16f, 0.06f, kBeamLength}});
    station.scanner = &beam.AddComponent<game::Scanner>();
    // Built switched off; the station keeps pointers to the scanner and its renderer, so it can
    // reach them when the beam is needed.
    beam.SetActive(false);
}

void AddBar(game::MinigameScan& station, engine::Transform& t) {
    engine::SceneObject& panel =
        AddWorldPanel(t, "ScanBar", {kGuardAt.x - 0.6f, 3.4f, kGuardAt.z}, {280, 60});
    UiImage(panel.GetTransform(), "ScanBarBack", {{0.5f, 0.5f}, {260, 44}, {0, 0}},
            {0.1f, 0.1f, 0.16f, 0.75f}, "rounded")
        .raycastTarget = false;
    // Smaller than the back by 12 by 10, so a dark border stays visible round the fill even when
    // it is full.
    engine::Image& fill = UiImage(panel.GetTransform(), "ScanBarFill", {{0.5f, 0.5f}, {248, 34}, {0, 0}},
                                  glm::vec4(1.0f), "rounded");
    fill.raycastTarget = false;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    station.sliderCanvas = &panel;
    station.sliderImage = &fill;
}

void AddHint(game::MinigameScan& station, engine::Transform& t) {
    engine::SceneObject& hint =
        AddWorldPanel(t, "ScanToDistract", {kGuardAt.x - 0.6f, 4.3f, kGuardAt.z}, {420, 200});
    UiLabel(hint.GetTransform(), "ScanToDistractText", {{0.5f, 1.0f}, {420, 70}, {0, -35}}, "SCAN THE GUARD!",
            44, Colors::kGold);
    engine::Image& arrow = UiImage(hint.GetTransform(), "ScanToDistractArrow",
                                   {{0.5f, 0.0f}, {90, 90}, {0, 55}}, Colors::kGold, "hand");
    arrow.raycastTarget = false;
    arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    station.scanToDistract = &hint;
    station.distractArrow = &arrow.GetTransform();
}

void BuildScan(engine::SceneObject& root) {
    auto& station = root.AddComponent<game::MinigameScan>();
    AddStationBase(root, TemplateIds::kScanStation, station,
                   {.thiefStop = {-1.1f, 0.0f, 2.25f}, .beautyStop = {1.2f, 0.0f, 0.35f}, .guard = kGuardAt},
                   ContainerLook::Make("ScanSafe", kSafe));
    engine::Transform& t = root.GetTransform();
    // Shares its x of -1.1 with the thief's stop and lies 1.1 further up the road, which puts the
    // thief right in front of it.
    AddSafe(station, t, {-1.1f, 0.0f, 3.35f});
    // A full swipe of 10 pixels a frame turns the beam 1.5 degrees.
    station.left_right_speed = 0.3f;
    AddScanner(station, t);
    AddBar(station, t);
    AddHint(station, t);
}

}  // namespace

void AddScanStation(TemplateTable& table) {
    // The same id goes to AddStationBase in BuildScan; keep the two equal.
    table.Add(TemplateIds::kScanStation, std::make_shared<engine::ObjectTemplate>("ScanStation", BuildScan),
              2);
}

}  // namespace content
