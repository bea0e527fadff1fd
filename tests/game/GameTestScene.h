#pragma once

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/flow/RunWideState.h"

#include <functional>
#include <memory>
#include <string>

namespace gametest {

// A scene with recording services, as the game runs headless.
struct GameTestScene {
    engine::Scene scene;
    std::unique_ptr<engine::Services> services = engine::Services::Recording();

    GameTestScene() {
        game::ResetRunWideState();
        services->Attach(scene);
    }
    ~GameTestScene() { services->Detach(scene); }

    engine::Preferences& Prefs() { return services->Prefs(); }
    engine::RemoteConfig& Remote() { return services->Remote(); }

    // An object whose component is set up before its first activation (OnCreate sees the settings).
    template <typename T>
    T& Spawn(const std::string& name, const std::function<void(T&)>& setup = {},
             engine::Transform* parent = nullptr) {
        engine::SceneObject& object = scene.CreateObject(name, parent, false);
        T& component = object.AddComponent<T>();
        if (setup) setup(component);
        object.SetActive(true);
        return component;
    }

    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) scene.Frame(dt);
    }
    // Frames until `seconds` of game time have passed.
    void Run(float seconds, float dt = 0.02f) {
        const float end = scene.GetClock().Time() + seconds - dt * 0.5f;
        while (scene.GetClock().Time() < end) scene.Frame(dt);
    }
};

}  // namespace gametest
