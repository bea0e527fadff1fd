/*
 * Builds the level editor's grid and tool bar, opens the editor over the first level and reports
 * its state as JSON. BuildLevelEditor makes everything inactive and connects the buttons to the
 * editor's methods. OpenEditorOnFirstLevel then waits for the first level to be created, activates
 * the editor and has it load that level. EditorState only reads, so it can be called before or
 * after the editor is opened.
 */
#include "content/scene/EditorScene.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/time/Delayed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/editor/LevelEditor.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

#include <fmt/format.h>

namespace content {
namespace {

// From before the first platform a new level gets to past the end of the longest shipped level.
constexpr glm::vec3 kGridCentre{0.0f, 0.0f, 90.0f};
// Around the centre this covers x from -6 to 6 and z from 90 - 160 = -70 to 90 + 160 = 250.
constexpr glm::vec3 kGridSize{12.0f, 1.0f, 320.0f};
constexpr glm::vec4 kBar{0.16f, 0.18f, 0.24f, 0.92f};
constexpr glm::vec4 kTool{0.25f, 0.55f, 0.85f, 1.0f};

// The grid plane: its scale is the grid's size; a thin box on the grid layer takes the editor's rays, and
// a line every cell shows the cells.
engine::Transform& BuildGrid(engine::Scene& scene) {
    // A root object of its own, not part of the editor's canvas, so activating the canvas does not
    // show it. The editor receives its transform for that.
    engine::SceneObject& grid = scene.CreateObject("EditorGrid", nullptr, false);
    grid.SetLayer(game::LevelEditor::kGridLayerIndex);
    grid.GetTransform().SetPosition(kGridCentre);
    grid.GetTransform().SetLocalScale(kGridSize);
    auto& plane = grid.AddComponent<engine::BoxCollider>();
    // Given in the grid's local units: the scale stretches it to 12 by 0.02 by 320.
    plane.SetSize({1.0f, 0.02f, 1.0f});
    // A trigger, so the plane can be found by rays without pushing bodies away.
    plane.SetTrigger(true);
    // One material is made on the first call and shared by every line, also by later grids.
    static const auto line = [] {
        auto material = engine::Material::Create("GridLine", {1.0f, 1.0f, 1.0f, 0.55f});
        material->unlit = true;
        material->transparent = true;
        return material;
    }();
    const auto addLine = [&](glm::vec3 position, glm::vec3 scale) {
        engine::SceneObject& bar = scene.CreateObject("GridLine", &grid.GetTransform());
        bar.GetTransform().SetLocalPosition(position);
        bar.GetTransform().SetLocalScale(scale);
        bar.AddComponent<engine::MeshRenderer>(engine::PrimitiveKind::Cube, line);
    };
    // Positions and sizes are divided by the grid's size because the parent's scale multiplies
    // them again. Line x = 3 gets 3 / 12 - 0.5 = -0.25 and lands at -3 in the world, and each line
    // is 0.08 wide. The <= adds the closing line, 13 for 12 cells.
    for (int x = 0; x <= static_cast<int>(kGridSize.x); ++x)
        addLine({static_cast<float>(x) / kGridSize.x - 0.5f, 0.12f, 0.0f},
                {0.08f / kGridSize.x, 0.01f, 1.0f});
    // The same across the length: 321 lines, each as wide as the grid.
    for (int z = 0; z <= static_cast<int>(kGridSize.z); ++z)
        addLine({0.0f, 0.12f, static_cast<float>(z) / kGridSize.z - 0.5f},
                {1.0f, 0.01f, 0.08f / kGridSize.z});
    return grid.GetTransform();
}

engine::Text& Caption(engine::Transform& parent, const std::string& name, const std::string& text) {
    engine::Text& caption = UiLabel(parent, name, {{0.5f, 0.5f}, {0, 0}, {0, 0}}, text, 34);
    // The zero size above does not matter, as the caption fills its parent.
    caption.Object().GetComponent<engine::RectTransform>()->Stretch();
    // Taps must pass through the text to the control beneath it.
    caption.raycastTarget = false;
    return caption;
}

engine::Toggle& Tool(engine::Transform& bar, const std::string& name, const std::string& caption, float x) {
    engine::Image& box = UiImage(bar, name, {{0.0f, 1.0f}, {170, 80}, {x, -150}},
                                 glm::vec4(0.3f, 0.32f, 0.4f, 1.0f), "rounded");
    auto& toggle = box.Object().AddComponent<engine::Toggle>();
    // As large as the box, so the whole tool changes colour when the toggle is on. The caption is
    // added after it and stays readable on top.
    engine::Image& check =
        UiImage(box.GetTransform(), name + "On", {{0.5f, 0.5f}, {170, 80}, {0, 0}}, kTool, "rounded");
    check.raycastTarget = false;
    toggle.graphic = &check;
    Caption(box.GetTransform(), name + "Label", caption);
    return toggle;
}

void OnClick(engine::Transform& bar, const std::string& name, const std::string& caption, glm::vec2 at,
             std::function<void()> action) {
    // The position is the button's centre, measured from the bar's top left corner. With a width
    // of 250, centres at 140, 400 and 660 leave gaps of 10.
    engine::Button& button = UiButton(bar, name, {{0.0f, 1.0f}, {250, 80}, at}, caption, kTool, 34);
    button.onClick.Add(std::move(action)).Release();
}

}  // namespace

game::LevelEditor& BuildLevelEditor(engine::Scene& scene, const std::filesystem::path& savePath) {
    engine::Transform& grid = BuildGrid(scene);

    // Inactive until the editor is opened. The editor component sits on the canvas object, so one
    // SetActive switches the tools and the editor together.
    engine::SceneObject& canvasObject = scene.CreateObject("EditorCanvas", nullptr, false);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = 500;
    auto& editor = canvasObject.AddComponent<game::LevelEditor>();
    editor.GridRenderer = &grid;
    editor.SavePath = savePath;

    engine::Transform& bar =
        UiImage(canvasObject.GetTransform(), "EditorBar", {{0.5f, 1.0f}, {1080, 420}, {0, -210}}, kBar)
            .GetTransform();
    auto& palette =
        UiImage(bar, "ObjectDropDown", {{0.0f, 1.0f}, {600, 80}, {320, -55}}, glm::vec4(1.0f), "rounded")
            .Object()
            .AddComponent<engine::Dropdown>();
    engine::Text& chosen = Caption(palette.GetTransform(), "ObjectDropDownLabel", "");
    chosen.color = glm::vec4(0.1f, 0.1f, 0.1f, 1.0f);
    palette.captionText = &chosen;
    editor.ObjectDropDown = &palette;

    // At 170 wide, centres 185 apart leave gaps of 15; MOVE ends at 560, just before DELETE begins
    // at 565.
    editor.AddObjectToggle = &Tool(bar, "AddObjectToggle", "ADD", 105);
    editor.SelectObjectToggle = &Tool(bar, "SelectObjectToggle", "SELECT", 290);
    editor.MoveToggle = &Tool(bar, "MoveToggle", "MOVE", 475);
    // Capturing the editor by reference works here because the buttons are children of the object
    // that carries it.
    OnClick(bar, "DeleteSelectedButton", "DELETE", {690, -150},
            [&editor] { editor.DeleteSelectedObjects(); });
    OnClick(bar, "NewLevelButton", "NEW", {950, -150}, [&editor] { editor.NewLevel(); });
    OnClick(bar, "AddPlatformButton", "+ ROAD", {140, -245}, [&editor] { editor.AddPlatform(); });
    OnClick(bar, "DeletePlatformButton", "- ROAD", {400, -245}, [&editor] { editor.DeletePlatform(); });
    OnClick(bar, "SaveLevelButton", "SAVE", {660, -245}, [&editor] { editor.Save(); });

    auto& field =
        UiImage(bar, "LevelInputField", {{0.0f, 1.0f}, {250, 80}, {140, -340}}, glm::vec4(1.0f), "rounded")
            .Object()
            .AddComponent<engine::InputField>();
    // The field names a level by its number, so only whole numbers can be typed.
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    engine::Text& typed = Caption(field.GetTransform(), "LevelInputFieldText", "");
    typed.color = glm::vec4(0.1f, 0.1f, 0.1f, 1.0f);
    field.textComponent = &typed;
    editor.LevelInputField = &field;
    OnClick(bar, "TryLevelButton", "TRY", {400, -340}, [&editor] { editor.TryLevel(); });
    OnClick(bar, "LoadLevelButton", "LOAD", {660, -340}, [&editor] { editor.LoadLevelFromField(); });
    editor.LevelTimeLabel = &UiLabel(bar, "LevelTimeLabel", {{0.0f, 1.0f}, {320, 80}, {920, -245}}, "", 30,
                                     glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    // The editor starts in adding mode. The value is set without notifying, so no listener runs
    // while the editor is still inactive.
    editor.AddObjectToggle->SetIsOnWithoutNotify(true);
    return editor;
}

void OpenEditorOnFirstLevel(game::LevelManager& levels, game::LevelEditor& editor) {
    // The flag is shared because it has to outlive this function and be the same one in every copy
    // of the listener.
    auto opened = std::make_shared<bool>(false);
    // The game manager must exist by now, since its instance is used at once.
    game::GameManager::Instance->OnLevelCreated
        .Add([&levels, &editor, opened] {
            // Levels created later, including those the editor itself brings about, must not open
            // it again.
            if (*opened) return;
            *opened = true;
            // Not inside the build that raised this: the editor clears the level as it starts.
            engine::RunDelayed(
                levels,
                [&levels, &editor] {
                    // The editor is activated before it is told to load. The level number is read
                    // when this runs, not when the event was raised.
                    editor.Object().SetActive(true);
                    editor.LoadLevel(levels.LastCreatedLevel);
                },
                0.0f);
        })
        .Release();
}

nlohmann::json EditorState(const game::LevelEditor& editor) {
    // Made an array from the start, so a level without objects gives [] and not null.
    nlohmann::json placed = nlohmann::json::array();
    for (const game::DataCapturePrefabInfo* info : editor.PlacedObjects()) {
        const glm::vec3 p = info->GetTransform().LocalPosition();
        // An entry looks like {"id": ..., "position": [x, y, z]}, with the position relative to
        // the object's parent.
        placed.push_back({{"id", info->PrefabId}, {"position", {p.x, p.y, p.z}}});
    }
    // Every key is present each time: a missing dropdown gives an empty list and a missing label
    // an empty text. The selection and the grid cells are given as counts only.
    return {
        {"active", editor.Object().ActiveInHierarchy()},
        {"levelId", editor.LevelID},
        {"palette", editor.ObjectDropDown ? editor.ObjectDropDown->Options() : std::vector<std::string>{}},
        {"placed", std::move(placed)},
        {"selected", editor.SelectedGridObjects.size()},
        {"gridCells", editor.GridPoints().size()},
        {"label", editor.LevelTimeLabel ? editor.LevelTimeLabel->text : std::string()}};
}

}  // namespace content
