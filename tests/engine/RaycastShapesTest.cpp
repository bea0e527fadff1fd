#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::Scene;
using engine::SceneObject;
using engine::SphereCollider;

// Whether a point in the shape's own frame (centred, unturned, at world scale) lies within the
// shape grown by `grow` (shrunk when negative).
using InsideTest = std::function<bool(const glm::vec3& local, float grow)>;

struct ShapeCase {
    const char* name;
    glm::vec3 scale;
    glm::vec3 center;  // the collider's, in the object's space
    std::function<void(SceneObject&)> add;
    InsideTest covers;  // what the collider covers, at the object's scale
};

InsideTest BoxOf(const glm::vec3& half) {
    return [half](const glm::vec3& p, float grow) {
        return glm::all(glm::lessThanEqual(glm::abs(p), half + grow));
    };
}

InsideTest CapsuleOf(float radius, float halfLine, int axis) {
    return [=](const glm::vec3& p, float grow) {
        glm::vec3 nearest(0.0f);
        nearest[axis] = std::clamp(p[axis], -halfLine, halfLine);
        return glm::distance(p, nearest) <= radius + grow;
    };
}

// Where the segment first lies inside the shape grown by `grow`, by small steps along it, then
// halving the last step; a negative number when no step lands inside.
float FirstInside(const InsideTest& inside, const glm::vec3& from, const glm::vec3& delta, float grow,
                  int steps) {
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        if (!inside(from + delta * t, grow)) continue;
        if (i == 0) return 0.0f;
        float outside = static_cast<float>(i - 1) / static_cast<float>(steps);
        for (int half = 0; half < 40; ++half) {
            const float middle = (outside + t) / 2.0f;
            (inside(from + delta * middle, grow) ? t : outside) = middle;
        }
        return t;
    }
    return -1.0f;
}

std::function<void(SceneObject&)> Box(const glm::vec3& size) {
    return [size](SceneObject& o) { o.AddComponent<BoxCollider>().SetSize(size); };
}

std::function<void(SceneObject&)> Sphere(float radius) {
    return [radius](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(radius); };
}

std::function<void(SceneObject&)> Capsule(CapsuleCollider::Axis axis, float radius, float height) {
    return [=](SceneObject& o) {
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.SetDirection(axis);
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
    };
}

TEST(RaycastShapes, RaysMeetTurnedScaledAndShiftedCollidersOnTheirSurfaceAndPassWhatTheyMiss) {
    // Each ray is judged by where the shape is, not by how it is met: a ray that steps inside the
    // shape shrunk a little must hit it where it crosses the surface, with the outward normal there;
    // one that never comes within a little of it, or starts inside, must not.
    const std::vector<ShapeCase> cases = {
        {"box", {1, 1, 1}, {0, 0, 0}, Box({2.0f, 0.6f, 1.2f}), BoxOf({1.0f, 0.3f, 0.6f})},
        {"box stretched and off centre",
         {2, 0.5f, -1},
         {0.5f, 1, 0},
         Box({1.0f, 2.0f, 0.4f}),
         BoxOf({1.0f, 0.5f, 0.2f})},
        {"sphere scaled by its largest axis",
         {0.5f, 1.5f, 1},
         {0, 0, 0.5f},
         Sphere(0.8f),
         CapsuleOf(1.2f, 0.0f, 0)},
        {"upright capsule",
         {1, 1, 1},
         {0, 0, 0},
         Capsule(CapsuleCollider::Axis::Y, 0.4f, 2.0f),
         CapsuleOf(0.4f, 0.6f, 1)},
        {"capsule along x, stretched",
         {2, 1, 0.5f},
         {0, 0.2f, 0},
         Capsule(CapsuleCollider::Axis::X, 0.5f, 2.0f),
         CapsuleOf(0.5f, 1.5f, 0)},
        {"capsule along z, shorter than its caps",
         {1, 1, 1},
         {0, 0, 0},
         Capsule(CapsuleCollider::Axis::Z, 0.7f, 0.5f),
         CapsuleOf(0.7f, 0.0f, 2)},
    };
    constexpr float kBand = 0.005f;
    constexpr int kSteps = 4000;  // steps of 0.0025 along a ray of 10: finer than twice the band
    engine::Random random(2207);
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        PhysicsWorld& world = PhysicsWorld::Of(scene);
        SceneObject& object = scene.CreateObject("shape");
        engine::Transform& transform = object.GetTransform();
        transform.SetPosition(
            {random.FloatInclusive(-40, 40), random.FloatInclusive(-2, 2), random.FloatInclusive(0, 300)});
        transform.SetEulerAngles(
            {random.FloatInclusive(0, 360), random.FloatInclusive(0, 360), random.FloatInclusive(0, 360)});
        transform.SetLocalScale(c.scale);
        c.add(object);
        const InsideTest& inside = c.covers;
        object.GetComponent<engine::Collider>()->SetCenter(c.center);
        const glm::vec3 middle = transform.TransformPoint(c.center);
        const glm::quat back = glm::inverse(transform.Rotation());
        const auto local = [&](const glm::vec3& p) { return back * (p - middle); };
        const auto localInside = [&](const glm::vec3& p, float grow) { return inside(local(p), grow); };

        int hits = 0;
        int misses = 0;
        for (int ray = 0; ray < 400; ++ray) {
            SCOPED_TRACE(ray);
            const glm::vec3 aim =
                middle + glm::vec3(random.FloatInclusive(-1, 1), random.FloatInclusive(-1, 1),
                                   random.FloatInclusive(-1, 1));
            glm::vec3 direction{random.FloatInclusive(-1, 1), random.FloatInclusive(-1, 1),
                                random.FloatInclusive(-1, 1)};
            // Some rays keep to a world axis or to the shape's own axes, along faces and ends.
            if (ray % 6 == 1 || ray % 6 == 2) {
                glm::vec3 axis(0.0f);
                axis[ray % 3] = ray % 4 == 1 ? -1.0f : 1.0f;
                direction = ray % 6 == 1 ? axis : transform.Rotation() * axis;
            }
            if (glm::length(direction) < 0.1f) direction = {0, 0, 1};
            direction = glm::normalize(direction);
            const glm::vec3 origin = aim - direction * random.FloatInclusive(0.0f, 5.0f);
            const glm::vec3 delta = direction * 10.0f;

            RaycastHit hit;
            const bool found = world.Raycast(origin, direction, 10.0f, -1, hit);
            const bool startsInside = localInside(origin, kBand);
            const bool surelyEnters =
                !startsInside && FirstInside(localInside, origin, delta, -kBand, kSteps) >= 0.0f;
            const bool surelyMisses =
                localInside(origin, -kBand) ||
                (!startsInside && FirstInside(localInside, origin, delta, kBand, kSteps) < 0.0f);
            if (surelyMisses) {
                EXPECT_FALSE(found);
                ++misses;
                continue;
            }
            if (!surelyEnters) continue;  // grazing within the band: either answer will do
            ASSERT_TRUE(found);
            ++hits;
            const float entry = FirstInside(localInside, origin, delta, 0.0f, kSteps) * 10.0f;
            EXPECT_NEAR(hit.distance, entry, 1e-3f);
            EXPECT_NEAR(glm::distance(hit.point, origin + direction * hit.distance), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-4f);
            EXPECT_LT(glm::dot(hit.normal, direction), 0.0f);
            EXPECT_FALSE(localInside(hit.point + hit.normal * 0.02f, kBand)) << "the normal points out";
            EXPECT_TRUE(localInside(hit.point - hit.normal * 0.02f, kBand)) << "the normal points out";
        }
        EXPECT_GT(hits, 100);
        EXPECT_GT(misses, 30);
    }
}

}  // namespace
