/*
 * Registers two variants of a station where the player has to let go while a bar is within a
 * marked window. Both share one builder and differ only in their template id and window. When a
 * template is built, the shared station base goes in first, then the safe, then the progress bar
 * with its band.
 */
#include "content/TemplateTable.h"
#include "content/templates/MinigameTemplates.h"
#include "content/templates/StationParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "game/minigames/MinigameTapHold.h"

namespace content {
namespace {

constexpr glm::vec4 kSafe{0.36f, 0.42f, 0.52f, 1.0f};

// Where to let go: the last stretch of the bar short of its end; later levels narrow it.
struct Window {
    float from;
    float to;
};
constexpr Window kWide{0.62f, 0.9f};
// It lies inside the wide window and is less than half its width: 0.12 of the bar against 0.28.
constexpr Window kTight{0.74f, 0.86f};

void BuildTapHold(engine::SceneObject& root, int prefabId, Window window) {
    auto& station = root.AddComponent<game::MinigameTapHold>();
    AddStationBase(
        root, prefabId, station,
        {.thiefStop = {-0.9f, 0.0f, 0.6f}, .beautyStop = {1.4f, 0.0f, 0.6f}, .guard = {2.3f, 0.0f, 2.8f}},
        ContainerLook::Make("StationSafe", kSafe));
    engine::Transform& t = root.GetTransform();
    // Must follow AddStationBase, which sets the material of the safe's parts. The safe shares the
    // thief's x of -0.9, and its body's front at z = 1.35 leaves 0.75 between them.
    AddSafe(station, t, {-0.9f, 0.0f, 1.9f});
    // The same window feeds the station's limits and the drawn band, so what the player sees
    // matches what the station holds.
    station.sliderValMin = window.from;
    station.sliderValMax = window.to;
    MarkWindow(AddProgressWidget(station, t, {0.0f, 3.4f, 3.2f}), window.from, window.to);
}

std::shared_ptr<engine::ObjectTemplate> TapHoldTemplate(const char* name, int prefabId, Window window) {
    // The id and window are captured by value, because the builder runs after this function has
    // returned.
    return std::make_shared<engine::ObjectTemplate>(
        name, [prefabId, window](engine::SceneObject& root) { BuildTapHold(root, prefabId, window); });
}

}  // namespace

void AddTapHoldStation(TemplateTable& table) {
    table.Add(TemplateIds::kTapHoldStation,
              TapHoldTemplate("TapHoldStation", TemplateIds::kTapHoldStation, kWide), 2);
    table.Add(TemplateIds::kTightTapHoldStation,
              TapHoldTemplate("TightTapHoldStation", TemplateIds::kTightTapHoldStation, kTight), 2);
}

}  // namespace content
