/*
 * Checks the transform hierarchy: rotation conventions, reparenting, change notices, child order
 * and lookup. The smaller tests use placements that can be worked out by hand. The two large ones
 * make thousands of random changes and compare the result with a simple model, world matrices
 * multiplied up from the local values in one and plain vectors of children in the other. Versions
 * and watchers are what tell other code that a world placement changed, so the tests insist that
 * no move goes unreported.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Scene;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // Each component is compared by itself, so a vector may be off by almost eps on all three axes
    // and still pass.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

TEST(Transform, EulerAnglesRotateZThenXThenY) {
    Scene scene;
    auto& t = scene.CreateObject("o").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0})) << "yaw 90 turns +z to +x (left-handed)";
    t.SetEulerAngles({90, 0, 0});
    EXPECT_TRUE(Near(t.Forward(), {0, -1, 0})) << "pitch 90 turns +z down";
    // z first (+x to +y), then x (tilts +y towards +z by 30), then y (+z to +x).
    t.SetEulerAngles({30, 90, 90});
    // Traced for +x: z by 90 gives (0, 1, 0), x by 30 tilts that to (0, 0.866, 0.5), and y by 90
    // turns the z part onto x, giving (0.5, 0.866, 0).
    EXPECT_TRUE(Near(t.Right(), {0.5f, 0.8660254f, 0}));
    // The tolerance is wider because these are degrees recovered from a quaternion, which
    // magnifies rounding.
    EXPECT_TRUE(Near(t.EulerAngles(), {30, 90, 90}, 1e-2f));
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
    Scene scene;
    auto& parent = scene.CreateObject("parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& a = scene.CreateObject("a").GetTransform();
    a.SetPosition({10, 0, 4});
    a.SetParent(&parent, true);
    EXPECT_TRUE(Near(a.Position(), {10, 0, 4}));
    // The point is 4 along world z from the parent. The parent's yaw of 90 makes that its local
    // -x, and its scale of 2 halves the distance, hence (-2, 0, 0).
    EXPECT_TRUE(Near(a.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(Near(a.LossyScale(), {1, 1, 1}));

    auto& b = scene.CreateObject("b").GetTransform();
    b.SetLocalPosition({0, 0, 1});
    b.SetParent(&parent, false);
    EXPECT_TRUE(Near(b.LocalPosition(), {0, 0, 1}));
    // Local placement is kept this time, so the world position changes: 1 along local z becomes 2
    // after scaling, turned onto +x and added to 10.
    EXPECT_TRUE(Near(b.Position(), {12, 0, 0}));

    b.SetParent(nullptr, true);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_TRUE(Near(b.Position(), {12, 0, 0}));
}

// Counts the moves it hears of.
struct MoveCount final : engine::TransformWatcher {
    int moves = 0;
    void TransformMoved() override { ++moves; }
};

TEST(Transform, APlacementThatChangesAnythingMovesTheSubtreeAndOneThatChangesNothingDoesNot) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool moves;
    };
    const glm::vec3 position{1, 2, 3};
    const glm::quat rotation = engine::EulerToQuat({0, 30, 0});
    const glm::vec3 scale{1, 2, 1};
    // A doubled quaternion is the same rotation once normalized, so it must not count as a change.
    // The real changes are small on purpose, such as 0.001 in position or a factor of 1.001 in
    // scale, so a loose comparison would miss them.
    const std::vector<Case> cases = {
        {"the same again", position, rotation, scale, false},
        {"the same turn, not normalized", position, rotation * 2.0f, scale, false},
        {"moved", position + glm::vec3(0, 0, 1e-3f), rotation, scale, true},
        {"turned", position, engine::EulerToQuat({0, 31, 0}), scale, true},
        {"scaled", position, rotation, scale * 1.001f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto& part = scene.CreateObject("part").GetTransform();
        auto& child = scene.CreateObject("child", &part).GetTransform();
        MoveCount heard;
        // The watcher sits on the child while the parent part is placed, so the news has to travel
        // down.
        child.AddWatcher(heard);
        part.SetLocalPlacement(position, rotation, scale);
        const std::uint64_t version = child.Version();
        // Placing the part the first time may have been heard as a move; only the second placement
        // is to be counted.
        heard.moves = 0;
        part.SetLocalPlacement(c.position, c.rotation, c.scale);
        EXPECT_EQ(child.Version() != version, c.moves);
        // One placement sets three values but must be reported once.
        EXPECT_EQ(heard.moves, c.moves ? 1 : 0);
        // heard is destroyed before the scene, so the child must not keep a reference to it.
        child.RemoveWatcher(heard);
    }
}

// The world placement from the local ones up the chain, without any cached matrix.
glm::mat4 WorldFromLocals(const engine::Transform& t) {
    glm::mat4 world(1.0f);
    // Each ancestor is multiplied on from the left, so it applies after everything below it.
    // Within one transform, scale comes first, then rotation, then translation.
    for (const engine::Transform* p = &t; p != nullptr; p = p->Parent()) {
        world = glm::translate(glm::mat4(1.0f), p->LocalPosition()) * glm::mat4_cast(p->LocalRotation()) *
                glm::scale(glm::mat4(1.0f), p->LocalScale()) * world;
    }
    return world;
}

// Beyond float rounding, which grows with the size of the numbers up a deep chain.
bool Differs(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            // The margin grows with the value: 0.0001 around 0, but about 0.01 around 100.
            if (std::abs(a[c][r] - b[c][r]) > 1e-4f * (1.0f + std::abs(b[c][r]))) return true;
        }
    }
    return false;
}

// Moves pile up unread in subtrees (poses, spinners, bodies moved twice a step) and are read in any
// order at any depth: whatever was read last, the next read of a moved transform sees a new
// version, its watcher has heard of it, and the placement is that of the locals up the chain.
TEST(Transform, EveryMoveSinceATransformWasLastReadShowsInItsVersionWatcherAndPlacement) {
    enum class Read { version, position, rotation, matrix };
    struct Case {
        const char* name;
        int moves;       // per read, on average
        bool reparents;  // objects change parents and are made under moved ones
    };
    const std::vector<Case> cases = {
        {"read after every move", 1, false},
        {"many moves to a read", 12, false},
        {"reparented and made under moved parents", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The fixed seed makes a failing step come up again on the next run.
        std::mt19937 random(7);
        // Gives 0 to n - 1, so n must be at least 1.
        auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        auto amount = [&] { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random); };
        // What the test last saw of one transform. The watcher is held by pointer because the
        // transform keeps its address, while the Seen itself moves whenever the vector grows.
        struct Seen {
            engine::Transform* transform;
            std::unique_ptr<MoveCount> heard;
            std::uint64_t version = 0;
            int moves = 0;
            glm::mat4 world{1.0f};
        };
        std::vector<Seen> all;
        auto make = [&](engine::Transform* parent) {
            engine::Transform& t = scene.CreateObject("o", parent).GetTransform();
            Seen seen{&t, std::make_unique<MoveCount>()};
            t.AddWatcher(*seen.heard);
            seen.version = t.Version();
            seen.world = WorldFromLocals(t);
            all.push_back(std::move(seen));
        };
        make(nullptr);
        // Each object goes under a random earlier one, which gives a tree of 24 with branches of
        // varying depth.
        for (int i = 1; i < 24; ++i) make(all[below(i)].transform);
        for (int step = 0; step < 4000; ++step) {
            Seen& target = all[below(static_cast<int>(all.size()))];
            engine::Transform& t = *target.transform;
            // One draw in moves + 1 leads to a read: with 12, twelve steps of thirteen are moves.
            if (below(c.moves + 1) != 0) {
                // The last two cases, reparenting and creating, can be drawn only when reparents
                // is set.
                switch (below(c.reparents ? 5 : 3)) {
                    case 0:
                        t.SetLocalPosition(t.LocalPosition() + glm::vec3(amount(), amount(), amount()));
                        break;
                    case 1:
                        t.SetLocalRotation(t.LocalRotation() *
                                           engine::EulerToQuat({amount() * 40, amount() * 40, 0}));
                        break;
                    case 2:
                        // The scale is equal on all axes and stays between 0.8 and 1.2. Uneven
                        // scales under rotations would shear the matrix, and the rotation check
                        // below could no longer take its direction from it.
                        t.SetLocalPlacement(t.LocalPosition() + glm::vec3(0, amount(), 0), t.LocalRotation(),
                                            glm::vec3(1.0f + 0.2f * amount()));
                        break;
                    case 3: {
                        engine::Transform& parent = *all[below(static_cast<int>(all.size()))].transform;
                        // Putting t below its own descendant would close a loop, and the walk up
                        // the parents would never end. Half of the time the world placement is
                        // kept, otherwise the local one.
                        if (!parent.IsChildOf(t)) t.SetParent(&parent, below(2) == 0);
                        break;
                    }
                    default:
                        // make may reallocate the vector and leave target dangling, so nothing
                        // after this may use it in this step; t refers to the transform itself and
                        // stays valid.
                        if (all.size() < 60) make(&t);
                        break;
                }
                continue;
            }
            const glm::mat4 world = WorldFromLocals(t);
            switch (static_cast<Read>(below(4))) {
                case Read::version: {
                    // The check goes one way only. Moves that cancel out may still raise the
                    // version, but a placement that really differs has to.
                    const bool moved = Differs(world, target.world);
                    if (moved) {
                        EXPECT_NE(t.Version(), target.version) << "step " << step;
                        EXPECT_GT(target.heard->moves, target.moves) << "step " << step;
                    }
                    // The baseline is renewed in this case alone. Reads of position, rotation or
                    // matrix in between leave it as it was, so they can't swallow the news of a
                    // move.
                    target.version = t.Version();
                    target.moves = target.heard->moves;
                    target.world = world;
                    break;
                }
                case Read::position:
                    // Wrapping both points in matrices lets Differs apply its size-dependent
                    // margin to them.
                    EXPECT_FALSE(Differs(glm::translate(glm::mat4(1.0f), t.Position()),
                                         glm::translate(glm::mat4(1.0f), glm::vec3(world[3]))))
                        << "step " << step;
                    break;
                case Read::rotation:
                    // Compares where local +z ends up. The 0 in the fourth component drops the
                    // translation, and normalizing drops the scale.
                    EXPECT_TRUE(Near(t.Rotation() * glm::vec3(0, 0, 1),
                                     glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0))), 1e-3f))
                        << "step " << step;
                    break;
                case Read::matrix:
                    EXPECT_FALSE(Differs(t.LocalToWorldMatrix(), world)) << "step " << step;
                    break;
            }
        }
        // all and its watchers are destroyed before the scene, so they have to be unregistered
        // first.
        for (Seen& seen : all) seen.transform->RemoveWatcher(*seen.heard);
    }
}

TEST(Transform, SiblingOrderAndFind) {
    Scene scene;
    auto& root = scene.CreateObject("root").GetTransform();
    for (const char* name : {"a", "b", "c"}) scene.CreateObject(name, &root);
    // Turns a, b, c into c, a, b.
    root.GetChild(2).SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0).Object().Name(), "c");
    EXPECT_EQ(root.GetChild(1).GetSiblingIndex(), 1);
    // The new object hangs under b, so a path with a slash is needed to reach it from root.
    scene.CreateObject("deep", root.Find("b"));
    ASSERT_NE(root.Find("b/deep"), nullptr);
    EXPECT_EQ(root.Find("b/missing"), nullptr);
}

TEST(Transform, LookAtTurnsForwardToTargetWithUp) {
    Scene scene;
    auto& t = scene.CreateObject("o").GetTransform();
    t.SetPosition({1, 1, 1});
    t.LookAt({1, 1, 5});
    EXPECT_TRUE(Near(t.Forward(), {0, 0, 1}));
    // The target is 3 away along +x; the distance must not affect the direction.
    t.LookAt({4, 1, 1});
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
}

// A pool's parent hands its children out and takes them back by the thousand, in any order,
// and scripts reorder siblings: every way in and out keeps the order a plain list would have,
// as seen by index, by sibling index, by name and by a walk of the hierarchy.
struct Marker : engine::Component {};

TEST(Transform, ChildrenKeepTheirOrderThroughEveryWayInAndOut) {
    Scene scene;
    engine::Transform& pool = scene.CreateObject("pool").GetTransform();
    engine::Transform& level = scene.CreateObject("level").GetTransform();
    std::vector<engine::Transform*> inPool, inLevel;  // what a plain list would hold
    for (int i = 0; i < 300; ++i) {
        // The numbered names are unique, which lets check look a child up by name and expect that
        // very object.
        engine::SceneObject& o = scene.CreateObject("o" + std::to_string(i), &pool);
        o.AddComponent<Marker>();
        inPool.push_back(&o.GetTransform());
    }
    std::mt19937 random(22);
    auto pick = [&](const std::vector<engine::Transform*>& from) {
        return std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random);
    };
    // Makes the same change to the model and to the hierarchy: whatever its old place, a
    // reparented child goes to the end of its new parent's list.
    auto move = [&](std::vector<engine::Transform*>& from, std::vector<engine::Transform*>& to,
                    engine::Transform& parent, std::size_t at) {
        engine::Transform* t = from[at];
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
        t->SetParent(&parent, true);
        to.push_back(t);
    };
    // An ASSERT in here leaves only the lambda, so the steps go on after a failed check.
    auto check = [&](const engine::Transform& parent, const std::vector<engine::Transform*>& model) {
        ASSERT_EQ(parent.ChildCount(), static_cast<int>(model.size()));
        const std::vector<Marker*> walked = parent.Object().GetComponentsInChildren<Marker>(true);
        ASSERT_EQ(walked.size(), model.size());
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(&parent.GetChild(static_cast<int>(i)), model[i]) << "child " << i;
            ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i));
            ASSERT_EQ(&walked[i]->Object(), &model[i]->Object());
        }
        if (!model.empty()) {
            ASSERT_EQ(parent.Find(model.back()->Object().Name()), model.back());
        }
    };
    for (int step = 0; step < 3000; ++step) {
        // 0 to 3 takes an object out of the pool, 4 to 7 returns one, 8 reorders the level and 9
        // destroys a pooled object. With an empty pool, 0 to 3 falls through to the return branch.
        const int what = std::uniform_int_distribution<int>(0, 9)(random);
        if (what < 4 && !inPool.empty()) {
            // Out of the pool: mostly near its end, where pooled objects come back to.
            const std::size_t at = what < 2 ? pick(inPool) : inPool.size() - 1 - pick(inPool) % 8;
            move(inPool, inLevel, level, std::min(at, inPool.size() - 1));
        } else if (what < 8 && !inLevel.empty()) {
            // Back to the pool: mostly from the front, as a level is cleared.
            move(inLevel, inPool, pool, what < 6 ? 0 : pick(inLevel));
        } else if (what == 8 && !inLevel.empty()) {
            const std::size_t from = pick(inLevel), to = pick(inLevel);
            engine::Transform* t = inLevel[from];
            // The target index counts after the removal: moving index 0 to 2 in a, b, c leaves b,
            // c and then appends a. As to is below the old size, it is a valid place to insert.
            inLevel.erase(inLevel.begin() + static_cast<std::ptrdiff_t>(from));
            inLevel.insert(inLevel.begin() + static_cast<std::ptrdiff_t>(to), t);
            t->SetSiblingIndex(static_cast<int>(to));
        } else if (what == 9 && !inPool.empty()) {
            const std::size_t at = pick(inPool);
            // The object is fetched through the model, so it must be destroyed before its entry is
            // erased. The frame then lets the scene complete the removal before the next check
            // counts children.
            scene.Destroy(inPool[at]->Object());
            inPool.erase(inPool.begin() + static_cast<std::ptrdiff_t>(at));
            scene.Frame(1.0f / 60.0f);
        }
        // A check walks every child, so it runs on each fiftieth step; the final pair below covers
        // the steps after the last one.
        if (step % 50 == 0) {
            check(pool, inPool);
            check(level, inLevel);
        }
    }
    check(pool, inPool);
    check(level, inLevel);
}

}  // namespace
