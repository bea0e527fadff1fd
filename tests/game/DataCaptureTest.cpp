/*
 * Writes captured records into a jump area and reads them back through DataCaptureMain. The area
 * is a child of a level object, which shows that its own position is stored relative to the parent
 * while the landing is stored in world space. A second record without the landing shows what
 * happens to a part that is left out.
 */
#include "content/templates/JumpAreaTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/core/capture/TransformDataCapture.h"

#include <gtest/gtest.h>

namespace {

struct DataCaptureTest : ::testing::Test {
    // The members below depend on each other in this order: the scene makes the level, the level
    // is the parent of the area, and the last two refer to components of the area.
    engine::Scene scene;
    engine::SceneObject& level = scene.CreateObject("Level");
    engine::SceneObject& area = content::MakeJumpAreaTemplate()->Instantiate(scene, &level.GetTransform());
    game::DataCapturePrefabInfo& info = *area.GetComponent<game::DataCapturePrefabInfo>();
    game::JumpAreaDataCapture& jump = *area.GetComponent<game::JumpAreaDataCapture>();
};

TEST_F(DataCaptureTest, RecordsRoundTripAndTheLandingIsPlacedInTheWorldAfterThePlacement) {
    // Moves the parent away from the origin so that local and world positions differ: local z 4
    // becomes world z 104.
    level.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    game::CapturedData record;
    record.PrefabID = content::kJumpAreaTemplateId;
    record.transformData = game::TransformData{true, true, false, {2.0f, 0.0f, 4.0f}};
    record.jumpAreaData = game::JumpAreaData{{1.0f, 0.0f, 130.0f}};
    game::DataCaptureMain::SetObjectData(record, info);
    EXPECT_EQ(area.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 104.0f));
    // The landing keeps its world place although the area moved after it was authored.
    EXPECT_EQ(jump.destinationObject->Position(), glm::vec3(1.0f, 0.0f, 130.0f));
    EXPECT_EQ(jump.destination, glm::vec3(1.0f, 0.0f, 130.0f));

    // Reading back gives z 4 for the area, not 104, but the world value 130 for the landing.
    const game::CapturedData read = game::DataCaptureMain::GetObjectData(info);
    EXPECT_EQ(read.PrefabID, content::kJumpAreaTemplateId);
    ASSERT_TRUE(read.transformData.has_value());
    EXPECT_EQ(read.transformData->Position, glm::vec3(2.0f, 0.0f, 4.0f));
    ASSERT_TRUE(read.jumpAreaData.has_value());
    EXPECT_EQ(read.jumpAreaData->Destination, glm::vec3(1.0f, 0.0f, 130.0f));
    EXPECT_FALSE(read.collectableData);
}

TEST_F(DataCaptureTest, AMissingPartIsReportedAndKeepsTheTemplatesValue) {
    engine::LogCapture log;
    // Taken before the record moves the area, while the world and local place of the landing still
    // agree. Afterwards only the local one can be compared.
    const glm::vec3 authored = jump.destinationObject->Position();
    game::CapturedData record;
    record.PrefabID = content::kJumpAreaTemplateId;
    record.transformData = game::TransformData{true, true, false, {0.0f, 0.0f, 9.0f}};
    game::DataCaptureMain::SetObjectData(record, info);
    EXPECT_TRUE(log.Contains("no jump area data"));
    // Exactly one report: the collectable part is absent from the record as well, but that is not
    // reported for a jump area.
    EXPECT_EQ(log.Count("has no"), 1u);
    EXPECT_EQ(area.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 9.0f));
    EXPECT_EQ(jump.destinationObject->LocalPosition(), authored);
}

}  // namespace
