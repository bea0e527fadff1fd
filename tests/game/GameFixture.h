/*
 * Runs the whole game scene inside a test, with recording services and level files in a temporary
 * directory of its own. Levels are written before Build, which attaches the services and creates
 * the host; host is null until then, so no widget can be clicked earlier. After that, time moves
 * only when a test calls Frames or Seconds or steps the scene itself.
 */
#pragma once

#include "content/RunnerGame.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "host/GameHost.h"
#include "host/GameOptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>

// The RunnerGame scene on recording services, with level assets written by the test.
struct GameFixture : ::testing::Test {
    // The process id and the test name keep tests that run in parallel processes out of each
    // other's files.
    std::filesystem::path levelsDir = std::filesystem::temp_directory_path() /
                                      ("game-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Services> services = engine::Services::Recording();
    engine::Scene scene{7};
    std::unique_ptr<host::GameHost> host;

    // A parameterized test has a slash in its name, which makes this a nested path, so the parent
    // directories must be created too.
    GameFixture() { std::filesystem::create_directories(levelsDir); }
    ~GameFixture() override {
        // The host goes first, while the scene, the services and its level files still exist.
        host.reset();
        std::filesystem::remove_all(levelsDir);
    }

    // A straight road along +z unless `road` is false.
    void WriteLevel(int id, nlohmann::json records = nlohmann::json::array(), bool road = true) {
        nlohmann::json level{{"LevelID", id}, {"CapturedDatas", records}};
        if (road) level["pathPointsData"] = {{"points", {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}}}};
        std::ofstream(levelsDir / ("level_" + std::to_string(id) + ".json")) << level.dump();
    }

    // One level record: a template placed on the road `z` units in.
    static nlohmann::json Placed(int prefabId, float z) {
        return {
            {"PrefabID", prefabId},
            {"TransformData", {{"Position", {0, 0, z}}, {"Rotation", {0, 0, 0, 1}}, {"Scale", {1, 1, 1}}}}};
    }

    void Build(host::GameOptions options = {}) {
        services->Attach(scene);
        options.levelsDir = levelsDir;
        host::GameSetup setup{options, scene, *services};
        host = content::BuildRunnerGame(setup);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
    // Adding a half rounds to the nearest frame, so 1.05 s gives 63 frames even if the float
    // product lands just below 63.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    std::vector<engine::ServiceEvent> Events(std::string_view name) const {
        return services->Journal().EventsNamed(name);
    }
};
