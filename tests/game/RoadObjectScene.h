#pragma once

#include "GameTestScene.h"
#include "content/TemplateTable.h"
#include "content/templates/RoadObjectTemplates.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/device/VibrationsManager.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace gametest {

// The road objects as the game uses them: the game manager's events, haptics, and
// a level manager whose pools hold every road object template. Objects are
// placed the way a level build places them.
struct RoadObjectScene : GameTestScene {
    game::GameManager* gameManager = nullptr;
    game::LevelManager* levels = nullptr;
    game::VibrationsManager* vibrations = nullptr;

    explicit RoadObjectScene(const game::ShopCivilItemData& civilians = OneCivilian()) {
        gameManager = &Spawn<game::GameManager>("GameManager");
        vibrations = &Spawn<game::VibrationsManager>("Vibrations");
        engine::SceneObject& pools = scene.CreateObject("Pools");
        engine::SceneObject& level = scene.CreateObject("Level");
        levels = &Spawn<game::LevelManager>("LevelManager", [&](game::LevelManager& manager) {
            manager.PoolParent = &pools.GetTransform();
            manager.LevelParent = &level.GetTransform();
            content::TemplateTable table(manager.GamePrefabDatas);
            content::AddRoadObjectTemplates(table, civilians);
        });
    }

    static game::ShopCivilItemData OneCivilian() {
        game::ShopCivilItemData data;
        auto record = std::make_shared<game::ShopCivilItemDataDetail>();
        record->itemId = 3;
        record->money = 250;
        data.items.push_back(record);
        return data;
    }

    // A pooled instance under the level, at `position`, with its component.
    template <typename T>
    T& Place(int prefabId, glm::vec3 position = glm::vec3(0.0f)) {
        engine::Transform* instance = levels->GetPrefabInstanceWithID(prefabId);
        instance->SetParent(levels->LevelParent, true);
        instance->SetLocalPosition(position);
        levels->CurrentObjects.push_back(instance);
        return *instance->Object().GetComponent<T>();
    }

    // A level record for a template as the authoring tool writes it, placed at `position`.
    game::CapturedData Record(int prefabId, glm::vec3 position) const {
        const game::PrefabData* prefab = levels->GamePrefabDatas.Find(prefabId);
        auto* info = prefab->Prefab->Prototype().GetComponent<game::DataCapturePrefabInfo>();
        game::CapturedData record = game::DataCaptureMain::GetObjectData(*info);
        record.transformData->Position = position;
        return record;
    }

    // Builds a level of these records through the level manager, as the start screen does.
    void BuildLevel(const std::vector<game::CapturedData>& records) {
        auto level = std::make_shared<game::Level>();
        level->LevelID = 1;
        level->CapturedDatas = records;
        levels->CreateLevel(level);
    }

    int Haptics(engine::HapticKind kind) const { return services->GetHaptics().Count(kind); }
};

}  // namespace gametest
