#include "content/TemplateTable.h"
#include "content/templates/MinigameTemplates.h"
#include "content/templates/StationParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "game/minigames/MinigameTapHold.h"

namespace content {
namespace {

constexpr glm::vec4 kSafe{0.36f, 0.42f, 0.52f, 1.0f};

void BuildTapHold(engine::SceneObject& root) {
    auto& station = root.AddComponent<game::MinigameTapHold>();
    AddStationBase(
        root, TemplateIds::kTapHoldStation, station,
        {.thiefStop = {-0.9f, 0.0f, 0.6f}, .beautyStop = {1.4f, 0.0f, 0.6f}, .guard = {2.3f, 0.0f, 2.8f}},
        ContainerLook::Make("StationSafe", kSafe));
    engine::Transform& t = root.GetTransform();
    AddSafe(station, t, {-0.9f, 0.0f, 1.9f});
    // Let go in the last third of the bar's fill, short of the end.
    station.sliderValMin = 0.62f;
    station.sliderValMax = 0.9f;

    AddProgressWidget(station, t, {0.0f, 3.4f, 3.2f});
}

}  // namespace

void AddTapHoldStation(TemplateTable& table) {
    table.Add(TemplateIds::kTapHoldStation,
              std::make_shared<engine::ObjectTemplate>("TapHoldStation", BuildTapHold), 2);
}

}  // namespace content
