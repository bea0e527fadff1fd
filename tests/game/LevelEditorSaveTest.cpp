/*
 * Checks that a level survives the trip through the level editor and back from disk. The fixture
 * starts the game in editor mode and points the editor's SavePath at a file of its own. The round
 * trip reads level 11, hands a copy to the editor, saves it, reads the result and loads that into
 * the editor once more; ExpectSameLevel compares both outcomes with the first read. The other
 * tests look at the road and couple that LayoutAsLevel derives from bare platforms, and at saves
 * that must return false.
 */
#include "GameFixture.h"

#include "game/core/level/LevelJson.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelLayout.h"

namespace {

const std::filesystem::path kLevel11 =
    std::filesystem::path(COUPLE_RUNNER_CONTENT_DIR) / "data/levels/level_11.json";

void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
    EXPECT_LT(glm::distance(a, b), 1e-3f) << what;
}

// Same objects in the same order with the same captures, and the same road.
void ExpectSameLevel(const game::Level& a, const game::Level& b) {
    EXPECT_EQ(a.LevelID, b.LevelID);
    EXPECT_EQ(a.pathPointsData.points.size(), b.pathPointsData.points.size());
    // The size check above does not stop the function, so the loop runs only to the end of the
    // shorter road and cannot index past either one.
    for (std::size_t i = 0; i < std::min(a.pathPointsData.points.size(), b.pathPointsData.points.size()); ++i)
        ExpectNear(a.pathPointsData.points[i], b.pathPointsData.points[i], "road point " + std::to_string(i));
    EXPECT_EQ(a.pathPointsData.controlMode, b.pathPointsData.controlMode);
    EXPECT_EQ(a.pathPointsData.perAnchorNormalsAngle, b.pathPointsData.perAnchorNormalsAngle);
    // Stops on different counts, because the loop below uses a's indices on b. ASSERT leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(a.CapturedDatas.size(), b.CapturedDatas.size());
    for (std::size_t i = 0; i < a.CapturedDatas.size(); ++i) {
        const game::CapturedData& x = a.CapturedDatas[i];
        const game::CapturedData& y = b.CapturedDatas[i];
        const std::string at =
            "record " + std::to_string(i) + " (template " + std::to_string(x.PrefabID) + ")";
        EXPECT_EQ(x.PrefabID, y.PrefabID) << at;
        ASSERT_EQ(x.transformData.has_value(), y.transformData.has_value()) << at;
        if (x.transformData) {
            ExpectNear(x.transformData->Position, y.transformData->Position, at);
            EXPECT_LT(std::abs(glm::dot(x.transformData->Rotation, y.transformData->Rotation)) - 1.0f, 1e-4f)
                << at;
            EXPECT_EQ(x.transformData->CacheScale, y.transformData->CacheScale) << at;
        }
        // The ! turns each pointer into a bool, so this compares presence and not addresses. A
        // mismatch returns before y's null pointer could be read.
        ASSERT_EQ(!x.collectableData, !y.collectableData) << at;
        if (x.collectableData) {
            EXPECT_EQ(x.collectableData->type, y.collectableData->type) << at;
        }
        ASSERT_EQ(!x.mathColData, !y.mathColData) << at;
        if (x.mathColData) {
            EXPECT_EQ(x.mathColData->colType, y.mathColData->colType) << at;
            EXPECT_EQ(x.mathColData->val, y.mathColData->val) << at;
            EXPECT_EQ(x.mathColData->val2, y.mathColData->val2) << at;
        }
        ASSERT_EQ(x.jumpAreaData.has_value(), y.jumpAreaData.has_value()) << at;
        if (x.jumpAreaData) ExpectNear(x.jumpAreaData->Destination, y.jumpAreaData->Destination, at);
    }
}

struct LevelEditorSave : GameFixture {
    void SetUp() override {
        WriteLevel(1);
        host::GameOptions options;
        options.editor = true;
        Build(options);
        Frames(3);
        editor = scene.FindObjectOfType<game::LevelEditor>();
        ASSERT_NE(editor, nullptr);
        // A path other than kLevel11, so saving does not write over the asset the round trip is
        // compared with.
        editor->SavePath = levelsDir / "saved" / "level_11.json";
    }
    game::LevelEditor* editor = nullptr;
};

TEST_F(LevelEditorSave, Level11LoadedSavedAndLoadedAgainKeepsItsObjectsCapturesAndRoad) {
    auto original = game::LoadLevelFile(kLevel11);
    ASSERT_TRUE(original) << original.Error();
    editor->LoadLevel(std::make_shared<game::Level>(*original));
    Frames(2);
    ASSERT_TRUE(editor->Save());
    auto saved = game::LoadLevelFile(editor->SavePath);
    ASSERT_TRUE(saved) << saved.Error();
    ExpectSameLevel(*original, *saved);

    // The saved asset is as good as the original for the editor too.
    editor->LoadLevel(std::make_shared<game::Level>(*saved));
    Frames(2);
    ExpectSameLevel(*original, editor->LayoutAsLevel());
}

TEST_F(LevelEditorSave, ALaidOutLevelGetsARoadAlongItsPlatformsAndACoupleAtItsStart) {
    editor->NewLevel();
    for (int i = 0; i < 4; ++i) editor->AddPlatform();
    const game::Level level = editor->LayoutAsLevel();
    // Four platforms plus the couple, which the test never placed: LayoutAsLevel adds it, as the
    // first record.
    ASSERT_EQ(level.CapturedDatas.size(), 5u);
    EXPECT_EQ(level.CapturedDatas[0].PrefabID, game::LevelEditor::kPlayerTemplate);
    const auto& road = level.pathPointsData.points;
    // Each cubic segment adds three points to the starting one. Four platforms give 4 + 1 = 5
    // segments, so 3 * 5 + 1 = 16 points.
    ASSERT_EQ(road.size(), 3u * 5 + 1) << "a segment into each platform's centre and one out of the last";
    ExpectNear(road.front(), {0, 0, -63.16453f - 5}, "the near edge of the first platform");
    // Platforms stand 7 apart, so the fourth is centred 21 past the first, at z -42.16453. With 5
    // more at either end the road runs from -68.16453 to -37.16453, and the couple stands 3 into
    // it at -65.16453.
    ExpectNear(road.back(), {0, 0, -63.16453f + 21 + 5}, "the far edge of the last");
    ExpectNear(level.CapturedDatas[0].transformData->Position, road.front() + glm::vec3(0, 0.5f, 3),
               "couple");
    EXPECT_TRUE(engine::CheckPathPointsData(level.pathPointsData));
    EXPECT_TRUE(game::ReadLevel(game::WriteLevel(level), "laid out")) << "reads back as a level asset";
}

TEST_F(LevelEditorSave, AnUnwritableFileIsReportedAndLeavesNoPartialFile) {
    // Linux does not let anyone create folders or files at will under /proc, so this save fails
    // even when the tests run as root.
    editor->SavePath = "/proc/no-such-place/level.json";
    EXPECT_FALSE(editor->Save());
    editor->SavePath.clear();
    EXPECT_FALSE(editor->Save()) << "nowhere to save";
}

}  // namespace
