#pragma once

#include "GameFixture.h"
#include "common/RoadLevel.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "host/StateDump.h"

// A short straight level ending at a finish object, played from the start screen:
// the couple is given its money on the road and runs into the finish the way play does.
struct FinishFixture : GameFixture {
    static constexpr float kFinishZ = 30.0f;

    void Start(const nlohmann::json& remote = nlohmann::json::object()) {
        for (const auto& [key, value] : remote.items()) services->Remote().Set(key, value);
        nlohmann::json level{
            {"LevelID", 1},
            {"CapturedDatas", {testlevel::Placed(1, 0.0f, 2.0f), testlevel::Placed(5, 0.0f, kFinishZ)}},
            {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, kFinishZ}}}}}};
        std::ofstream(levelsDir / "level_1.json") << level.dump();
        Build();
        Frames(2);
        ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
        Frames(2);
    }

    game::PlayerController& Player() { return *game::LevelManager::Instance->currentPlayer(); }
    game::Character& Beauty() { return *Player().characters[0]; }
    game::Character& Thief() { return *Player().characters[1]; }

    void GiveMoney(int beauty, int thief) {
        Beauty().IncreaseMoney(beauty);
        Thief().IncreaseMoney(thief);
    }

    // Frames until the end screen is up, at most `seconds` of game time.
    bool RunToEndScreen(float seconds = 60.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (game::GameManager::State() == game::GameState::Endgame) return true;
            scene.Frame(1.0f / 60.0f);
        }
        return game::GameManager::State() == game::GameState::Endgame;
    }

    // What the state dump reports of the finish.
    nlohmann::json LevelEndDump() {
        host::StateDump dump;
        host->AddStateKeys(dump);
        return dump.Build({"levelEnd"})["levelEnd"];
    }
};
