#pragma once

#include "content/templates/RoadObjectParts.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Image;
class MeshRenderer;
class SceneObject;
class Slider;
class Text;
class Transform;
struct Material;
}  // namespace engine

namespace game {
class GuardCollectable;
class Minigame;
}  // namespace game

namespace content {

// Where a station's people stand, local to the station: the couple reaches its
// start volume at z = 0 with the beauty on the right (+x). The group enters the volume
// 0.8 before it and runs 6 units a second until the kind's stop delay: the stop line
// lies within that run, so the couple stops exactly on it.
struct StationLayout {
    glm::vec3 thiefStop{0.0f};
    glm::vec3 beautyStop{0.0f};
    glm::vec3 guard{0.0f};
};

// A prize container's two looks: solid, and faded once it is open (the couple walks through it).
struct ContainerLook {
    std::shared_ptr<engine::Material> solid;
    std::shared_ptr<engine::Material> faded;
    static ContainerLook Make(const std::string& name, glm::vec4 color);
};

// What every station carries: its placement capture, the start volume across the road, the
// two stop points, the guard (whom the couple's triggers ignore: only the minigame moves him)
// and the container's looks.
game::GuardCollectable& AddStationBase(engine::SceneObject& root, int prefabId, game::Minigame& station,
                                       const StationLayout& layout, const ContainerLook& look);

// A container part that switches looks with the station.
engine::MeshRenderer& AddContainerPart(game::Minigame& station, engine::Transform& parent,
                                       const std::string& name, engine::PrimitiveKind kind,
                                       const PartPlace& place);

// A panel in the world over the station, hidden until play begins.
engine::SceneObject& AddWorldPanel(engine::Transform& parent, const std::string& name, glm::vec3 position,
                                   glm::vec2 size);

// The progress widget: a bar with the next award's picture at its left end.
struct ProgressWidget {
    engine::SceneObject* base = nullptr;
    engine::Transform* bar = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* itemImage = nullptr;
};
ProgressWidget AddProgressWidget(engine::Transform& parent, glm::vec3 position);
// The same, handed to a station kind that shows one.
template <typename Station>
ProgressWidget AddProgressWidget(Station& station, engine::Transform& parent, glm::vec3 position) {
    const ProgressWidget progress = AddProgressWidget(parent, position);
    station.sliderBase = progress.base;
    station.slider = progress.slider;
    station.itemImage = progress.itemImage;
    return progress;
}
// A band over the bar from `from` to `to` of its length: where to let go.
void MarkWindow(const ProgressWidget& progress, float from, float to);

// A safe with its door on a hinge and a dial wheel on the door, its front towards the couple.
struct SafeParts {
    engine::Transform* box = nullptr;
    engine::Transform* door = nullptr;
    engine::Transform* wheel = nullptr;
};
SafeParts AddStationSafe(game::Minigame& station, engine::Transform& parent, glm::vec3 position);
// The same, handed to a station kind that opens one.
template <typename Station>
void AddSafe(Station& station, engine::Transform& parent, glm::vec3 position) {
    const SafeParts safe = AddStationSafe(station, parent, position);
    station.box = safe.box;
    station.safeBoxDoor = safe.door;
    station.safeboxWheel = safe.wheel;
}

}  // namespace content
