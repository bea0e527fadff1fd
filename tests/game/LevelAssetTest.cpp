#include "content/TemplateTable.h"
#include "content/templates/RoadObjectTemplates.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "game/core/LevelOrder.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/core/capture/MathColDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/core/level/LevelJson.h"
#include "game/economy/CivilItemJson.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

// The shipped level assets, read the way the game reads them.
namespace {

namespace ids = content::TemplateIds;
using engine::EndOfPathInstruction;

const std::filesystem::path kData = std::filesystem::path(COUPLE_RUNNER_CONTENT_DIR) / "data";
const std::filesystem::path kLevelFolder = kData / "levels";
// Played when a wanted identifier has no asset (the level manager's default).
constexpr int kRecoveryLevelId = 2;
// The levels built without a road: the couple runs straight along +z on the platforms.
const std::set<int> kRoadlessLevels{9, 21};
// The characters reach 2.4 to either side of the road's centre line.
constexpr float kReach = 2.5f;
// The movement starts the couple this far into the road.
constexpr float kStartDistance = 8.0f;

// The road object templates as the game registers them, civilians from the civilian list.
const game::GamePrefabData& RoadObjectTemplates() {
    static const game::GamePrefabData table = [] {
        game::GamePrefabData filled;
        content::TemplateTable adder(filled);
        content::AddRoadObjectTemplates(adder, game::LoadCivilItems(kData / "civilians.json").Value());
        return filled;
    }();
    return table;
}

// The kind a level record of a road object must carry.
std::optional<game::CollectableType> KindOf(int prefabId) {
    using game::CollectableType;
    static const std::map<int, CollectableType> kinds{
        {ids::kGuard, CollectableType::guard},
        {ids::kBankcase, CollectableType::bankcase},
        {ids::kBag, CollectableType::bag},
        {ids::kMoneyPickUp, CollectableType::money},
        {ids::kMoneyPile, CollectableType::staticmoney},
        {ids::kBoxObstacle, CollectableType::boxobstacle},
        {ids::kHandObstacle, CollectableType::boxobstacle},
        {ids::kMathGate, CollectableType::math},
    };
    if (prefabId >= ids::Civilian(0)) return CollectableType::civil;
    const auto found = kinds.find(prefabId);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

struct LoadedLevels {
    std::vector<game::Level> levels;
    std::vector<std::string> logged;
};

const LoadedLevels& Shipped() {
    static const LoadedLevels loaded = [] {
        engine::LogCapture log;
        LoadedLevels result;
        result.levels = game::LoadLevelsFromFolder(kLevelFolder);
        result.logged = log.Lines();
        return result;
    }();
    return loaded;
}

// The road a level's couple follows: its stored road, or the straight line along +z from the
// origin to the finish when it has none.
engine::VertexPath RoadOf(const game::Level& level) {
    engine::PathPointsData road = level.pathPointsData;
    if (road.points.empty()) {
        float end = 0.0f;
        for (const auto& record : level.CapturedDatas) {
            if (record.PrefabID == ids::kFinishLine) end = record.transformData->Position.z;
        }
        road.points = {{0, 0, 0}, {0, 0, end / 3}, {0, 0, 2 * end / 3}, {0, 0, end}};
    }
    return engine::VertexPath(engine::BezierPath(road));
}

TEST(LevelAssets, AreTheLevelsOfTheOrderAndTheRecoveryLevelEachOnce) {
    const LoadedLevels& shipped = Shipped();
    EXPECT_TRUE(shipped.logged.empty()) << shipped.logged.front();
    const std::optional<std::vector<int>> order = game::LevelOrder::Parse(game::LevelOrder::kBuiltInOrder);
    ASSERT_TRUE(order);
    std::set<int> wanted(order->begin(), order->end());
    wanted.insert(kRecoveryLevelId);
    std::multiset<int> found;
    for (const auto& level : shipped.levels) {
        found.insert(level.LevelID);
        EXPECT_EQ(level.sourceFile, "level_" + std::to_string(level.LevelID) + ".json");
    }
    EXPECT_EQ(std::set<int>(found.begin(), found.end()), wanted);
    EXPECT_EQ(found.size(), wanted.size()) << "a level identifier is used twice";
}

// A record holds a value for every capture its template carries, and nothing else.
TEST(LevelAssets, NameKnownTemplatesWithTheDataTheirCapturesRecord) {
    // The couple and the jump area are not road object templates; the jump area's is the one
    // template whose records carry a landing point.
    std::set<int> jumpAreaTemplates;
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        for (std::size_t i = 0; i < level.CapturedDatas.size(); ++i) {
            const game::CapturedData& record = level.CapturedDatas[i];
            SCOPED_TRACE("record " + std::to_string(i) + ", template " + std::to_string(record.PrefabID));
            EXPECT_TRUE(record.transformData);
            if (record.PrefabID == ids::kPlayer || record.jumpAreaData) {
                if (record.jumpAreaData) jumpAreaTemplates.insert(record.PrefabID);
                EXPECT_FALSE(RoadObjectTemplates().Find(record.PrefabID));
                EXPECT_FALSE(record.collectableData || record.mathColData);
                continue;
            }
            const game::PrefabData* prefab = RoadObjectTemplates().Find(record.PrefabID);
            ASSERT_TRUE(prefab) << "unknown template";
            const engine::SceneObject& prototype = prefab->Prefab->Prototype();
            EXPECT_EQ(record.transformData.has_value(),
                      prototype.GetComponent<game::TransformDataCapture>() != nullptr);
            EXPECT_EQ(record.collectableData != nullptr,
                      prototype.GetComponent<game::CollectableDataCapture>() != nullptr);
            EXPECT_EQ(record.mathColData != nullptr,
                      prototype.GetComponent<game::MathColDataCapture>() != nullptr);
            EXPECT_FALSE(prototype.GetComponent<game::JumpAreaDataCapture>());
            if (record.collectableData) {
                EXPECT_EQ(std::optional(record.collectableData->type), KindOf(record.PrefabID));
            }
        }
    }
    EXPECT_EQ(jumpAreaTemplates.size(), 1u);
}

TEST(LevelAssets, GateValuesAreValid) {
    for (const auto& level : Shipped().levels) {
        for (const auto& record : level.CapturedDatas) {
            if (!record.mathColData) continue;
            const game::MathColData& gate = *record.mathColData;
            SCOPED_TRACE(level.sourceFile + " gate at z " + std::to_string(record.transformData->Position.z));
            if (gate.colType == game::MathColType::random) {
                EXPECT_GT(gate.val2, gate.val) << "a random gate draws from val up to val2";
            } else {
                // A x0 or /0 gate is invalid data; +0 and -0 would do nothing.
                EXPECT_GE(gate.val, 1);
            }
        }
    }
}

TEST(LevelAssets, HaveARoadUnlessBuiltWithoutOne) {
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        const bool roadless = kRoadlessLevels.contains(level.LevelID);
        EXPECT_EQ(level.pathPointsData.points.empty(), roadless);
        if (roadless) continue;
        EXPECT_TRUE(engine::CheckPathPointsData(level.pathPointsData));
        const engine::VertexPath road(engine::BezierPath(level.pathPointsData));
        EXPECT_GT(road.Length(), 100.0f);
        // After the road the couple goes straight along +z onto the finish.
        const glm::vec3 end = road.GetDirectionAtDistance(road.Length(), EndOfPathInstruction::Stop);
        EXPECT_GT(end.z, 0.9999f);
    }
}

TEST(LevelAssets, PlaceOneCoupleAtTheStartAndOneFinishAtTheEnd) {
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        const engine::VertexPath road = RoadOf(level);
        int couples = 0;
        int finishes = 0;
        for (const auto& record : level.CapturedDatas) {
            const glm::vec3 position = record.transformData->Position;
            if (record.PrefabID == ids::kPlayer) {
                ++couples;
                EXPECT_NEAR(road.GetClosestDistanceAlongPath(position), kStartDistance, 0.1f);
            }
            if (record.PrefabID == ids::kFinishLine) {
                ++finishes;
                const glm::vec3 end = road.GetPointAtDistance(road.Length(), EndOfPathInstruction::Stop);
                EXPECT_LT(glm::distance(position, end), 0.1f);
            }
        }
        EXPECT_EQ(couples, 1);
        EXPECT_EQ(finishes, 1);
    }
}

TEST(LevelAssets, KeepEveryObjectOnTheRoadWithinTheCouplesReach) {
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        const engine::VertexPath road = RoadOf(level);
        for (const auto& record : level.CapturedDatas) {
            const glm::vec3 position = record.transformData->Position;
            const float along = road.GetClosestDistanceAlongPath(position);
            const glm::vec3 centre = road.GetPointAtDistance(along, EndOfPathInstruction::Stop);
            const glm::vec2 across{position.x - centre.x, position.z - centre.z};
            EXPECT_LE(glm::length(across), kReach)
                << "template " << record.PrefabID << " at distance " << along;
            if (record.PrefabID == ids::kPlayer || record.PrefabID == ids::kPlatform) continue;
            EXPECT_GE(along, kStartDistance)
                << "template " << record.PrefabID << " behind the couple's start";
        }
    }
}

struct StationAt {
    int prefabId;
    float distance;
};

std::vector<StationAt> StationsOf(const game::Level& level, const engine::VertexPath& road) {
    static const std::set<int> stationTemplates{ids::kTapTapStation, ids::kTapHoldStation,
                                                ids::kTightTapHoldStation, ids::kScanStation};
    std::vector<StationAt> stations;
    for (const auto& record : level.CapturedDatas) {
        if (!stationTemplates.contains(record.PrefabID)) continue;
        stations.push_back(
            {record.PrefabID, road.GetClosestDistanceAlongPath(record.transformData->Position)});
    }
    std::sort(stations.begin(), stations.end(),
              [](const StationAt& a, const StationAt& b) { return a.distance < b.distance; });
    return stations;
}

// A station stops the couple at a world z and takes 12 units of road: that stretch runs along
// +z, faces along it, and holds nothing else.
TEST(LevelAssets, StationsStandOnStraightRoadWithTheirStretchToThemselves) {
    constexpr float kStationLength = 12.0f;
    std::map<int, int> perKind;
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        const engine::VertexPath road = RoadOf(level);
        for (const StationAt& station : StationsOf(level, road)) {
            SCOPED_TRACE("station " + std::to_string(station.prefabId) + " at " +
                         std::to_string(station.distance));
            // The tight tap-and-hold is the same game with a narrower window.
            ++perKind[station.prefabId == ids::kTightTapHoldStation ? ids::kTapHoldStation
                                                                    : station.prefabId];
            for (float d = station.distance; d <= station.distance + kStationLength; d += 1.0f) {
                EXPECT_GT(road.GetDirectionAtDistance(d, EndOfPathInstruction::Stop).z, 0.999f) << d;
            }
            for (const auto& record : level.CapturedDatas) {
                if (record.PrefabID == ids::kPlatform || record.PrefabID == station.prefabId) continue;
                const float along = road.GetClosestDistanceAlongPath(record.transformData->Position);
                EXPECT_FALSE(along >= station.distance - 1.0f && along <= station.distance + kStationLength)
                    << "template " << record.PrefabID << " at " << along << " stands in the station";
            }
        }
    }
    for (const int kind : {ids::kTapTapStation, ids::kTapHoldStation, ids::kScanStation}) {
        EXPECT_GE(perKind[kind], 5) << "station template " << kind;
    }
}

// In the order the levels are played, the first three stations are one of each kind, and a level
// with two stations or a tight tap-and-hold comes only after that.
TEST(LevelAssets, StationsTeachEachKindBeforeAskingMore) {
    std::map<int, const game::Level*> byId;
    for (const auto& level : Shipped().levels) byId[level.LevelID] = &level;
    std::vector<int> met;
    bool harderBeforeTaught = false;
    const std::optional<std::vector<int>> order = game::LevelOrder::Parse(game::LevelOrder::kBuiltInOrder);
    ASSERT_TRUE(order);
    for (const int id : *order) {
        const game::Level& level = *byId.at(id);
        const auto stations = StationsOf(level, RoadOf(level));
        if (stations.size() > 1 && met.size() < 3) harderBeforeTaught = true;
        for (const StationAt& station : stations) {
            if (station.prefabId == ids::kTightTapHoldStation && met.size() < 3) harderBeforeTaught = true;
            met.push_back(station.prefabId);
        }
    }
    ASSERT_GE(met.size(), 3u);
    EXPECT_EQ(std::set<int>(met.begin(), met.begin() + 3),
              (std::set<int>{ids::kTapTapStation, ids::kTapHoldStation, ids::kScanStation}));
    EXPECT_FALSE(harderBeforeTaught);
    EXPECT_TRUE(std::find(met.begin(), met.end(), ids::kTightTapHoldStation) != met.end())
        << "later ones ask more";
}

TEST(LevelAssets, JumpAreasLandAheadOnTheLevelsWithoutARoad) {
    int jumps = 0;
    for (const auto& level : Shipped().levels) {
        SCOPED_TRACE(level.sourceFile);
        for (const auto& record : level.CapturedDatas) {
            if (!record.jumpAreaData) continue;
            ++jumps;
            // On a road the movement keeps the couple on its road point, so it would land where
            // it took off.
            EXPECT_TRUE(kRoadlessLevels.contains(level.LevelID));
            const glm::vec3 from = record.transformData->Position;
            const glm::vec3 to = record.jumpAreaData->Destination;
            EXPECT_GT(to.z, from.z + 3.0f);
            EXPECT_LE(std::abs(to.x), kReach);
        }
    }
    EXPECT_GT(jumps, 0);
}

}  // namespace
