#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::MeshCollider;
using engine::RigidBody;
using engine::Scene;
using engine::SceneObject;

struct Ground {
    const char* name;
    float slope;  // degrees, rising along +z
    bool walls;   // a road's sides, 1 high, at x = ±3
};

// A strip of triangles two by two metres, 10 wide, as the road's mesh is made of runs of quads, tilted
// about x, with walls along both sides when asked for.
void BuildGround(SceneObject& object, const Ground& ground) {
    std::vector<glm::vec3> corners;
    std::vector<std::uint32_t> triangles;
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    };
    for (float x = -5; x < 5; x += 2) {
        for (float z = -10; z < 10; z += 2) quad({x, 0, z}, {x + 2, 0, z}, {x + 2, 0, z + 2}, {x, 0, z + 2});
    }
    if (ground.walls) {
        quad({-3, 0, -10}, {-3, 0, 10}, {-3, 1, 10}, {-3, 1, -10});
        quad({3, 0, 10}, {3, 0, -10}, {3, 1, -10}, {3, 1, 10});
    }
    object.AddComponent<MeshCollider>().SetMesh(corners, triangles);
    object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-ground.slope), glm::vec3(1, 0, 0)));
}

// Safes and boxes knocked off the road land on its mesh any way up, roll across the seams of its
// triangles and hit its walls: each comes to rest on a face, on the surface, and falls asleep.
TEST(BoxOnMesh, ABoxDroppedAnyWayUpComesToRestOnTheSurfaceAndSleeps) {
    const std::vector<Ground> grounds = {
        {"flat", 0, false},
        {"sloping gently", 8, false},
        {"between walls", 0, true},
    };
    struct Drop {
        const char* name;
        glm::vec3 turn;  // degrees about x, y, z
        glm::vec3 push;  // impulse
    };
    const std::vector<Drop> drops = {
        {"flat", {0, 0, 0}, {0, 0, 0}},
        {"on an edge", {0, 30, 45}, {0, 0, 0}},
        {"on a corner", {45, 10, 35}, {0, 0, 0}},
        {"thrown sideways, spinning", {20, 0, 10}, {2.5f, 1, 1}},
    };
    for (const Ground& ground : grounds) {
        for (const Drop& drop : drops) {
            SCOPED_TRACE(std::string(ground.name) + ", " + drop.name);
            Scene scene;
            SceneObject& floor = scene.CreateObject("ground");
            BuildGround(floor, ground);
            SceneObject& box = scene.CreateObject("box");
            const glm::vec3 size{0.8f, 0.6f, 1.0f};
            box.GetTransform().SetPosition({0.3f, 2.0f, 0.7f});
            box.GetTransform().SetLocalRotation(glm::quat(glm::radians(drop.turn)));
            box.AddComponent<BoxCollider>().SetSize(size);
            RigidBody& body = box.AddComponent<RigidBody>();
            body.AddImpulse(drop.push);

            int steps = 0;
            while (!body.IsSleeping() && steps < 1500) {
                scene.Frame(0.02f);
                ++steps;
            }
            EXPECT_TRUE(body.IsSleeping()) << "after " << steps << " steps";
            // Its corners in the ground's frame: the lowest on the surface, the box on a face (the
            // four lowest level), and between the walls when there are walls.
            const engine::Transform& t = box.GetTransform();
            std::vector<glm::vec3> local;
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 corner =
                    0.5f * size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
                local.push_back(glm::inverse(floor.GetTransform().Rotation()) * t.TransformPoint(corner));
            }
            std::sort(local.begin(), local.end(),
                      [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
            EXPECT_NEAR(local[0].y, 0.0f, 0.03f) << "the lowest corner on the surface";
            EXPECT_NEAR(local[3].y, local[0].y, 0.03f) << "resting on a face";
            if (ground.walls) {
                for (const glm::vec3& c : local) EXPECT_LT(std::abs(c.x), 3.03f) << "inside the walls";
            }
        }
    }
}

// A body's collider changes under it while it rests: what it rests on afterwards is the collider
// as it is now, whether the body holds it as its own shape or, turned, inside a compound.
TEST(BoxOnMesh, ARestingBodyTakesUpEveryChangeOfItsColliderAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& body, SceneObject& part, BoxCollider& box, Scene& scene)> change;
        float restingHeight;  // of the body's origin, or below -1 when it falls through
    };
    const glm::vec3 size{0.8f, 0.6f, 1.0f};
    const std::vector<Case> cases = {
        {"left alone", [](SceneObject&, SceneObject&, BoxCollider&, Scene&) {}, 0.3f},
        {"scaled twice as big",
         [](SceneObject& body, SceneObject&, BoxCollider&, Scene&) {
             body.GetTransform().SetLocalScale(glm::vec3(2));
         },
         0.6f},
        {"resized",
         [&](SceneObject&, SceneObject&, BoxCollider& box, Scene&) {
             box.SetSize(size * glm::vec3(1, 2, 1));
         },
         0.6f},
        {"turned on its side within the body",
         [](SceneObject&, SceneObject& part, BoxCollider&, Scene&) {
             part.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
         },
         0.4f},
        {"switched off", [](SceneObject&, SceneObject&, BoxCollider& box, Scene&) { box.SetEnabled(false); },
         -1},
        {"destroyed", [](SceneObject&, SceneObject&, BoxCollider& box, Scene& scene) { scene.Destroy(box); },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& floor = scene.CreateObject("ground");
        BuildGround(floor, {"flat", 0, false});
        SceneObject& body = scene.CreateObject("body");
        body.GetTransform().SetPosition({0.3f, 0.5f, 0.7f});
        SceneObject& part = scene.CreateObject("part", &body.GetTransform());
        BoxCollider& box = part.AddComponent<BoxCollider>();
        box.SetSize(size);
        RigidBody& rb = body.AddComponent<RigidBody>();
        for (int i = 0; i < 150; ++i) scene.Frame(0.02f);
        ASSERT_NEAR(body.GetTransform().Position().y, 0.3f, 0.03f) << "resting before the change";
        c.change(body, part, box, scene);
        rb.AddImpulse({0, 0.5f, 0});  // wakes it
        for (int i = 0; i < 150; ++i) scene.Frame(0.02f);
        if (c.restingHeight < 0) {
            EXPECT_LT(body.GetTransform().Position().y, c.restingHeight);
        } else {
            EXPECT_NEAR(body.GetTransform().Position().y, c.restingHeight, 0.03f);
        }
    }
}

}  // namespace
