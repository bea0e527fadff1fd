/*
 * Lets a designer change a level inside the running game: enabling it takes over the camera and
 * switches off the debug keys, and disabling it hands both back. Each frame a pointer press or
 * drag becomes a grid cell, and the toggles decide whether that cell receives a new object or the
 * moved selection. SelectedGridObjects and ObjectRenderers change together, the second holding the
 * materials to give back. Changes made through the platform methods, moves and deletions drop
 * m_loadedRoad, so the saved road is then derived from mCurrentPlatforms. Saving reads
 * LevelManager's CurrentObjects, so new objects have to pass through Place.
 */
#include "game/editor/LevelEditor.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/collectables/PlatformBase.h"
#include "game/core/Extensions.h"
#include "game/core/RaycastManager.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/editor/EditorGrid.h"
#include "game/editor/LevelLayout.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/screens/MainStateMachine.h"

#include <algorithm>

namespace game {

ObjectRendererInfos::ObjectRendererInfos(engine::Transform& object) {
    for (engine::MeshRenderer* renderer : object.Object().GetComponentsInChildren<engine::MeshRenderer>()) {
        // Both lists grow in step: entry i of Materials belongs to entry i of Renderers, and
        // restoring the looks relies on it.
        Renderers.push_back(renderer);
        Materials.push_back(renderer->material);
    }
}

void ObjectRendererInfos::SetColors() {
    // The renderers are held by plain pointer, so they must still exist when this runs.
    for (std::size_t i = 0; i < Renderers.size(); ++i) Renderers[i]->material = Materials[i];
}

void ObjectRendererInfos::SetColors(glm::vec4 color) {
    // One new material is shared by all the object's renderers. Only the renderers' references are
    // swapped, so the remembered materials keep their own colours.
    const auto painted = engine::Material::Create("Selected", color);
    for (engine::MeshRenderer* renderer : Renderers) renderer->material = painted;
}

void LevelEditor::OnCreate() {
    mEventSystem = engine::EventSystem::Current(GetScene());
    // Without settings the cell side stays at its initial 1.
    if (GameManager::Instance && GameManager::Instance->GameSettings)
        mGridOneSideSize = GameManager::Instance->GameSettings->GridOneSideSize;
    if (AddObjectToggle)
        m_toggleListeners.push_back(
            AddObjectToggle->onValueChanged.Add([this](bool on) { AddObjectValueChanged(on); }));
    if (SelectObjectToggle)
        m_toggleListeners.push_back(
            SelectObjectToggle->onValueChanged.Add([this](bool on) { SelectObjectValueChanged(on); }));
    if (MoveToggle)
        m_toggleListeners.push_back(
            MoveToggle->onValueChanged.Add([this](bool on) { MoveObjectValueChanged(on); }));
}

void LevelEditor::OnEnable() {
    if (GridRenderer) GridRenderer->Object().SetActive(true);
    GameManager* game = GameManager::Instance;
    if (game) {
        // The game's debug keys share letters with the editor's (W pans, S pans back).
        m_debugKeysWere = game->debugKeysEnabled;
        // The previous value has just been stored, and OnDisable puts it back.
        game->debugKeysEnabled = false;
        if (game->MainStateMachine) game->MainStateMachine->ExitAll();
    }
    // Opening the editor starts from an empty level, and this call also gives the camera to the
    // editor.
    NewLevel();

    if (ObjectDropDown) {
        // This runs on each enable, so without clearing, the same templates would be listed again
        // every time.
        ObjectDropDown->ClearOptions();
        std::vector<std::string> options;
        if (LevelManager::Instance) {
            for (const PrefabData& prefab : LevelManager::Instance->GamePrefabDatas.PrefabDatas) {
                // An option reads like "5|Gate": AddObject parses the number before the bar to
                // find the template, so the identifier has to stay first.
                if (prefab.Prefab && prefab.ShowOnLevelEditor)
                    options.push_back(std::to_string(prefab.PrefabID) + "|" + prefab.Prefab->Name());
            }
        }
        ObjectDropDown->AddOptions(options);
    }
    if (GridRenderer) {
        const glm::vec3 scale = GridRenderer->LossyScale();
        m_gridTiling = EditorGrid::Tiling(scale, mGridOneSideSize);
    }
    // The cell centres depend on the grid's current position and scale, so they are worked out
    // again whenever the editor opens.
    BuildGridPoints();
}

void LevelEditor::OnDisable() {
    if (GridRenderer) GridRenderer->Object().SetActive(false);
    // The looks go back before the map is cleared, because the map is where the editor keeps the
    // original materials.
    for (auto& [object, looks] : ObjectRenderers) looks.SetColors();
    ObjectRenderers.clear();
    SelectedGridObjects.clear();
    m_camera.GiveBack();
    if (GameManager::Instance) GameManager::Instance->debugKeysEnabled = m_debugKeysWere;
}

void LevelEditor::BuildGridPoints() {
    // Clearing comes before the check, so a missing grid leaves no cells behind from an earlier
    // build.
    mGridPoints.clear();
    if (!GridRenderer) return;
    mGridPoints =
        EditorGrid::CellCentres(GridRenderer->Position(), GridRenderer->LossyScale(), mGridOneSideSize);
}

void LevelEditor::NewLevel() {
    // Selected objects get their materials back before the level is cleared, so they do not leave
    // the editor still painted.
    for (auto& [object, looks] : ObjectRenderers) looks.SetColors();
    ObjectRenderers.clear();
    SelectedGridObjects.clear();
    if (LevelManager::Instance) LevelManager::Instance->ClearLevel();
    mCurrentPlatforms.clear();
    m_loadedRoad.reset();
    // The camera starts at the near edge of where the first platform goes: -63.16453 - 5 =
    // -68.16453 in z.
    m_camera.TakeOver(GetScene(), GridRenderer, kFirstPlatformZ - kPlatformHalfLength);
}

void LevelEditor::LoadLevel(const std::shared_ptr<Level>& level) {
    LevelManager* levels = LevelManager::Instance;
    if (!level || !levels) return;
    // This has to come before CreateLevel, since it clears the level, the platform list and the
    // loaded road that the lines below fill again.
    NewLevel();
    levels->CreateLevel(level);
    for (engine::Transform* object : levels->CurrentObjects) {
        if (auto* platform = object->Object().GetComponent<PlatformBase>())
            mCurrentPlatforms.push_back(platform);
    }
    // While this copy is held, saving writes the level's own road, curves included, instead of a
    // straight one along the platforms.
    m_loadedRoad = level->pathPointsData;
    LevelID = level->LevelID;
    // Building a level puts the camera behind the couple; the editor looks from above, at the road's start.
    const float nearZ =
        level->pathPointsData.points.empty() ? kFirstPlatformZ : level->pathPointsData.points[0].z;
    // This replaces the view set by NewLevel. A road starting at z = -60 passes -62; a level
    // without road points passes -65.16453.
    m_camera.TakeOver(GetScene(), GridRenderer, nearZ - 2.0f);
}

void LevelEditor::LoadLevelFromField() {
    LevelManager* levels = LevelManager::Instance;
    const auto id = LevelInputField && levels ? ParseInt32(LevelInputField->GetText()) : std::nullopt;
    if (!id) return;
    // If several levels share the identifier, the first in the list is loaded.
    const auto found =
        std::find_if(levels->Levels.begin(), levels->Levels.end(),
                     [&](const std::shared_ptr<Level>& level) { return level->LevelID == *id; });
    if (found == levels->Levels.end()) {
        engine::Log::Warning("The editor has no level {} to load", *id);
        return;
    }
    LoadLevel(*found);
}

void LevelEditor::Update() {
    // This stops the keys as well as the pointer, so the camera does not pan while the pointer is
    // over the interface.
    if (mEventSystem && mEventSystem->IsPointerOverUI()) return;
    const engine::Input& input = GetScene().GetInput();
    // Scaling by the frame time keeps the pan speed independent of the frame rate: at speed 5, a
    // frame of 0.02 s moves 0.1 units.
    const float step = CameraSpeed * GetScene().GetClock().DeltaTime();
    if (input.KeyHeld("W")) {
        m_camera.Pan(step);
    } else if (input.KeyHeld("S")) {
        m_camera.Pan(-step);
    }
    if (input.KeyPressed("M") && MoveToggle) MoveToggle->SetIsOn(!MoveToggle->IsOn());

    const engine::PointerState& pointer = input.Pointer();
    if (pointer.pressedThisFrame) {
        if (const auto cell = ClosestGridCell()) {
            if (MoveToggle && MoveToggle->IsOn()) {
                MoveSelection(*cell);
                // Select and Move can be on together. Returning here keeps the press that moves
                // the selection from also toggling the object under the pointer.
                return;
            }
            // AddObject takes its place from m_cell, which ClosestGridCell has just set.
            if (AddObjectToggle && AddObjectToggle->IsOn()) AddObject();
        }
        if (SelectObjectToggle && SelectObjectToggle->IsOn()) SelectUnderPointer();
    } else if (pointer.held && MoveToggle && MoveToggle->IsOn()) {
        // While the button is held, the selection follows the pointer from cell to cell.
        if (const auto cell = ClosestGridCell()) MoveSelection(*cell);
    }
}

// Besides returning the cell, this stores the exact hit for MoveSelection and the cell for
// AddObject. A miss leaves both at their last values, so callers must test the result.
std::optional<glm::vec3> LevelEditor::ClosestGridCell() {
    engine::RaycastHit hit;
    if (!RaycastManager::Raycast(hit, GRID_LAYER)) return std::nullopt;
    m_hitPoint = hit.point;
    m_cell = EditorGrid::Nearest(mGridPoints, hit.point);
    return m_cell;
}

void LevelEditor::MoveSelection(glm::vec3 cell) {
    if (SelectedGridObjects.empty()) return;
    // The selected object nearest to the pointer's hit is the one brought onto the cell; on a tie
    // the one selected first wins.
    DataCapturePrefabInfo* nearest = SelectedGridObjects.front();
    for (DataCapturePrefabInfo* selected : SelectedGridObjects) {
        if (glm::distance(selected->GetTransform().Position(), m_hitPoint) <
            glm::distance(nearest->GetTransform().Position(), m_hitPoint))
            nearest = selected;
    }
    // The whole selection shifts by one offset and keeps its arrangement. With the nearest at x =
    // 1 and the cell at x = 3, an object at x = 5 goes to 7. Heights are left alone.
    const glm::vec3 offset = cell - nearest->GetTransform().Position();
    for (DataCapturePrefabInfo* selected : SelectedGridObjects) {
        engine::Transform& t = selected->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(offset.x, 0.0f, offset.z));
        // The loaded road no longer matches once a platform has moved.
        if (selected->PrefabId == kPlatformTemplate) m_loadedRoad.reset();
    }
}

void LevelEditor::SelectUnderPointer() {
    engine::RaycastHit hit;
    if (!RaycastManager::Raycast(hit) || !hit.collider) return;
    // The collider may sit on a child, so the search climbs to the object that carries the prefab
    // information.
    auto* info = hit.collider->Object().GetComponentInParent<DataCapturePrefabInfo>();
    if (!info) return;
    engine::Transform* object = &info->GetTransform();
    const auto selected = std::find(SelectedGridObjects.begin(), SelectedGridObjects.end(), info);
    if (selected == SelectedGridObjects.end()) {
        SelectedGridObjects.push_back(info);
        // The looks are captured before painting. try_emplace builds an entry only where none
        // exists, so remembered materials are not overwritten.
        auto [looks, added] = ObjectRenderers.try_emplace(object, *object);
        looks->second.SetColors({0.0f, 0.0f, 1.0f, 1.0f});
    } else {
        // Pressing a selected object again takes it out of the selection and gives its materials
        // back.
        SelectedGridObjects.erase(selected);
        if (auto looks = ObjectRenderers.find(object); looks != ObjectRenderers.end()) {
            looks->second.SetColors();
            ObjectRenderers.erase(looks);
        }
    }
}

void LevelEditor::Place(engine::Transform& object) {
    // There is no null check here: callers must already have made sure that LevelManager::Instance
    // exists.
    LevelManager* levels = LevelManager::Instance;
    // Under the level parent, so the saved placement is local to it as the level build applies it.
    object.SetParent(levels->LevelParent, true);
    // CurrentObjects sets the order in which objects are saved, so an instance already listed
    // keeps its place and is not added twice.
    if (std::find(levels->CurrentObjects.begin(), levels->CurrentObjects.end(), &object) ==
        levels->CurrentObjects.end())
        levels->CurrentObjects.push_back(&object);
}

engine::Transform* LevelEditor::AddObject() {
    if (!ObjectDropDown || ObjectDropDown->Options().empty() || !LevelManager::Instance || !m_cell)
        return nullptr;
    const std::string& option = ObjectDropDown->Options()[static_cast<std::size_t>(ObjectDropDown->Value())];
    // For "5|Gate" the part up to the bar is "5". Text that yields no number adds nothing.
    const auto id = ParseInt32(std::string_view(option).substr(0, option.find('|')));
    if (!id) return nullptr;
    engine::Transform* instance = LevelManager::Instance->GetPrefabInstanceWithID(*id);
    if (!instance) return nullptr;
    Place(*instance);
    // The cell supplies only x and z; new objects stand at height 0.
    instance->SetPosition({m_cell->x, 0.0f, m_cell->z});
    return instance;
}

void LevelEditor::AddPlatform() {
    LevelManager* levels = LevelManager::Instance;
    engine::Transform* instance = levels ? levels->GetPrefabInstanceWithID(kPlatformTemplate) : nullptr;
    auto* platform = instance ? instance->Object().GetComponent<PlatformBase>() : nullptr;
    if (!platform) return;
    Place(*instance);
    glm::vec3 position{0.0f, 0.0f, kFirstPlatformZ};
    if (!mCurrentPlatforms.empty()) {
        // The farthest platform is looked up before the new one joins the list, so the new one is
        // not measured against itself. The first three platforms land at z = -63.16453, -56.16453
        // and -49.16453, and x and y are taken over from the farthest.
        const auto farthest = std::max_element(
            mCurrentPlatforms.begin(), mCurrentPlatforms.end(),
            [](auto* a, auto* b) { return a->GetTransform().Position().z < b->GetTransform().Position().z; });
        position = (*farthest)->GetTransform().Position() + glm::vec3(0.0f, 0.0f, kPlatformStep);
    }
    instance->SetPosition(position);
    mCurrentPlatforms.push_back(platform);
    m_loadedRoad.reset();
    CheckFinishLine();
}

void LevelEditor::DeletePlatform() {
    if (mCurrentPlatforms.empty()) return;
    auto farthest = mCurrentPlatforms.begin();
    for (auto it = mCurrentPlatforms.begin(); it != mCurrentPlatforms.end(); ++it) {
        // With >= the later entry wins among platforms at equal z, so the one added last goes
        // first.
        if ((*it)->GetTransform().Position().z >= (*farthest)->GetTransform().Position().z) farthest = it;
    }
    // The pointer is read out first, because erasing invalidates the iterator.
    PlatformBase* platform = *farthest;
    mCurrentPlatforms.erase(farthest);
    // The object is switched off, not destroyed. PlacedObjects skips inactive objects, which keeps
    // it out of the saved layout.
    platform->Object().SetActive(false);
    m_loadedRoad.reset();
    CheckFinishLine();
}

void LevelEditor::CheckFinishLine() {
    const auto infos = GetScene().FindObjectsOfType<DataCapturePrefabInfo>();
    const bool placed = std::any_of(infos.begin(), infos.end(), [](DataCapturePrefabInfo* info) {
        return info->PrefabId == kFinishLineTemplate;
    });
    // The label is written only when no finish line is found; otherwise its text is left as it is.
    if (!placed && LevelTimeLabel) LevelTimeLabel->text = kPlaceFinishLine;
}

void LevelEditor::DeleteSelectedObjects() {
    LevelManager* levels = LevelManager::Instance;
    while (!SelectedGridObjects.empty()) {
        DataCapturePrefabInfo* info = SelectedGridObjects.back();
        engine::Transform* object = &info->GetTransform();
        if (auto looks = ObjectRenderers.find(object); looks != ObjectRenderers.end()) {
            // The materials go back before the object moves under the pool parent, so it does not
            // carry the selection colour there.
            looks->second.SetColors();
            ObjectRenderers.erase(looks);
        }
        if (info->PrefabId == kPlatformTemplate) {
            // The list holds no null entries, so an object without the component removes nothing.
            std::erase(mCurrentPlatforms, info->Object().GetComponent<PlatformBase>());
            m_loadedRoad.reset();
        }
        info->Object().SetActive(false);
        if (levels) object->SetParent(levels->PoolParent, true);
        SelectedGridObjects.pop_back();
    }
}

// Adding excludes both other modes, while Select and Move do not exclude each other, since moving
// acts on the selection.
void LevelEditor::AddObjectValueChanged(bool on) {
    if (!on) return;
    if (SelectObjectToggle) SelectObjectToggle->SetIsOn(false);
    if (MoveToggle) MoveToggle->SetIsOn(false);
}

void LevelEditor::SelectObjectValueChanged(bool on) {
    if (on) {
        if (AddObjectToggle) AddObjectToggle->SetIsOn(false);
        return;
    }
    // Leaving selection mode drops the whole selection.
    for (auto& [object, looks] : ObjectRenderers) looks.SetColors();
    ObjectRenderers.clear();
    SelectedGridObjects.clear();
}

void LevelEditor::MoveObjectValueChanged(bool on) {
    if (on && AddObjectToggle) AddObjectToggle->SetIsOn(false);
}

void LevelEditor::TryLevel() {
    LevelManager* levels = LevelManager::Instance;
    const auto id = LevelInputField && levels ? ParseInt32(LevelInputField->GetText()) : std::nullopt;
    if (!id) return;
    std::string order;
    // The loop runs once more than there are levels: with three levels and identifier 7 the order
    // is "7,7,7,7".
    for (std::size_t i = 0; i <= levels->Levels.size(); ++i)
        order += (i == 0 ? "" : ",") + std::to_string(*id);
    // What was laid out is kept before the game takes over again.
    if (!SavePath.empty()) Save();
    LevelManager::level_remote_default = order;
    levels->CreateLevelIDs(levels->GetLevelIDs());
    // The game starts over on that level, as after loading its scene afresh.
    Object().SetActive(false);
    // Save reads the live objects, so it has to run before this.
    levels->ClearLevel();
    if (GameManager::Instance && GameManager::Instance->MainStateMachine)
        GameManager::Instance->MainStateMachine->SetMenuState(MenuStates::StartUI);
}

std::vector<DataCapturePrefabInfo*> LevelEditor::PlacedObjects() const {
    std::vector<DataCapturePrefabInfo*> placed;
    if (!LevelManager::Instance) return placed;
    for (engine::Transform* object : LevelManager::Instance->CurrentObjects) {
        auto* info = object->Object().GetComponent<DataCapturePrefabInfo>();
        // Objects switched off by a deletion are left out, and an object listed twice is recorded
        // once.
        if (info && object->Object().ActiveInHierarchy() &&
            std::find(placed.begin(), placed.end(), info) == placed.end())
            placed.push_back(info);
    }
    return placed;
}

Level LevelEditor::LayoutAsLevel() const {
    std::vector<CapturedData> records;
    for (DataCapturePrefabInfo* info : PlacedObjects())
        records.push_back(DataCaptureMain::GetObjectData(*info));
    // These positions are local to the parent, like the placements of the saved objects, and stay
    // in list order; RoadAlong sorts them.
    std::vector<glm::vec3> platforms;
    for (PlatformBase* platform : mCurrentPlatforms)
        platforms.push_back(platform->GetTransform().LocalPosition());
    return LevelLayout::Assemble(LevelID, std::move(records), m_loadedRoad, platforms);
}

bool LevelEditor::Save() {
    if (SavePath.empty()) {
        engine::Log::Warning("The editor has nowhere to save; start it with --editor-save FILE");
        return false;
    }
    return LevelLayout::Write(LayoutAsLevel(), SavePath);
}

}  // namespace game
