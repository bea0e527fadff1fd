#pragma once

#include "GameTestScene.h"
#include "PlayerRig.h"
#include "content/TemplateTable.h"
#include "content/templates/MoneyCounterTemplates.h"
#include "content/templates/RoadObjectTemplates.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyUI.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace gametest {

// One civilian kind (id 3) for the road's civilian template.
inline game::ShopCivilItemData OneCivilian() {
    game::ShopCivilItemData data;
    auto record = std::make_shared<game::ShopCivilItemDataDetail>();
    record->itemId = 3;
    record->money = 250;
    data.items.push_back(record);
    return data;
}

// Pools of every road object template in the level manager, and the steps of a
// level build the tests use. `levels` is the fixture's level manager.
template <typename Fixture>
struct RoadLevelSteps {
    // Fills the pools the way the level manager does at its creation.
    void AddRoadPools(const game::ShopCivilItemData& civilians) {
        game::LevelManager& levels = Levels();
        if (!levels.LevelParent) levels.LevelParent = &levels.GetScene().CreateObject("Level").GetTransform();
        const std::size_t first = levels.GamePrefabDatas.PrefabDatas.size();
        content::TemplateTable table(levels.GamePrefabDatas);
        content::AddRoadObjectTemplates(table, civilians);
        for (std::size_t i = first; i < levels.GamePrefabDatas.PrefabDatas.size(); ++i) {
            levels.GamePrefabDatas.PrefabDatas[i].Initialize(levels.GetScene(), levels.PoolParent);
        }
    }

    // The wallet counter on a screen canvas, with its pool of flying icons.
    game::MoneyUI& AddMoneyCounter() {
        game::LevelManager& levels = Levels();
        content::TemplateTable table(levels.GamePrefabDatas);
        content::AddMoneyCounterTemplates(table);
        levels.GamePrefabDatas.PrefabDatas.back().Initialize(levels.GetScene(), levels.PoolParent);
        engine::SceneObject& canvas = levels.GetScene().CreateObject("Canvas", nullptr, false);
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        game::MoneyUI& counter = content::BuildMoneyCounter(canvas.GetTransform());
        canvas.SetActive(true);
        return counter;
    }
    // Money icons on their way to the counter.
    int FlyingIcons() {
        int flying = 0;
        for (engine::Transform* icon :
             Levels().GamePrefabDatas.Find(game::MoneyUI::kIconTemplateId)->Pool()->Objects()) {
            flying += icon->Object().ActiveSelf() ? 1 : 0;
        }
        return flying;
    }

    // A pooled instance under the level, at `position`, with its component.
    template <typename T>
    T& Place(int prefabId, glm::vec3 position = glm::vec3(0.0f)) {
        game::LevelManager& levels = Levels();
        engine::Transform* instance = levels.GetPrefabInstanceWithID(prefabId);
        instance->SetParent(levels.LevelParent, true);
        instance->SetLocalPosition(position);
        levels.CurrentObjects.push_back(instance);
        return *instance->Object().GetComponent<T>();
    }

    // A level record for a template as the authoring tool writes it, placed at `position`.
    game::CapturedData Record(int prefabId, glm::vec3 position) {
        const game::PrefabData* prefab = Levels().GamePrefabDatas.Find(prefabId);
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
        Levels().CreateLevel(level);
    }

  private:
    game::LevelManager& Levels() { return *static_cast<Fixture*>(this)->levels; }
};

// The road objects as the game uses them: the game manager's events, haptics,
// and a level manager whose pools hold every road object template.
struct RoadObjectScene : GameTestScene, RoadLevelSteps<RoadObjectScene> {
    game::GameManager* gameManager = nullptr;
    game::LevelManager* levels = nullptr;

    explicit RoadObjectScene(const game::ShopCivilItemData& civilians = OneCivilian()) {
        gameManager = &Spawn<game::GameManager>("GameManager");
        Spawn<game::VibrationsManager>("Vibrations");
        engine::SceneObject& pools = scene.CreateObject("Pools");
        levels = &Spawn<game::LevelManager>(
            "LevelManager", [&](game::LevelManager& manager) { manager.PoolParent = &pools.GetTransform(); });
        AddRoadPools(civilians);
    }

    int Haptics(engine::HapticKind kind) const { return services->GetHaptics().Count(kind); }
};

// The same with the couple on the road, ready to touch things.
struct CoupleRoadScene : GameTestScene, RoadLevelSteps<CoupleRoadScene> {
    PlayerRig rig{*this};
    game::LevelManager* levels = rig.levels;

    explicit CoupleRoadScene(const game::ShopCivilItemData& civilians = OneCivilian()) {
        AddRoadPools(civilians);
        rig.StartLevel();
    }

    int Wallet() { return Prefs().GetInt("Money"); }
    int Haptics(engine::HapticKind kind) const { return services->GetHaptics().Count(kind); }
};

}  // namespace gametest
