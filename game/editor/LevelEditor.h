#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/level/LevelData.h"
#include "game/editor/EditorCamera.h"

#include <glm/vec3.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Dropdown;
class EventSystem;
class InputField;
class Material;
class MeshRenderer;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

class DataCapturePrefabInfo;
class PlatformBase;

// The looks of a selected object: its renderers with the materials they had when it was selected.
struct ObjectRendererInfos {
    std::vector<engine::MeshRenderer*> Renderers;
    std::vector<std::shared_ptr<engine::Material>> Materials;

    explicit ObjectRendererInfos(engine::Transform& object);
    void SetColors();                 // the remembered looks back
    void SetColors(glm::vec4 color);  // every renderer in one colour
};

// A designer's tool inside the game: takes the game over, shows the level from straight above over a
// placement grid, lays road platforms end to end, drops templates onto grid cells, selects, moves and
// deletes them, restarts the game on a chosen level, and saves what was laid out as a level asset.
class LevelEditor : public engine::Component {
  public:
    static constexpr int GRID_LAYER = 2048;  // layer 11 as a raycast mask
    static constexpr int kGridLayerIndex = 11;
    static constexpr int kPlayerTemplate = 1;
    static constexpr int kPlatformTemplate = 4;
    static constexpr int kFinishLineTemplate = 5;
    static constexpr float kFirstPlatformZ = -63.16453f;
    static constexpr float kPlatformStep = 7.0f;
    static constexpr float kPlatformHalfLength = 5.0f;
    static constexpr const char* kPlaceFinishLine = "PLACE FINISH LINE";

    engine::Dropdown* ObjectDropDown = nullptr;
    engine::InputField* LevelInputField = nullptr;
    engine::Toggle* AddObjectToggle = nullptr;
    engine::Toggle* SelectObjectToggle = nullptr;
    engine::Toggle* MoveToggle = nullptr;
    engine::Transform* GridRenderer = nullptr;  // the grid plane; its world scale is the grid's size
    engine::Text* LevelTimeLabel = nullptr;
    float CameraSpeed = 5.0f;
    std::map<engine::Transform*, ObjectRendererInfos> ObjectRenderers;
    std::vector<DataCapturePrefabInfo*> SelectedGridObjects;
    // Where the save button and the end of the run write the layout; empty: nowhere.
    std::filesystem::path SavePath;

    void AddPlatform();
    void DeletePlatform();
    void DeleteSelectedObjects();
    engine::Transform* AddObject();
    void TryLevel();
    void AddObjectValueChanged(bool on);
    void SelectObjectValueChanged(bool on);
    void MoveObjectValueChanged(bool on);

    // Clears the level for a new one.
    void NewLevel();
    // Builds a level into the editor for changing it.
    void LoadLevel(const std::shared_ptr<Level>& level);
    // The level whose identifier the level field holds; a field without one, or an unknown level, changes
    // nothing.
    void LoadLevelFromField();
    // What was laid out, as a level asset: every placed object's captures in placement order, a player
    // group where none was placed, and the road (the loaded one, or one along the platforms once they
    // changed).
    Level LayoutAsLevel() const;
    // Writes the layout to SavePath; false, with the reason logged, when it cannot.
    bool Save();

    const std::vector<glm::vec3>& GridPoints() const { return mGridPoints; }
    glm::vec3 GridTiling() const { return m_gridTiling; }
    // The objects of the layout, in placement order.
    std::vector<DataCapturePrefabInfo*> PlacedObjects() const;
    // Of the level being edited; a new level keeps the identifier of the one it replaces.
    int LevelID = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::optional<glm::vec3> ClosestGridCell();
    void MoveSelection(glm::vec3 cell);
    void SelectUnderPointer();
    void CheckFinishLine();
    void Place(engine::Transform& object);
    void BuildGridPoints();

    std::vector<glm::vec3> mGridPoints;
    glm::vec3 m_gridTiling{0.0f};
    glm::vec3 m_hitPoint{0.0f};
    std::optional<glm::vec3> m_cell;  // the cell the pointer found last
    EditorCamera m_camera;
    float mGridOneSideSize = 1.0f;
    engine::EventSystem* mEventSystem = nullptr;
    std::vector<PlatformBase*> mCurrentPlatforms;
    std::optional<engine::PathPointsData> m_loadedRoad;  // kept while the platforms stay as loaded
    bool m_debugKeysWere = false;
    std::vector<engine::Subscription> m_toggleListeners;
};

}  // namespace game
