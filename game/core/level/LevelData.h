#pragma once

#include "engine/path/PathPointsData.h"
#include "game/collectables/CollectableType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Placement of a placed object, local to the level parent. A cleared flag means
// that part was not captured and is not applied.
struct TransformData {
    bool CachePosition = true;
    bool CacheRotation = true;
    bool CacheScale = true;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{0.0f};
};

struct CollectableData {
    CollectableType type = CollectableType::guard;
};

struct MathColData {
    MathColType colType = MathColType::inc;
    int val = 0;
    int val2 = 0;  // random gates: exclusive upper end, `val` being the lower
};

struct JumpAreaData {
    glm::vec3 Destination{0.0f};  // world position where a jump from this area lands
};

struct MyCustomClass {
    int Variable = 0;
};

// One placed object: its template and what its captures recorded. The kind
// records are shared: a gate keeps a reference to its level's record.
struct CapturedData {
    int PrefabID = 0;
    std::optional<TransformData> transformData;
    std::optional<MyCustomClass> CustomClass;
    std::shared_ptr<CollectableData> collectableData;
    std::shared_ptr<MathColData> mathColData;
    std::optional<JumpAreaData> jumpAreaData;
};

struct GeneralColorData {
    glm::vec4 ObstacleAlbedo{1.0f};
    glm::vec4 ObstacleEmission{0.0f};
    glm::vec4 PlatformAlbedo{1.0f};
    glm::vec4 PlatformEmission{0.0f};
    // The world around the road objects.
    glm::vec4 RoadAlbedo{1.0f};
    glm::vec4 KerbAlbedo{1.0f};
    glm::vec4 SeaAlbedo{1.0f};
    glm::vec4 SkyTop{1.0f};
    glm::vec4 SkyBottom{1.0f};  // also the fog, so the far sea melts into the horizon
};

struct ColorPalette {
    std::string name;
    game::GeneralColorData GeneralColorData;
};

// A designed level: what to place, and the road.
struct Level {
    int LevelID = 0;
    std::vector<CapturedData> CapturedDatas;
    engine::PathPointsData pathPointsData;
    std::shared_ptr<const game::ColorPalette> ColorPalette;
    std::string sourceFile;  // where it was read from, for messages
};

}  // namespace game
