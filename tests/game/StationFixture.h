/*
 * Lets a test play a minigame station from the run-up to the end with scripted finger input.
 * StartWith writes and builds the level, connects the queued finger as the input source and clicks
 * the start button. It has to come first, because the accessors for station, player and movement
 * go through the level it creates. The input helpers change the finger and then run frames, so the
 * game sees each change before the test goes on.
 */
#pragma once

#include "GameFixture.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/Minigame.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <functional>

// The RunnerGame scene on a straight road with one station 12 units ahead of the
// couple, started by the start button; input goes in as a player's finger would.
struct StationFixture : GameFixture {
    // StartWith places the player at z = 8, which leaves the gap of 12 units.
    static constexpr float kStationZ = 20.0f;
    engine::QueuedInputSource finger;
    glm::vec2 fingerAt{270.0f, 400.0f};

    // The rotation is the identity quaternion, with w last. CacheScale is false, so the zero scale
    // is not meant as the object's size.
    static nlohmann::json Record(int prefabId, glm::vec3 position) {
        return {{"PrefabID", prefabId},
                {"TransformData",
                 {{"CachePosition", true},
                  {"CacheRotation", true},
                  {"CacheScale", false},
                  {"Position", {position.x, position.y, position.z}},
                  {"Rotation", {0, 0, 0, 1}},
                  {"Scale", {0, 0, 0}}}}};
    }

    // Built and started; the couple runs towards the station.
    void StartWith(int stationTemplate) {
        WriteLevel(1, {Record(content::TemplateIds::kPlayer, {0.0f, 0.5f, 8.0f}),
                       Record(stationTemplate, {0.0f, 0.0f, kStationZ})});
        Build();
        scene.SetScreenSize({540, 960});
        scene.GetInput().SetSource(&finger);
        Frames(1);
        // A failed ASSERT leaves this function but not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
        Frames(1);
    }

    // Searches the level's current objects on every call and returns the first with a Minigame, so
    // tests place one station per level; without one it throws.
    game::Minigame& Station() const {
        for (engine::Transform* object : game::LevelManager::Instance->CurrentObjects) {
            if (auto* station = object->Object().GetComponent<game::Minigame>()) return *station;
        }
        throw std::logic_error("no station in the level");
    }
    template <typename T>
    T& StationAs() const {
        // The cast to a reference throws std::bad_cast when the level holds another kind of
        // station.
        return dynamic_cast<T&>(Station());
    }
    game::PlayerController& Player() const { return *game::LevelManager::Instance->currentPlayer(); }
    game::PlayerMovement& Movement() const { return *Player().PlayerMovement; }
    float Now() const { return scene.GetClock().Time(); }

    // Frames until `done` holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The limit counts game time, not real time. The condition is tested before the clock, so
        // one that already holds returns true without running a frame.
        const float end = Now() + seconds;
        while (!done()) {
            if (Now() > end) return false;
            Frames(1);
        }
        return true;
    }
    bool RunUntilState(game::MinigameState state, float seconds) {
        return RunUntil([&] { return Station().State() == state; }, seconds);
    }

    // Runs a frame so the press is processed before the caller goes on; a Tap therefore takes two
    // frames.
    void Press() {
        finger.Press(fingerAt);
        Frames(1);
    }
    void Release() {
        finger.Release();
        Frames(1);
    }
    void Tap() {
        Press();
        Release();
    }
    // The finger slides `pixels` to the right over `frames` frames.
    void Swipe(float pixels, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The new position is kept in fingerAt, so a later press starts where the swipe ended.
            // For example, 100 pixels over 5 frames move 20 a frame.
            fingerAt.x += pixels / static_cast<float>(frames);
            finger.Move(fingerAt);
            Frames(1);
        }
    }
};
