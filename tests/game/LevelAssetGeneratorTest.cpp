/*
 * Checks the level generator from text to game: a description is parsed, built into a level,
 * written as JSON and read back by the game's own reader. Build and Problems are the two main ways
 * in, one for descriptions that must work and one for those that must fail. Roads are checked by
 * turning their points into a VertexPath and measuring along it, and records are picked out by
 * template id.
 */
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "game/core/level/LevelJson.h"
#include "tools/levelgen/DescriptionParser.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/LevelFiles.h"
#include "tools/levelgen/ObjectKinds.h"
#include "tools/levelgen/RoadShape.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using engine::EndOfPathInstruction;
using levelgen::RoadPiece;

constexpr float kPi = glm::pi<float>();

// Takes the same route from points to path as the tests that rebuild a road from
// level.pathPointsData, so distances are measured alike in both.
engine::VertexPath RoadOf(const std::vector<RoadPiece>& pieces) {
    return engine::VertexPath(engine::BezierPath(levelgen::BuildRoadPoints(pieces)));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// A description that must build; fails the test with the generator's reasons otherwise.
game::Level Build(const std::string& text) {
    const auto parsed = levelgen::ParseLevelDescription(text, "test.level");
    EXPECT_TRUE(parsed) << Joined(parsed.Error());
    // EXPECT does not stop the test, and ASSERT needs a function returning void, so a failed
    // description goes on as an empty level.
    if (!parsed) return {};
    auto built = levelgen::BuildLevel(*parsed);
    EXPECT_TRUE(built) << Joined(built.Error());
    // A failed build gives an empty level too; a later at(0) on its records then throws instead of
    // reading past the end.
    return std::move(built).ValueOr({});
}

// Every problem the generator finds in a description, parse and build together.
std::vector<std::string> Problems(const std::string& text) {
    const auto parsed = levelgen::ParseLevelDescription(text, "test.level");
    // A description that does not parse is never built, so the list holds the reasons of one stage
    // only.
    if (!parsed) return parsed.Error();
    const auto built = levelgen::BuildLevel(*parsed);
    return built ? std::vector<std::string>{} : built.Error();
}

// The pointers lead into level.CapturedDatas, so the level must outlive the result and its records
// must not be added to or removed meanwhile. Record order is kept, which lets a test take gates[1]
// as the second gate.
std::vector<const game::CapturedData*> WithTemplate(const game::Level& level, int prefabId) {
    std::vector<const game::CapturedData*> found;
    for (const auto& record : level.CapturedDatas) {
        if (record.PrefabID == prefabId) found.push_back(&record);
    }
    return found;
}

// Looks the kind up in the generator's own table, so the tests hold no copy of its template id;
// the name has to be one the table knows.
const levelgen::ObjectKind& Kind(std::string_view name) {
    const levelgen::ObjectKind* kind = levelgen::FindObjectKind(name);
    EXPECT_NE(kind, nullptr) << name;
    return *kind;
}

// end is where the road stops when it starts at the origin heading along +z; positive angles turn
// right, towards +x.
struct RoadCase {
    const char* name;
    std::vector<RoadPiece> pieces;
    glm::vec3 end;
    glm::vec3 endDirection;
};

TEST(LevelGeneratorRoad, PiecesEndWhereTheirGeometrySays) {
    // A bend of length L and angle a is an arc of radius L / a.
    const float quarter = 10.0f * kPi / 2.0f;  // radius 10
    // The balanced S has radius 10 throughout: its 30, -60 and 30 degree bends advance 5, 10 and 5
    // along z, which gives the 20 expected, and the sideways shifts cancel.
    const std::vector<RoadCase> cases{
        {"straight", {{30, 0}}, {0, 0, 30}, {0, 0, 1}},
        {"quarter right", {{quarter, 90}}, {10, 0, 10}, {1, 0, 0}},
        {"quarter left", {{quarter, -90}}, {-10, 0, 10}, {-1, 0, 0}},
        {"half turn right, split in two segments", {{2 * quarter, 180}}, {20, 0, 0}, {0, 0, -1}},
        {"straight into a bend", {{5, 0}, {quarter, 90}}, {10, 0, 15}, {1, 0, 0}},
        {"balanced S returns to x = 0",
         {{quarter / 3, 30}, {quarter * 2 / 3, -60}, {quarter / 3, 30}},
         {0, 0, 2 * 10 * std::sin(kPi / 6) * 2},
         {0, 0, 1}},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::VertexPath road = RoadOf(c.pieces);
        float length = 0.0f;
        for (const RoadPiece& piece : c.pieces) length += piece.length;
        // The path is measured over samples of curves that approximate an arc, so the tolerance
        // grows with the length.
        EXPECT_NEAR(road.Length(), length, length * 1e-3f);
        const glm::vec3 end = road.GetPointAtDistance(road.Length(), EndOfPathInstruction::Stop);
        EXPECT_NEAR(glm::distance(end, c.end), 0.0f, 0.01f) << end.x << ", " << end.z;
        const glm::vec3 direction = road.GetDirectionAtDistance(road.Length(), EndOfPathInstruction::Stop);
        // A dot product above 0.9999 means within about 0.8 degrees.
        EXPECT_GT(glm::dot(direction, c.endDirection), 0.9999f);
    }
}

TEST(LevelGeneratorRoad, BendsFollowTheirCircleEvenly) {
    // A half turn of radius 12: every sample stays on the circle around (12, 0, 0).
    const engine::VertexPath road = RoadOf({{12.0f * kPi, 180}});
    for (const glm::vec3& point : road.Points()) {
        EXPECT_NEAR(glm::distance(point, glm::vec3(12, 0, 0)), 12.0f, 12.0f * 5e-4f);
    }
    // A bend of 0.001 degrees over 30 units has a radius of about 1.7 million. It must come out as
    // one cubic segment: two end points and two control points.
    const auto parsed = levelgen::ParseLevelDescription("level 1\nbend right 0.001 30\n", "t");
    ASSERT_TRUE(parsed);
    const engine::PathPointsData nearlyStraight = levelgen::BuildRoadPoints(parsed->road);
    EXPECT_EQ(nearlyStraight.points.size(), 4u);
}

TEST(LevelGeneratorPlacement, ObjectsSitAcrossTheRoadAndFaceAlongIt) {
    // A quarter right bend of radius 20 after a straight; the safe is in the bend's middle.
    const float bend = 20.0f * kPi / 2.0f;
    // The straight ends at (0, 0, 20), and a right bend of radius 20 from there turns round (20,
    // 0, 20). The safe is at 20 + 31.4 / 2 = 35.7 along the road, 45 degrees into the bend.
    const game::Level level = Build("level 3\nstraight 20\nbend right 90 " + std::to_string(bend) +
                                    "\nbend left 90 " + std::to_string(bend) + "\nstraight 20\n" +
                                    "guard 15 beauty\nsafe " + std::to_string(20 + bend / 2) + " thief\n");
    const engine::VertexPath road(engine::BezierPath(level.pathPointsData));
    const auto* guard = WithTemplate(level, Kind("guard").prefabId).at(0);
    EXPECT_NEAR(glm::distance(guard->transformData->Position, glm::vec3(1.8f * levelgen::kBeautySide, 0, 15)),
                0.0f, 1e-3f);
    ASSERT_TRUE(guard->collectableData);
    EXPECT_EQ(guard->collectableData->type, game::CollectableType::guard);

    const auto* safe = WithTemplate(level, Kind("safe").prefabId).at(0);
    const float at = 20 + bend / 2;
    const glm::vec3 centre = road.GetPointAtDistance(at, EndOfPathInstruction::Stop);
    const glm::vec3 direction = road.GetDirectionAtDistance(at, EndOfPathInstruction::Stop);
    // On a bend the lane offset must be square to the road: 1.8 long, with no part along the
    // direction of travel.
    const glm::vec3 offset = safe->transformData->Position - centre;
    EXPECT_NEAR(glm::length(offset), 1.8f, 1e-3f);
    EXPECT_NEAR(glm::dot(offset, direction), 0.0f, 1e-3f);
    // The thief's side of a right bend is its outside: farther from the turn's centre (20, 0, 20).
    EXPECT_NEAR(glm::distance(safe->transformData->Position, glm::vec3(20, 0, 20)),
                20.0f + 1.8f * levelgen::kBeautySide, 0.01f);
    // Turning the +z vector by the rotation gives the way the safe faces.
    const glm::vec3 facing = safe->transformData->Rotation * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(facing, direction), 0.9999f);
}

TEST(LevelGeneratorPlacement, LevelHasCoupleAtStartFinishAtEndPlatformsAlongAndObjectsInRoadOrder) {
    // The safe is written before the money and gates but lies farthest along, so the record order
    // checked below cannot come from the order of the text. Money at 20..24 every 2 includes both
    // ends: 20, 22 and 24, which with two gates and the safe makes the six distances.
    const game::Level level = Build(R"(level 6
straight 40
bend left 30 20
bend right 30 20
straight 30
platforms 10
safe 50 thief
money 20..24 every 2 centre
gate 30 beauty x2
gate 30 thief ?-40..20
)");
    ASSERT_GE(level.CapturedDatas.size(), 3u);
    const game::CapturedData& couple = level.CapturedDatas.front();
    EXPECT_EQ(couple.PrefabID, levelgen::kPlayerGroupTemplate);
    EXPECT_NEAR(glm::distance(couple.transformData->Position, glm::vec3(0, levelgen::kGroupHeight, 8)), 0,
                1e-3f);
    EXPECT_FALSE(couple.transformData->CacheScale);

    const engine::VertexPath road(engine::BezierPath(level.pathPointsData));
    const game::CapturedData& finish = level.CapturedDatas.back();
    EXPECT_EQ(finish.PrefabID, levelgen::kFinishLineTemplate);
    EXPECT_NEAR(glm::distance(finish.transformData->Position,
                              road.GetPointAtDistance(road.Length(), EndOfPathInstruction::Stop)),
                0.0f, 1e-3f);
    EXPECT_EQ(WithTemplate(level, levelgen::kPlayerGroupTemplate).size(), 1u);
    EXPECT_EQ(WithTemplate(level, levelgen::kFinishLineTemplate).size(), 1u);
    // 110 units of road in pieces of 10, just under the road's surface.
    const auto platforms = WithTemplate(level, levelgen::kPlatformTemplate);
    EXPECT_EQ(platforms.size(), 11u);
    for (const auto* platform : platforms) {
        EXPECT_LT(platform->transformData->Position.y, 0.0f);
        EXPECT_GT(platform->transformData->Position.y, -0.1f);
    }

    std::vector<float> distances;
    for (const auto& record : level.CapturedDatas) {
        const int id = record.PrefabID;
        // The couple, platforms and finish do not come from object statements, so they are left
        // out of the order check.
        if (id == levelgen::kPlayerGroupTemplate || id == levelgen::kPlatformTemplate ||
            id == levelgen::kFinishLineTemplate) {
            continue;
        }
        // Projects each object back onto the road, which drops its sideways offset and leaves its
        // distance along the way.
        distances.push_back(road.GetClosestDistanceAlongPath(record.transformData->Position));
    }
    EXPECT_EQ(distances.size(), 6u);
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));

    const auto gates = WithTemplate(level, Kind("gate").prefabId);
    ASSERT_EQ(gates.size(), 2u);
    // Both gates stand at 30, so the order of the text decides: the thief's gate is second.
    ASSERT_TRUE(gates[1]->mathColData);
    EXPECT_EQ(gates[1]->mathColData->colType, game::MathColType::random);
    EXPECT_EQ(gates[1]->mathColData->val, -40);
    EXPECT_EQ(gates[1]->mathColData->val2, 20);
}

TEST(LevelGeneratorPlacement, RoadlessLevelStoresNoRoadAndRunsAlongZ) {
    // Numbers in place of lane names are offsets across the track, so the three boxes at -2, 0 and
    // 2 share z = 30. The 80 after "road none" sets where the finish stands.
    const game::Level level = Build(R"(level 9
road none 80
box 30 -2,0,2
jump 25 centre to 35
)");
    EXPECT_TRUE(level.pathPointsData.points.empty());
    // Without a road the platforms are the ground.
    for (const auto* platform : WithTemplate(level, levelgen::kPlatformTemplate)) {
        EXPECT_EQ(platform->transformData->Position.y, 0.0f);
    }
    for (const auto* box : WithTemplate(level, Kind("box").prefabId))
        EXPECT_FLOAT_EQ(box->transformData->Position.z, 30);
    const auto* jump = WithTemplate(level, Kind("jump").prefabId).at(0);
    ASSERT_TRUE(jump->jumpAreaData);
    EXPECT_NEAR(glm::distance(jump->jumpAreaData->Destination, glm::vec3(0, 0, 35)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(level.CapturedDatas.back().transformData->Position, glm::vec3(0, 0, 80)), 0.0f,
                1e-3f);
}

TEST(LevelGeneratorAsset, TheGameReadsBackEveryRecordAndTheRoad) {
    const game::Level level = Build(R"(level 11
straight 30
bend right 45 20
bend left 45 20
straight 25
guard 20 beauty
gate 35 thief /2
civilian 40 centre
civilian:3 44 beauty
)");
    // The item number picks a template of its own, so the plain civilian at 40 does not match and
    // one record is left.
    EXPECT_EQ(WithTemplate(level, content::TemplateIds::Civilian(3)).size(), 1u);
    const std::string text = levelgen::LevelAssetText(level);
    const auto read = game::ReadLevel(nlohmann::json::parse(text), "level_11.json");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LevelID, 11);
    // The loop below indexes both lists, so a difference in size has to stop the test.
    ASSERT_EQ(read->CapturedDatas.size(), level.CapturedDatas.size());
    for (std::size_t i = 0; i < level.CapturedDatas.size(); ++i) {
        const auto& a = level.CapturedDatas[i];
        const auto& b = read->CapturedDatas[i];
        EXPECT_EQ(a.PrefabID, b.PrefabID);
        EXPECT_NEAR(glm::distance(a.transformData->Position, b.transformData->Position), 0.0f, 1e-3f);
        EXPECT_EQ(a.collectableData != nullptr, b.collectableData != nullptr);
        EXPECT_EQ(a.mathColData != nullptr, b.mathColData != nullptr);
    }
    ASSERT_EQ(read->pathPointsData.points.size(), level.pathPointsData.points.size());
    // Positions may shift slightly on their way through the text, but a second writing must not
    // shift them again.
    EXPECT_EQ(levelgen::LevelAssetText(*read), text) << "writing what was read gives the same bytes";
}

struct ParsedGate {
    const char* text;
    game::MathColType type;
    int val;
    int val2;
};

TEST(LevelGeneratorDescription, GateValuesAndLanesReadAsWritten) {
    // The type holds the sign, so "-50" reads as dec with 50. val2 is the upper end of a random
    // gate and 0 for the others.
    const std::vector<ParsedGate> gates{
        {"+30", game::MathColType::inc, 30, 0},         {"-50", game::MathColType::dec, 50, 0},
        {"x2", game::MathColType::mult, 2, 0},          {"/3", game::MathColType::div, 3, 0},
        {"?10..60", game::MathColType::random, 10, 60}, {"?-40..20", game::MathColType::random, -40, 20},
    };
    for (const ParsedGate& gate : gates) {
        SCOPED_TRACE(gate.text);
        const auto parsed = levelgen::ParseLevelDescription(
            std::string("level 1\nstraight 50\ngate 20 centre ") + gate.text, "t");
        ASSERT_TRUE(parsed) << Joined(parsed.Error());
        const auto& placed = parsed->placements.at(0);
        ASSERT_TRUE(placed.gate);
        EXPECT_EQ(placed.gate->colType, gate.type);
        EXPECT_EQ(placed.gate->val, gate.val);
        EXPECT_EQ(placed.gate->val2, gate.val2);
    }

    const auto parsed = levelgen::ParseLevelDescription(
        "level 1\nstraight 50\nguard 20 beauty,thief,centre,thief:0.6,-2.2\ngate 30 beauty +5\n", "t");
    ASSERT_TRUE(parsed) << Joined(parsed.Error());
    const auto& placements = parsed->placements;
    ASSERT_EQ(placements.size(), 6u);
    const float side = levelgen::kBeautySide;
    // A named lane takes the kind's own offset, 1.8 for a guard and 1.5 for a gate. thief:0.6
    // replaces the offset but keeps the side, while a bare number such as -2.2 is used as it
    // stands.
    const std::vector<float> expected{1.8f * side, -1.8f * side, 0.0f, -0.6f * side, -2.2f, 1.5f * side};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(placements[i].lateral, expected[i]) << i;
}

struct ProblemCase {
    const char* name;
    std::string text;
    const char* expected;  // a fragment of the one problem reported
};

TEST(LevelGeneratorPlacement, StationsStandOnTheCentreLineFacingAlongTheRoad) {
    const game::Level level =
        Build("level 3\nstraight 90\nstation 20 taptap\nstation 40 taphold\nstation 60 scan\n");
    // Each station keeps 12 units of road, so 20..32, 40..52 and 60..72 stay apart and clear of
    // the last 12 units of the 90.
    const std::vector<std::pair<int, float>> expected{{content::TemplateIds::kTapTapStation, 20.0f},
                                                      {content::TemplateIds::kTapHoldStation, 40.0f},
                                                      {content::TemplateIds::kScanStation, 60.0f}};
    for (const auto& [prefabId, distance] : expected) {
        const auto records = WithTemplate(level, prefabId);
        ASSERT_EQ(records.size(), 1u) << prefabId;
        const game::TransformData& placed = *records[0]->transformData;
        EXPECT_NEAR(glm::distance(placed.Position, glm::vec3(0.0f, 0.0f, distance)), 0.0f, 1e-3f);
        // q and -q are the same rotation, so the absolute value accepts either; glm::quat takes w
        // first, which makes this the identity.
        EXPECT_NEAR(std::abs(glm::dot(placed.Rotation, glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
        EXPECT_FALSE(records[0]->collectableData);
    }
}

TEST(LevelGeneratorDescription, MistakesAreReportedWithTheirLine) {
    const std::string road = "level 2\nstraight 60\n";
    // Each description must give one problem, and the limits follow from the lengths. On the
    // 60-unit road objects go between 12 and 60 - 12 = 48, so money at 50 is refused. A station at
    // 20 keeps 20..32, which catches money at 31, and one at 40 would end at 52, past 48.
    const std::vector<ProblemCase> cases{
        {"no level line", "straight 60\n", "test.level:1: the description must start with `level <id>`"},
        {"unknown kind", road + "dragon 20 centre\n",
         "test.level:3: unknown statement or object kind 'dragon'"},
        {"multiplier below 1", road + "gate 20 centre x0\n", "test.level:3: the number of gate 'x0'"},
        {"empty random range", road + "gate 20 centre ?5..5\n",
         "test.level:3: a random gate draws from low up to high"},
        {"gate without value", road + "gate 20 centre\n", "a gate needs a value"},
        {"value on a guard", road + "guard 20 centre x2\n", "unexpected 'x2' for guard"},
        {"bad lane", road + "guard 20 middle\n", "'middle' is not a lane"},
        {"item of a kind without items", road + "guard:2 20 centre\n", "guard has no items to choose from"},
        {"bad item", road + "civilian:x 20 centre\n", "'civilian:x' names no item"},
        {"row without step", road + "money 20..30 centre\n", "needs `every <step>`"},
        {"bend sideways", "level 2\nbend up 30 10\nstraight 40\n",
         "test.level:2: a bend goes `left` or `right`"},
        {"no road", "level 2\nguard 20 centre\n", "no road"},
        {"road none with pieces", "level 2\nroad none 60\nstraight 20\n", "has no road pieces"},
        {"ends in a bend", "level 2\nstraight 40\nbend right 30 20\n", "test.level:3: the last 12 units"},
        {"too short", "level 2\nstraight 20\n", "the road is 20.0 units long"},
        {"behind the start", road + "money 10 centre\n", "test.level:3: money at 10: objects go between 12"},
        {"in the finish room", road + "money 50 centre\n", "money at 50: objects go between 12 and 48.0"},
        {"out of reach", road + "safe 20 2.8\n", "off the couple's reach"},
        {"inside a space", road + "space 30 42 minigame\nbox 35 centre\n",
         "test.level:4: box at 35 is inside"},
        {"space on a bend",
         "level 2\nstraight 20\nbend right 30 20\nbend left 30 20\nstraight 20\nspace 25 35 minigame\n",
         "test.level:6: the space 25..35 (minigame) must be on road running along +z"},
        {"unknown station", road + "station 20 quiz\n",
         "test.level:3: a station is taptap, taphold, taphold-tight or scan"},
        {"inside a station", road + "station 20 scan\nmoney 31 centre\n",
         "test.level:4: money at 31 is inside the space 20..32 kept for the scan station"},
        {"station on a bend",
         "level 2\nstraight 20\nbend right 30 20\nbend left 30 20\nstraight 20\nstation 25 taptap\n",
         "test.level:6: the space 25..37 (taptap station) must be on road running along +z"},
        {"station into the finish", road + "station 40 taphold\n",
         "test.level:3: station at 40: it takes 12 units"},
        {"jump on a road", road + "jump 20 centre to 30\n", "jump areas belong on levels with `road none`"},
        {"short jump", "level 2\nroad none 60\njump 20 centre to 21\n", "the landing must lie between 23"},
        {"hand off the x = 0 line",
         "level 2\nstraight 20\nbend right 30 10\nbend left 30 10\nstraight 30\nhand 55 2\n",
         "hands sweep in world x"},
        {"overlap", road + "box 20 0\nmoney 20.5 0.5\n",
         "test.level:4: money at 20.5 (0.5 across) overlaps box at 20"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = Problems(c.text);
        // One mistake must not set off further reports, and problems[0] below needs an entry to
        // read.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

}  // namespace
