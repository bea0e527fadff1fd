/*
 * Plays the same small level twice in one process and requires identical results. Each run builds
 * its own services, scene and game, starts from the start screen, steps fixed frames past the
 * finish line and returns plain values. State left behind by the first run, such as a static,
 * would show up as a difference in the second.
 */
#include "common/RoadLevel.h"
#include "content/RunnerGame.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "host/GameHost.h"
#include "host/GameOptions.h"
#include "host/StateDump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Holds copies only, so it can be compared after the scene and services it came from are gone.
struct RunOutcome {
    nlohmann::json characters;
    int wallet = 0;
    std::vector<nlohmann::json> events;
    bool finished = false;
};

// One whole scene, built, played from the start screen to the finish line and a few seconds past it,
// then torn down, as one run of the executable would be.
RunOutcome PlayToTheFinish(const fs::path& levels) {
    auto services = engine::Services::Recording();
    engine::Scene scene{7};
    services->Attach(scene);
    host::GameOptions options;
    options.levelsDir = levels;
    host::GameSetup setup{options, scene, *services};
    auto game = content::BuildRunnerGame(setup);
    host::StateDump dump;
    game->AddStateKeys(dump);

    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) scene.Frame(1.0f / 60.0f);
    };
    frames(2);
    EXPECT_TRUE(game->ClickWidget("TapToStartButton"));
    RunOutcome outcome;
    // Gives up after 3600 frames, one minute of game time, leaving finished false instead of
    // hanging.
    for (int i = 0; i < 60 * 60 && !outcome.finished; ++i) {
        frames(1);
        outcome.finished = dump.Build({"finishLineReached"})["finishLineReached"];
    }
    frames(60 * 3);
    const nlohmann::json state = dump.Build({"characters", "wallet"});
    outcome.characters = state["characters"];
    outcome.wallet = state["wallet"];
    for (const engine::ServiceEvent& event : services->Journal().Events())
        outcome.events.push_back(event.ToJson());
    // The game goes first, while the scene and services it was built with still exist.
    game.reset();
    services->Detach(scene);
    return outcome;
}

TEST(RunAfterRun, TheSecondSceneInAProcessPlaysAsIfItWereTheFirst) {
    // The process id keeps test processes running at the same time out of each other's levels.
    const fs::path levels = fs::temp_directory_path() / ("run-after-run-" + std::to_string(::getpid()));
    fs::create_directories(levels);
    // A straight road where nobody steers: money down the middle, a guard in the beauty's lane, a safe
    // in the thief's.
    const nlohmann::json records =
        nlohmann::json::array({testlevel::Placed(16, 0, 18, 4), testlevel::Placed(10, 1.0f, 30, 0),
                               testlevel::Placed(11, -1.0f, 42, 1)});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first run reads it.
    std::ofstream(levels / "level_1.json") << testlevel::StraightLevel(records, 80.0f).dump();
    const RunOutcome first = PlayToTheFinish(levels);
    const RunOutcome second = PlayToTheFinish(levels);
    // Removed ahead of the assertions, since a failing one returns at once and would leave the
    // directory behind.
    fs::remove_all(levels);

    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(second.finished);
    int money = 0;
    for (const auto& character : first.characters) {
        EXPECT_GT(character["money"].get<int>(), 0) << character["name"] << " met its object";
        money += character["money"].get<int>();
    }
    EXPECT_EQ(first.wallet, money);
    EXPECT_EQ(second.characters, first.characters);
    EXPECT_EQ(second.wallet, first.wallet);
    // The lengths must agree before the loop indexes both lists.
    ASSERT_EQ(second.events.size(), first.events.size());
    for (std::size_t i = 0; i < first.events.size(); ++i) EXPECT_EQ(second.events[i], first.events[i]) << i;
}

}  // namespace
