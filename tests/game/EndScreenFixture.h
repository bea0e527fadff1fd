#pragma once

#include "GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/services/RecordingAdService.h"
#include "engine/storage/Preferences.h"
#include "game/ads/DynamicRewardedController.h"
#include "game/economy/MoneyUI.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/screens/EndUI.h"

#include <string>

// The RunnerGame scene played up to its end screen: a tap starts the level, GameOver ends it and
// the level-end waits run in scene time. EndLevel returns in the frame the end screen opened.
struct EndScreenFixture : GameFixture {
    void SetUp() override {
        for (int id = 1; id <= 8; ++id) WriteLevel(id);
    }
    // Unless a test says otherwise, no character set reaches its unlock: its offer would cover the panels.
    void Start(nlohmann::json remote = nlohmann::json::object()) {
        if (!remote.contains("shop_character_reach_level_interval"))
            remote["shop_character_reach_level_interval"] = 1000;
        for (auto& [key, value] : remote.items()) services->Remote().Set(key, value);
        Build();
        Frames(1);
    }
    engine::RecordingAdService& Ads() { return static_cast<engine::RecordingAdService&>(services->Ads()); }
    engine::Preferences& Prefs() { return services->Prefs(); }
    int Wallet() { return game::MoneyUI::Money(scene); }
    bool Click(const std::string& name) {
        const bool clicked = host->ClickWidget(name);
        Frames(2);
        return clicked;
    }
    bool Shown(const std::string& path) {
        const engine::SceneObject* object = scene.Find(path);
        return object && object->ActiveInHierarchy();
    }
    // Plays the built level to its end with that result and a level-end total; waits for the screen.
    void EndLevel(game::GameResult result, int total = 300) {
        ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
        Frames(2);
        game::LevelEndLadder::totalMoneyOnLevelEnd = total;
        game::GameManager::Instance->GameOver(result);
        for (int frame = 0; frame < 600 && game::GameManager::State() != game::GameState::Endgame; ++frame)
            Frames(1);
        ASSERT_EQ(game::GameManager::State(), game::GameState::Endgame);
    }
    game::DynamicRewardedController& Multiplier() {
        return *game::EndUI::Instance->dynamicRewardedController;
    }
    int LevelIndex() { return game::LevelManager::Instance->CurrentLevelRawIndex(); }
};
