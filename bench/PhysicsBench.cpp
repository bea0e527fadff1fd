/*
 * Times a physics step over a fixed field of colliders with kinematic triggers moving through it.
 * The setup and a first step stay outside the timing, while moving the runners by hand counts
 * towards each iteration.
 */
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A road's worth of colliders: 500 static ones in five lanes (pick-up triggers and solid
// obstacles, one in ten a sphere), and 50 kinematic triggers running along it at 6 m/s.
// Target: one physics step within 0.1 ms.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Scene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
    constexpr float kRoadLength = 200.0f;
    for (int i = 0; i < 500; ++i) {
        engine::SceneObject& object = scene.CreateObject("static");
        // Five lanes at x from -4 to 4, in 100 rows two units apart. Object 13 lands at x = 2, z =
        // 4 as a solid box.
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 5) * 2.0f - 4.0f, 0.5f, static_cast<float>(i / 5) * 2.0f});
        // The cast gives both branches the common type Collider&, since the two collider classes
        // don't convert to each other.
        engine::Collider& collider =
            i % 10 == 0 ? static_cast<engine::Collider&>(object.AddComponent<engine::SphereCollider>())
                        : object.AddComponent<engine::BoxCollider>();
        collider.SetTrigger(i % 2 == 0);
    }
    std::vector<engine::Transform*> runners;
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject& object = scene.CreateObject("runner");
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 5) * 2.0f - 3.5f, 0.5f, static_cast<float>(i) * 4.0f});
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        object.AddComponent<engine::RigidBody>().SetKinematic(true);
        runners.push_back(&object.GetTransform());
    }
    world.FixedStep(0.02f);

    for (auto _ : state) {
        for (engine::Transform* runner : runners) {
            // 0.12 units per 0.02 s step makes 6 units a second. A runner passing the end wraps
            // round, 200.04 becoming 0.04, so the load stays alike however many iterations run.
            glm::vec3 position = runner->Position() + glm::vec3(0.0f, 0.0f, 0.12f);
            if (position.z > kRoadLength) position.z -= kRoadLength;
            runner->SetPosition(position);
        }
        world.FixedStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
