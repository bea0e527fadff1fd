/*
 * Drives the level editor the way a user would, with taps, keys, toggles, text fields and buttons,
 * and checks the objects it then holds. The fixture writes two levels with different contents,
 * starts the game in editor mode and feeds input through a queued source registered with the
 * scene. Tap turns a world point into a screen position through the editor's camera, so a tap
 * passes through the same view the editor shows. PlacedIds and Placed read the layout back by
 * template identifier. The grid arithmetic is tested by itself, without a scene.
 */
#include "GameFixture.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/level/LevelJson.h"
#include "game/editor/EditorGrid.h"
#include "game/editor/LevelEditor.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace {

using game::LevelEditor;

TEST(EditorGrid, CellCentresStartAtTheCornerOfGreatestXAndZColumnByColumn) {
    const auto centres = game::EditorGrid::CellCentres({10, 3, 20}, {4, 1, 6}, 2);
    // The area is 4 by 6 around (10, 20) with cells of 2, so x has 4 / 2 = 2 columns and z has 6 /
    // 2 = 3 rows. The first centre is half a cell in from the far corner: x = 10 + 2 - 1 = 11, z =
    // 20 + 3 - 1 = 22. Index 3 starts the second column, and the centre's y of 3 is dropped to 0.
    ASSERT_EQ(centres.size(), 6u);  // 2 columns of 3
    EXPECT_EQ(centres[0], glm::vec3(11, 0, 22));
    EXPECT_EQ(centres[1], glm::vec3(11, 0, 20));
    EXPECT_EQ(centres[3], glm::vec3(9, 0, 22));
    EXPECT_EQ(centres[5], glm::vec3(9, 0, 18));
    // A cell size of 0 or below has no cells (it would divide by zero).
    for (const float size : {0.0f, -1.0f}) {
        EXPECT_TRUE(game::EditorGrid::CellCentres({0, 0, 0}, {4, 1, 6}, size).empty()) << size;
        EXPECT_EQ(game::EditorGrid::Tiling({4, 1, 6}, size), glm::vec3(0.0f)) << size;
    }
    // Between two cells the first listed wins.
    EXPECT_EQ(game::EditorGrid::Nearest(centres, {10, 0, 21}), glm::vec3(11, 0, 22));
    // With no cells to choose from the result is empty, so a caller has to test it before using
    // the point.
    EXPECT_FALSE(game::EditorGrid::Nearest({}, {0, 0, 0}));
}

// The game started with --editor on a level of a straight road with a guard and a gate.
struct LevelEditorScene : GameFixture {
    void SetUp() override {
        WriteLevel(1, nlohmann::json::array({Placed(1, 3), Placed(4, 5), Placed(10, 10), Placed(13, 16)}));
        // Lacks the guard (10) and gate (13) of level 1, so the placed identifiers alone tell
        // which level is loaded.
        WriteLevel(2, nlohmann::json::array({Placed(1, 3), Placed(4, 5)}));
        host::GameOptions options;
        options.editor = true;
        Build(options);
        Frames(3);
        editor = scene.FindObjectOfType<LevelEditor>();
        ASSERT_NE(editor, nullptr);
        camera = engine::Camera::Main(scene);
    }
    // A press and release where the camera sees a world point.
    void Tap(glm::vec3 world) {
        // Uses the camera as it stands now, so the pixel is right only until the camera moves. A
        // frame runs between press and release so that the two are seen as separate events.
        const glm::vec3 pixel = camera->WorldToScreenPoint(world);
        finger.Press({pixel.x, pixel.y});
        Frames(1);
        finger.Release();
        Frames(2);
    }
    void Choose(int templateId) {
        // Options read "13|MathGate". Matching the identifier together with the bar at position 0
        // keeps 1 from matching "13|" or "10|". An identifier that is not listed leaves the
        // dropdown as it was.
        const auto& options = editor->ObjectDropDown->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].rfind(std::to_string(templateId) + "|", 0) == 0)
                editor->ObjectDropDown->SetValue(int(i));
    }
    std::vector<int> PlacedIds() const {
        std::vector<int> ids;
        for (auto* info : editor->PlacedObjects()) ids.push_back(info->PrefabId);
        return ids;
    }
    // The first placed object of a template, or null. Declaring this name hides the fixture's own
    // Placed, which SetUp calls with two arguments, hence the using declaration below.
    game::DataCapturePrefabInfo* Placed(int id) const {
        for (auto* info : editor->PlacedObjects())
            if (info->PrefabId == id) return info;
        return nullptr;
    }
    using GameFixture::Placed;

    // Registered with the scene's input in the constructor and removed in the destructor. The
    // scene belongs to the base and outlives this member, so without the removal it would be left
    // with a source that is gone.
    engine::QueuedInputSource finger;
    LevelEditor* editor = nullptr;
    engine::Camera* camera = nullptr;

    LevelEditorScene() { scene.GetInput().AddSource(finger); }
    ~LevelEditorScene() override { scene.GetInput().RemoveSource(finger); }
};

TEST_F(LevelEditorScene, TakesTheGameOverWithTheChosenLevelLoadedFromAbove) {
    EXPECT_TRUE(editor->Object().ActiveInHierarchy());
    EXPECT_EQ(PlacedIds(), (std::vector<int>{1, 4, 10, 13}));
    EXPECT_EQ(camera->projection, engine::Camera::Projection::Orthographic);
    // Rotating the forward axis (0, 0, 1) gives the viewing direction; a y of -1 means it points
    // straight down.
    EXPECT_NEAR((camera->GetTransform().Rotation() * glm::vec3(0, 0, 1)).y, -1.0f, 1e-5f) << "straight down";
    EXPECT_FALSE(editor->GridPoints().empty());
    const auto& palette = editor->ObjectDropDown->Options();
    EXPECT_NE(std::find(palette.begin(), palette.end(), "13|MathGate"), palette.end());
    for (const std::string& option : palette)
        EXPECT_NE(option.rfind("17|", 0), 0u) << "carrier cubes are not for the editor";

    // The debug keys are off: W pans the camera instead of winning the level.
    const float z = camera->GetTransform().Position().z;
    finger.KeyDown("W");
    Frames(30);
    finger.KeyUp("W");
    Frames(1);
    // Panning at 5 units a second for 31 frames of 1/60 second covers about 2.58. The tolerance of
    // 0.1 is just over one frame's 0.083, so a frame more or less at the key's release does not
    // matter.
    EXPECT_NEAR(camera->GetTransform().Position().z, z + 5.0f * 31 / 60, 0.1f);
    EXPECT_NE(game::GameManager::State(), game::GameState::Endgame);
}

TEST_F(LevelEditorScene, PlatformsChainFromTheFirstPlaceAndTheFarthestGoesFirst) {
    editor->NewLevel();
    EXPECT_TRUE(PlacedIds().empty()) << "a new level is empty";
    for (int i = 0; i < 3; ++i) editor->AddPlatform();
    std::vector<float> zs;
    for (auto* info : editor->PlacedObjects()) zs.push_back(info->GetTransform().Position().z);
    // Each platform goes 7 further along z than the one before it.
    EXPECT_EQ(zs, (std::vector<float>{-63.16453f, -56.16453f, -49.16453f}));
    EXPECT_EQ(editor->LevelTimeLabel->text, "PLACE FINISH LINE");
    editor->DeletePlatform();
    zs.clear();
    for (auto* info : editor->PlacedObjects()) zs.push_back(info->GetTransform().Position().z);
    EXPECT_EQ(zs, (std::vector<float>{-63.16453f, -56.16453f}));
    editor->AddPlatform();
    // The place freed by the deletion is filled again, so the chain continues from the farthest
    // platform left and not from a running count.
    EXPECT_EQ(editor->PlacedObjects().back()->GetTransform().Position().z, -49.16453f);
}

TEST_F(LevelEditorScene, TappingACellDropsTheChosenTemplateThereAndTheToolsExcludeEachOther) {
    Choose(11);
    // Works without touching a toggle first, so adding is already on when the editor starts. Cells
    // are 1 wide with centres on the halves: x 1.3 goes to 1.5 and z 12.2 to 12.5.
    Tap({1.3f, 0.0f, 12.2f});
    game::DataCapturePrefabInfo* bankcase = Placed(11);
    ASSERT_NE(bankcase, nullptr);
    EXPECT_EQ(bankcase->GetTransform().Position(), glm::vec3(1.5f, 0.0f, 12.5f))
        << "the nearest cell's centre";

    editor->SelectObjectToggle->SetIsOn(true);
    EXPECT_FALSE(editor->AddObjectToggle->IsOn());
    editor->AddObjectToggle->SetIsOn(true);
    EXPECT_FALSE(editor->SelectObjectToggle->IsOn());
    EXPECT_FALSE(editor->MoveToggle->IsOn());
    editor->MoveToggle->SetIsOn(true);
    EXPECT_FALSE(editor->AddObjectToggle->IsOn());
    // Moving with nothing selected does nothing.
    const auto before = PlacedIds();
    // Adding is off by now, so this tap must neither drop another object nor shift the bankcase.
    Tap({-2.0f, 0.0f, 25.0f});
    EXPECT_EQ(PlacedIds(), before);
    EXPECT_EQ(bankcase->GetTransform().Position(), glm::vec3(1.5f, 0.0f, 12.5f));
}

TEST_F(LevelEditorScene, SelectedObjectsTurnBlueMoveTogetherCellByCellAndAreDeleted) {
    editor->AddObjectToggle->SetIsOn(false);
    editor->SelectObjectToggle->SetIsOn(true);
    game::DataCapturePrefabInfo* guard = Placed(10);
    game::DataCapturePrefabInfo* gate = Placed(13);
    ASSERT_TRUE(guard && gate);
    // The camera looks straight down without perspective, so the added height hardly changes the
    // pixel: the tap still lands on the object's own x and z.
    Tap(guard->GetTransform().Position() + glm::vec3(0, 0.8f, 0));
    Tap(gate->GetTransform().Position() + glm::vec3(0, 0.5f, 0));
    ASSERT_EQ(editor->SelectedGridObjects.size(), 2u);
    for (auto* renderer : guard->Object().GetComponentsInChildren<engine::MeshRenderer>())
        EXPECT_EQ(renderer->material->color, glm::vec4(0, 0, 1, 1));
    // Clicking empty ground selects nothing new.
    Tap({5.5f, 0.0f, 4.0f});
    EXPECT_EQ(editor->SelectedGridObjects.size(), 2u);

    // Kept from before the move, since the checks below need the gate's old height and the
    // distance it travelled.
    const glm::vec3 guardAt = guard->GetTransform().Position(), gateAt = gate->GetTransform().Position();
    editor->MoveToggle->SetIsOn(true);
    // The selected object nearest the tap (the gate) lands on the tapped cell; the rest keep their places to
    // it.
    Tap({2.2f, 0.0f, 14.2f});
    EXPECT_EQ(gate->GetTransform().Position(), glm::vec3(2.5f, gateAt.y, 14.5f)) << "heights never change";
    // The guard shifts by exactly the gate's displacement; it is not snapped to a cell of its own.
    EXPECT_EQ(guard->GetTransform().Position(), guardAt + (gate->GetTransform().Position() - gateAt));

    editor->DeleteSelectedObjects();
    EXPECT_EQ(PlacedIds(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(editor->SelectedGridObjects.empty());
    // Deleting switches the object off and does not destroy it, which is why guard can still be
    // read here.
    EXPECT_FALSE(guard->Object().ActiveSelf());
    for (auto* renderer : guard->Object().GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_NE(renderer->material->color, glm::vec4(0, 0, 1, 1)) << "its own looks back for the pool";
}

TEST_F(LevelEditorScene, TheLevelFieldLoadsAnotherLevelForEditingAndIgnoresUnknownOnes) {
    // No level 7 was written, and the other two texts are not numbers. In each case the level
    // already loaded has to stay in place.
    for (const char* text : {"7", "", "x"}) {
        editor->LevelInputField->SetText(text);
        editor->LoadLevelFromField();
        EXPECT_EQ(PlacedIds(), (std::vector<int>{1, 4, 10, 13})) << text;
    }
    editor->LevelInputField->SetText("2");
    // Goes through the button by name, so its wiring is tested as well as the load; the loop above
    // calls the method directly.
    ASSERT_TRUE(scene.FindObjectOfType<engine::EventSystem>()->ClickByName("LoadLevelButton"));
    Frames(2);
    EXPECT_EQ(PlacedIds(), (std::vector<int>{1, 4}));
    EXPECT_EQ(editor->LevelID, 2);
    EXPECT_TRUE(editor->Object().ActiveInHierarchy());
    EXPECT_EQ(camera->projection, engine::Camera::Projection::Orthographic) << "still seen from above";
}

TEST_F(LevelEditorScene, TryLevelRestartsTheGameOnAWholeNumberAndIgnoresOtherText) {
    // A lone minus sign has no digits, so it is refused like the empty text and the word.
    for (const char* bad : {"", "two", "-"}) {
        editor->LevelInputField->SetText(bad);
        editor->TryLevel();
        EXPECT_TRUE(editor->Object().ActiveInHierarchy()) << bad;
    }
    editor->LevelInputField->SetText("2");
    editor->TryLevel();
    Frames(3);
    EXPECT_FALSE(editor->Object().ActiveInHierarchy());
    auto* levels = game::LevelManager::Instance;
    // Every entry of the level list becomes the tried level, so the list holds 2 three times and
    // not the levels in their usual order.
    EXPECT_EQ(levels->LevelIDs(), (std::vector<int>{2, 2, 2}));
    ASSERT_NE(levels->LastCreatedLevel, nullptr);
    EXPECT_EQ(levels->LastCreatedLevel->LevelID, 2);
    EXPECT_EQ(camera->projection, engine::Camera::Projection::Perspective);
    EXPECT_EQ(game::GameManager::State(), game::GameState::Start);
}

}  // namespace
