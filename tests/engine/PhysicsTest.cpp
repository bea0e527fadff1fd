/*
 * Runs engine scenes in fixed steps of 0.02 s and compares what the physics reports with values
 * worked out by hand: trigger enter and exit, ray hits, and the motion of dynamic and kinematic
 * bodies. A test builds objects through the fixture's helpers or in a scene of its own, moves or
 * switches them between frames, and lets a frame carry the change into the physics. Trigger tests
 * attach logging components that append lines to a shared string list, so one comparison covers
 * the step, the receiver, the partner and the order of callbacks. Ray tests query the world
 * directly, often with no frame in between, because a query has to see transforms as they stand at
 * that moment. The expected step numbers hold only while one call of Frame(0.02f) advances the
 * clock by exactly one fixed step.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Component;
using engine::MeshCollider;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::RigidBody;
using engine::Scene;
using engine::SceneObject;
using engine::SphereCollider;

// Notes every trigger callback as "step receiver enter|exit other".
class TriggerLog : public Component {
  public:
    TriggerLog(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    // Optional hook that lets a test act from inside an enter callback; left empty, it is skipped.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        // The line is written before the hook runs, so an enter stays on record even when the hook
        // disables the partner.
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

  private:
    void Note(const char* what, Collider& other) {
        // The step comes from the scene's fixed-step counter, not from a frame count in the test,
        // so a callback that arrives one step early or late changes the text and fails the
        // comparison.
        m_log.push_back(std::to_string(GetScene().GetClock().FixedStepCount()) + " " + m_name + " " + what +
                        " " + other.Object().Name());
    }
    std::vector<std::string>& m_log;
    std::string m_name;
};

// Google Test builds a new fixture for each TEST_F, so log, scene and step counter start afresh in
// each test. Cases looped inside one test share them unless they build a scene of their own.
struct PhysicsTest : ::testing::Test {
    // Declared before the scene on purpose: members are destroyed in reverse order, so the list
    // outlives the components that hold a reference to it.
    std::vector<std::string> log;
    Scene scene;
    // Bound in the member initialiser, which works because scene is declared above it and is
    // already constructed.
    PhysicsWorld& world = PhysicsWorld::Of(scene);

    SceneObject& Make(const std::string& name, const glm::vec3& position, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        // The object is parented first and placed afterwards through SetPosition, not
        // SetLocalPosition, so the position given is not an offset from the parent.
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(SceneObject& object, const glm::vec3& size, bool trigger = false) {
        // The box is added with its defaults and then sized and flagged, all before the next
        // frame, so a step never sees the half-configured collider.
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    RigidBody& Body(SceneObject& object, bool kinematic) {
        auto& body = object.AddComponent<RigidBody>();
        body.SetKinematic(kinematic);
        return body;
    }
    void Frames(int count) {
        // One iteration is one fixed step, so Frames(3) moves the step numbers in the log on by
        // three.
        for (int i = 0; i < count; ++i) scene.Frame(0.02f);
    }
};

TEST_F(PhysicsTest, KinematicBodyReportsEachTriggerOnTheExactStep) {
    // The body's collider sits on a child: both objects hear the callbacks, the child first.
    SceneObject& mover = Make("mover", {0, 0, 0});
    // The body sits on the parent and the only solid collider on the child added below. The
    // partner is therefore logged as "shape", the collider's object, while both "shape" and
    // "mover" receive callbacks.
    Body(mover, true);
    mover.AddComponent<TriggerLog>(log, "mover");
    SceneObject& shape = Make("shape", {0, 0, 0}, &mover);
    Box(shape, {1, 1, 1});
    shape.AddComponent<TriggerLog>(log, "shape");

    SceneObject& a = Make("A", {3, 0, 0});
    Box(a, {1, 1, 1}, true);
    a.AddComponent<TriggerLog>(log, "A");
    SceneObject& b = Make("B", {6, 0, 0});
    b.AddComponent<SphereCollider>().SetTrigger(true);
    b.AddComponent<TriggerLog>(log, "B");
    // The odd 0.05 keeps the edges of this zone off the 0.3 grid. It spans 7.05 to 9.05 for the
    // mover's centre, so step 30 at x = 9.0 is still inside and step 31 at 9.3 is out; centred on
    // 8, step 30 would land on the boundary and hang on rounding.
    SceneObject& c = Make("C", {8.05f, 0, 0});
    auto& capsule = c.AddComponent<CapsuleCollider>();
    capsule.SetTrigger(true);
    // Laid along Z, the capsule shows its round section to a mover travelling along X, so its
    // reach in X is its radius, just like the sphere's.
    capsule.SetDirection(CapsuleCollider::Axis::Z);
    c.AddComponent<TriggerLog>(log, "C");

    // 0.3 per step: the unit box overlaps a zone while |x - centre| < 1.
    for (int step = 1; step <= 35; ++step) {
        mover.GetTransform().SetPosition({0.3f * static_cast<float>(step), 0, 0});
        scene.Frame(0.02f);
    }
    // For A at x = 3, step 6 is at 1.8 and step 7 at 2.1, past the limit of 2; step 13 is at 3.9
    // and step 14 at 4.2, past 4. Step 24 at 7.2 both leaves B, whose limit is 7, and reaches C,
    // whose limit is 7.05, so that one step also fixes the order of exits against enters.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "7 shape enter A",
                       "7 mover enter A",
                       "7 A enter shape",
                       "14 shape exit A",
                       "14 mover exit A",
                       "14 A exit shape",
                       "17 shape enter B",
                       "17 mover enter B",
                       "17 B enter shape",
                       "24 shape exit B",
                       "24 mover exit B",
                       "24 B exit shape",  // exits come first
                       "24 shape enter C",
                       "24 mover enter C",
                       "24 C enter shape",
                       "31 shape exit C",
                       "31 mover exit C",
                       "31 C exit shape",
                   }));
}

TEST_F(PhysicsTest, DynamicBodyReportsOnTheStepItsTransformOverlaps) {
    // A box falling through a thin trigger slab: at each callback the written-back transform
    // already overlaps (enter) or has just left (exit).
    SceneObject& slab = Make("slab", {0, 0, 0});
    Box(slab, {4, 0.2f, 4}, true);
    SceneObject& box = Make("box", {0, 3, 0});
    Box(box, {1, 1, 1});
    Body(box, false);
    auto& probe = box.AddComponent<TriggerLog>(log, "box");
    float before = 0.0f;                           // the height one step earlier
    std::vector<std::pair<float, float>> changes;  // (before, at) for the enter, then the exit
    // Captures by reference, so it reads the height before the step and the box's current height
    // at the moment it is called, which during an enter callback is inside the step.
    const auto note = [&] { changes.emplace_back(before, box.GetTransform().Position().y); };
    probe.onEnter = [&](Collider&) { note(); };
    // Stops as soon as both the enter and the exit are logged; the 60-step cap ends the loop if a
    // callback never comes.
    for (int i = 0; i < 60 && log.size() < 2; ++i) {
        before = box.GetTransform().Position().y;
        scene.Frame(0.02f);
        // The hook covers enters only, so the exit is recorded here, after the frame that logged
        // it. The check on changes.size() keeps it to a single entry.
        if (log.size() == 2 && changes.size() == 1) note();
    }
    // After n steps of Bullet's integrator y = 3 - 9.81 * 0.02² * n(n + 1) / 2.
    ASSERT_EQ(log, (std::vector<std::string>{"35 box enter slab", "43 box exit slab"}));
    // The box overlaps the slab while |y| < 0.6.
    EXPECT_GE(changes[0].first, 0.6f);
    // 0.6 is half the box plus half the slab, 0.5 + 0.1. By the formula above, step 34 gives y =
    // 0.665 and step 35 gives 0.528, so the enter belongs to step 35; step 42 gives -0.543 and
    // step 43 gives -0.712, so the exit belongs to step 43.
    EXPECT_LT(changes[0].second, 0.6f);
    EXPECT_GT(changes[1].first, -0.6f);
    EXPECT_LE(changes[1].second, -0.6f);
}

// How a test switches a collider out of the world and back.
struct SwitchCase {
    const char* name;
    // Called with false to take the collider out and with true to bring it back. It gets all three
    // objects so that one signature serves a switch on either side of the pair.
    std::function<void(SceneObject& zone, Collider& zoneCollider, SceneObject& mover, bool on)> set;
};

TEST_F(PhysicsTest, SwitchedOffCollidersLeaveWithoutExitAndEnterAfresh) {
    const std::vector<SwitchCase> cases = {
        {"zone collider disabled",
         [](SceneObject&, Collider& c, SceneObject&, bool on) { c.SetEnabled(on); }},
        {"zone object deactivated",
         [](SceneObject& z, Collider&, SceneObject&, bool on) { z.SetActive(on); }},
        {"mover object deactivated",
         [](SceneObject&, Collider&, SceneObject& m, bool on) { m.SetActive(on); }},
    };
    for (const SwitchCase& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        SceneObject& zone = Make("zone", {0, 0, 0});
        BoxCollider& zoneCollider = Box(zone, {2, 2, 2}, true);
        zone.AddComponent<TriggerLog>(log, "zone");
        // The mover has no log of its own, so each change of the pair yields exactly one line,
        // from the zone.
        SceneObject& mover = Make("mover", {0, 0, 0});
        Box(mover, {1, 1, 1});
        Body(mover, true);

        Frames(1);
        ASSERT_EQ(log.size(), 1u);
        test.set(zone, zoneCollider, mover, false);
        // Three frames while switched off give a wrongly reported exit time to appear; the final
        // comparison would show it as an extra line.
        Frames(3);
        test.set(zone, zoneCollider, mover, true);
        Frames(1);
        mover.GetTransform().SetPosition({5, 0, 0});
        Frames(1);
        // The cases share one scene, so absolute step numbers differ between them. Six frames have
        // run since the objects were made (1 + 3 + 1 + 1), which makes step(0) the first of them,
        // step(4) the frame after switching back on and step(5) the frame after moving away.
        const auto step = [&](int i) { return std::to_string(scene.GetClock().FixedStepCount() - 5 + i); };
        EXPECT_EQ(log, (std::vector<std::string>{step(0) + " zone enter mover", step(4) + " zone enter mover",
                                                 step(5) + " zone exit mover"}));
        scene.Destroy(zone);
        scene.Destroy(mover);
        // Runs one step after the destruction so that the next case starts without this pair;
        // whatever it might log is dropped by log.clear() at the top of the loop.
        Frames(1);
    }
}

TEST_F(PhysicsTest, ColliderDisabledByAnEnterHandlerReportsNothingMore) {
    // Two triggers reach a pick-up on the same step; the first to hear it switches it off.
    SceneObject& pickup = Make("pickup", {0, 0, 0});
    BoxCollider& pickupCollider = Box(pickup, {1, 1, 1}, true);
    for (const char* name : {"left", "right"}) {
        SceneObject& hand = Make(name, {0, 3, 0});
        // At x = -0.6 and 0.6 the hands are 1.2 apart, more than one box width, so they never
        // overlap each other, while each is within 1 of the pick-up and overlaps it once lowered.
        hand.GetTransform().SetPosition({name[0] == 'l' ? -0.6f : 0.6f, 3, 0});
        Box(hand, {1, 1, 1}, true);
        Body(hand, true);
        hand.AddComponent<TriggerLog>(log, name).onEnter = [&](Collider&) {
            pickupCollider.SetEnabled(false);
        };
    }
    // The first step passes with the hands 3 above the pick-up and no overlap, so the contact can
    // only begin on step 2.
    Frames(1);
    for (SceneObject* hand : {scene.Find("left"), scene.Find("right")}) {
        // Both are lowered to y = 0.2 between the same two frames, which puts the two enters into
        // one step.
        hand->GetTransform().Translate({0, -2.8f, 0});
    }
    // Beyond step 2 the extra frames check that neither an enter for the right hand nor an exit
    // for the left one follows later.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"2 left enter pickup"}));
}

// Which of the receiver's own colliders took part, for a component that answers one of several.
class OwnColliderLog : public Component {
  public:
    // Keeps a reference to the caller's pointer, not a copy of it, and compares addresses at each
    // callback.
    OwnColliderLog(std::vector<std::string>& log, const Collider*& volume) : m_log(log), m_volume(volume) {}
    // The Via form of the callback also passes the receiver's own collider, which the plain
    // OnTriggerEnter does not; that is what lets one component tell its colliders apart.
    void OnTriggerEnterVia(Collider& own, Collider& other) override { Note(own, "enter", other); }
    void OnTriggerExitVia(Collider& own, Collider& other) override { Note(own, "exit", other); }

  private:
    void Note(const Collider& own, const char* what, const Collider& other) {
        m_log.push_back(std::to_string(GetScene().GetClock().FixedStepCount()) + " " +
                        (&own == m_volume ? "volume " : "contact ") + what + " " + other.Object().Name());
    }
    std::vector<std::string>& m_log;
    const Collider*& m_volume;
};

TEST_F(PhysicsTest, ABodyOfTwoCollidersTellsWhichOfItsOwnMetTheTrigger) {
    // A wide trigger volume and a narrower solid collider on one body: one pass, two pairs.
    SceneObject& runner = Make("runner", {0, 0, 0});
    Body(runner, true);
    // The wide box is the volume and its address is stored before the log component is added. The
    // second box, 0.4 wide, is reported as "contact" simply because its address differs.
    const Collider* volume = &Box(runner, {1.0f, 1, 1}, true);
    Box(runner, {0.4f, 1, 1});
    runner.AddComponent<OwnColliderLog>(log, volume);
    SceneObject& zone = Make("zone", {3, 0, 0});
    Box(zone, {0.2f, 1, 1}, true);

    for (int step = 1; step <= 20; ++step) {
        runner.GetTransform().SetPosition({0.25f * static_cast<float>(step), 0, 0});
        scene.Frame(0.02f);
    }
    // The volume overlaps while |x - 3| < 0.5 + 0.1 = 0.6 and the contact box while |x - 3| < 0.2
    // + 0.1 = 0.3. At 0.25 a step the volume is in from step 10 (2.5) to step 14 (3.5) and the
    // contact box from step 11 (2.75) to step 13 (3.25), so each exit is logged one step after
    // those.
    EXPECT_EQ(log, (std::vector<std::string>{"10 volume enter zone", "11 contact enter zone",
                                             "14 contact exit zone", "15 volume exit zone"}));
}

// One change to a pair at rest whose boxes overlap while the shapes do not, or the other way round.
struct RestingPairCase {
    const char* name;
    glm::vec3 zoneAt;  // a sphere trigger of radius 0.5 by the unit box's corner at (0.5, 0.5)
    std::function<void(SceneObject& rig, SceneObject& zone, SphereCollider& sphere)> change;
    const char* expected;
};

// Guards against skipping the exact shape test for a pair that lies still. In the apart position
// the sphere's bounds begin at 0.4 and reach into the box, which ends at 0.5, although the shapes
// do not touch, so a later change must trigger a new test without the bounds ever having parted.
TEST_F(PhysicsTest, APairAtRestIsTestedAgainOnTheStepAfterEitherSideChanges) {
    // The zone's centre is 0.57 from the corner when apart, 0.42 when touching.
    const glm::vec3 apart{0.9f, 0.9f, 0.0f};
    const glm::vec3 touching{0.8f, 0.8f, 0.0f};
    const std::vector<RestingPairCase> cases = {
        {"zone moved in", apart,
         [&](SceneObject&, SceneObject& zone, SphereCollider&) { zone.GetTransform().SetPosition(touching); },
         "zone enter box"},
        {"zone moved out", touching,
         [&](SceneObject&, SceneObject& zone, SphereCollider&) { zone.GetTransform().SetPosition(apart); },
         "zone exit box"},
        {"zone's centre moved in", apart,
         [](SceneObject&, SceneObject&, SphereCollider& sphere) {
             // Moves the sphere from 0.9 to 0.8 on both axes through the collider alone; the
             // zone's transform stays as it was.
             sphere.SetCenter({-0.1f, -0.1f, 0.0f});
         },
         "zone enter box"},
        {"zone grown", apart,
         [](SceneObject&, SceneObject&, SphereCollider& sphere) { sphere.SetRadius(0.6f); },
         "zone enter box"},
        {"body's parent moved in", apart,
         [](SceneObject& rig, SceneObject&, SphereCollider&) {
             // The box's corner goes to 0.6 while the zone stays at 0.9, leaving 0.3 on each axis,
             // the same 0.42 as in the touching position. Neither the body's own object nor its
             // collider is edited, so the change has to be noticed through the parent.
             rig.GetTransform().SetPosition({0.1f, 0.1f, 0.0f});
         },
         "zone enter box"},
        {"body's parent moved out", touching,
         [](SceneObject& rig, SceneObject&, SphereCollider&) {
             rig.GetTransform().SetPosition({-0.1f, -0.1f, 0.0f});
         },
         "zone exit box"},
        {"body's parent scaled up", apart,
         [](SceneObject& rig, SceneObject&, SphereCollider&) {
             // Scaling by 1.2 puts the corner at 0.6, again 0.42 from the zone's centre and within
             // the radius of 0.5.
             rig.GetTransform().SetLocalScale(glm::vec3(1.2f));
         },
         "zone enter box"},
    };
    for (const RestingPairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case makes the step counter start at zero, so the same "6 " prefix fits
        // them all.
        Scene caseScene;
        std::vector<std::string> caseLog;
        SceneObject& rig = caseScene.CreateObject("rig");
        SceneObject& box = caseScene.CreateObject("box", &rig.GetTransform());
        box.AddComponent<RigidBody>().SetKinematic(true);
        box.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        SceneObject& zone = caseScene.CreateObject("zone");
        zone.GetTransform().SetPosition(c.zoneAt);
        auto& sphere = zone.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetTrigger(true);
        zone.AddComponent<TriggerLog>(caseLog, "zone");
        // Five quiet steps let the pair come to rest; the change then has to show on step 6.
        for (int i = 0; i < 5; ++i) caseScene.Frame(0.02f);
        const std::size_t atRest = caseLog.size();
        // A touching start has already logged its one enter by now, an apart start nothing. The
        // exact comparison of vectors works because zoneAt is a copy of the same constant.
        EXPECT_EQ(atRest, c.zoneAt == touching ? 1u : 0u);
        c.change(rig, zone, sphere);
        caseScene.Frame(0.02f);
        // The second frame after the change would add a line if the pair were reported twice, and
        // the size check below would fail.
        caseScene.Frame(0.02f);
        ASSERT_EQ(caseLog.size(), atRest + 1);
        EXPECT_EQ(caseLog.back(), std::string("6 ") + c.expected);
    }
}

// The two boxes overlap fully and both are triggers, yet neither object has a RigidBody above it,
// and a pair needs at least one body.
TEST_F(PhysicsTest, StaticCollidersAloneNeverPair) {
    SceneObject& zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(log, "zone");
    SceneObject& other = Make("other", {0, 0, 0});
    Box(other, {1, 1, 1}, true);
    Frames(3);
    EXPECT_TRUE(log.empty());
}

// A collider belongs to the nearest body above it, whoever its parent becomes.
TEST_F(PhysicsTest, AColliderMovedUnderABodyPairsAsTheBodysAndAloneAgainWhenMovedOut) {
    SceneObject& zone = Make("zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(log, "zone");
    SceneObject& bag = Make("bag", {0, 0, 0});
    Box(bag, {1, 1, 1});
    SceneObject& runner = Make("runner", {5, 0, 0});
    Body(runner, true);
    SceneObject& rack = Make("rack", {5, 0, 0}, &runner);
    // While the bag is a root object it overlaps the zone without a body, so three steps pass in
    // silence. The runner has no collider of its own, so it adds nothing to the log.
    Frames(3);
    ASSERT_TRUE(log.empty()) << "a collider without a body never pairs with a static trigger";

    // The bag keeps its world position at the zone although the rack stands at x = 5; otherwise no
    // enter could follow. The body is two levels up, on the runner, so the search has to go past
    // the rack.
    bag.GetTransform().SetParent(&rack.GetTransform());
    Frames(2);
    bag.GetTransform().SetParent(nullptr);
    Frames(2);
    // Three frames come first, so the reparenting shows on step 4 and the release on step 6. The
    // release counts as an exit though the bag has not moved: without a body the pair no longer
    // exists.
    EXPECT_EQ(log, (std::vector<std::string>{"4 zone enter bag", "6 zone exit bag"}));
}

TEST_F(PhysicsTest, ALayerWithoutTriggersCarriesBodiesAndTakesRaysButNeverPairs) {
    constexpr int kQuiet = 8;
    const std::vector<glm::vec3> corners = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    SceneObject& ground = Make("ground", {0, 0, 0});
    ground.SetLayer(kQuiet);
    // Wound so that the normals point up: for 0, 2, 1 the edges (10, 0, 10) and (10, 0, 0) have a
    // cross product along +y.
    const std::vector<std::uint32_t> triangles = {0, 2, 1, 0, 3, 2};
    ground.AddComponent<MeshCollider>().SetMesh(corners, triangles);
    ground.AddComponent<TriggerLog>(log, "ground");
    SceneObject& zone = Make("zone", {0, 0.5f, 2});
    zone.SetLayer(kQuiet);
    Box(zone, {1, 1, 1}, true);
    SceneObject& post = Make("post", {0, 0.5f, -2});
    Box(post, {1, 1, 1});

    // A body's trigger sweeping along the ground, through the zone and the post.
    SceneObject& sensor = Make("sensor", {0, 0.5f, -4});
    Body(sensor, true);
    // At 1.2 high and centred on y = 0.5 the box reaches from -0.1 to 1.1, so it cuts the ground
    // plane for the whole sweep, and the ground pair ends only because of the layer setting.
    Box(sensor, {0.5f, 1.2f, 0.5f}, true);
    sensor.AddComponent<TriggerLog>(log, "sensor");
    Frames(2);
    ASSERT_EQ(log, (std::vector<std::string>{"1 ground enter sensor", "1 sensor enter ground"}))
        << "every layer pairs at first";

    log.clear();
    // Takes effect at the next step: the existing pair with the ground is closed with exits on
    // step 3, rather than dropped in silence.
    world.SetLayerTriggers(kQuiet, false);
    for (int step = 1; step <= 40; ++step) {
        sensor.GetTransform().SetPosition({0, 0.5f, -4.0f + 0.2f * static_cast<float>(step)});
        scene.Frame(0.02f);
    }
    // The post is met while |z + 2| < 0.5 + 0.25. Two frames have already run, so step 9 is the
    // seventh of the sweep, at z = -2.6, and step 16 the fourteenth, at -1.2. The zone at z = 2 is
    // crossed as well but shares the quiet layer, so it leaves no line.
    EXPECT_EQ(log, (std::vector<std::string>{"3 ground exit sensor", "3 sensor exit ground",
                                             "9 sensor enter post", "16 sensor exit post"}))
        << "the quiet layer leaves at once and never pairs again; other layers still do";

    RaycastHit hit;
    // A mask of -1 still includes the quiet layer: switching off triggers for a layer does not
    // hide it from rays.
    ASSERT_TRUE(world.Raycast({3, 5, 0}, {0, -1, 0}, 10, -1, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "ground");
    SceneObject& cube = Make("cube", {3, 2, 0});
    Box(cube, {1, 1, 1});
    Body(cube, false);
    // 100 steps are 2 s, enough for a fall of 1.5 from y = 2 until the unit cube rests with its
    // centre at 0.5.
    Frames(100);
    EXPECT_NEAR(cube.GetTransform().Position().y, 0.5f, 0.05f) << "it still carries what stands on it";

    // Moved onto the quiet layer, an object leaves its pairs at the next step, and still takes rays;
    // moved back, it pairs again.
    log.clear();
    sensor.GetTransform().SetPosition({0, 0.5f, -2});
    Frames(1);
    const auto step = [&] { return std::to_string(scene.GetClock().FixedStepCount()); };
    const std::string entered = step();
    post.SetLayer(kQuiet);
    Frames(1);
    const std::string left = step();
    // The last argument turns triggers off, so the sensor standing in the same place as the post
    // cannot be the hit.
    ASSERT_TRUE(world.Raycast({0, 0.5f, -5}, {0, 0, 1}, 10, -1, hit, false));
    EXPECT_EQ(hit.collider->Object().Name(), "post");
    post.SetLayer(0);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{entered + " sensor enter post", left + " sensor exit post",
                                             step() + " sensor enter post"}));
}

// The expected result of one query. The distance is measured from the origin to the near face, and
// is unused when expected is null.
struct RayCase {
    const char* name;
    glm::vec3 origin;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    const char* expected;  // null: a miss
    float distance;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    const auto place = [&](const char* name, float z, int layer, bool trigger) {
        SceneObject& object = Make(name, {0, 0, z});
        object.SetLayer(layer);
        Box(object, {1, 1, 1}, trigger);
    };
    // Nearest of all to the origin, so any query that failed to leave this layer out would return
    // it. The mask -1 skips it; naming its bit, as 1 << 2 does, brings it back.
    place("ignored", 2, PhysicsWorld::kIgnoreRaycastLayer, false);
    place("trigger", 4, 0, true);
    place("near", 6, 0, false);
    place("far", 10, 8, false);

    // The boxes are 1 deep, so a hit comes 0.5 before the centre: 4 gives 3.5, 6 gives 5.5, 10
    // gives 9.5. "Too short" ends at 5, before the 5.5 of "near" with triggers off. From z = 6 the
    // ray begins inside "near", which is not reported, and meets "far" after 9.5 - 6 = 3.5.
    const std::vector<RayCase> cases = {
        {"default layers hit triggers", {0, 0, 0}, 100, -1, true, "trigger", 3.5f},
        {"default layers without triggers", {0, 0, 0}, 100, -1, false, "near", 5.5f},
        {"one layer", {0, 0, 0}, 100, 1 << 8, true, "far", 9.5f},
        {"the ignore-raycast layer by name", {0, 0, 0}, 100, 1 << 2, true, "ignored", 1.5f},
        {"an empty layer", {0, 0, 0}, 100, 1 << 5, true, nullptr, 0},
        {"too short", {0, 0, 0}, 5, -1, false, nullptr, 0},
        {"from inside a collider", {0, 0, 6}, 100, -1, false, "far", 3.5f},
    };
    for (const RayCase& test : cases) {
        SCOPED_TRACE(test.name);
        RaycastHit hit;
        // The direction has length 2 on purpose: maxDistance and hit.distance are in world units,
        // not in multiples of the direction.
        const bool found =
            world.Raycast(test.origin, {0, 0, 2}, test.maxDistance, test.layerMask, hit, test.hitTriggers);
        ASSERT_EQ(found, test.expected != nullptr);
        if (!found) {
            // A miss leaves the hit without a collider, which later tests use as their sign of a
            // miss.
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        EXPECT_EQ(hit.collider->Object().Name(), test.expected);
        EXPECT_NEAR(hit.distance, test.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, test.origin.z + test.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

// Where a ray from outside enters a box of half extents `half` about the origin, or a negative
// number when it passes by.
float BoxEntry(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& half) {
    // Starting at 0 rejects a box behind the origin: its leave value is negative, so enter <=
    // leave fails. An origin inside the box gives 0.
    float enter = 0.0f;
    float leave = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero. It either runs outside
        // them for its whole length, which is a miss, or between them, where the axis sets no
        // limit.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) return -1.0f;
            continue;
        }
        const float a = (-half[axis] - origin[axis]) / direction[axis];
        const float b = (half[axis] - origin[axis]) / direction[axis];
        // min and max sort the two crossings, since a negative direction component meets the far
        // face first.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? enter : -1.0f;
}

TEST_F(PhysicsTest, RaycastThroughACrowdIsTheNearestOfEachColliderAlone) {
    // Boxes, spheres and capsules of all sizes, turned every way and overlapping, each on a layer of
    // its own: a ray through all of them hits what the nearest of the rays through each one alone
    // hits, however the broadphase orders them.
    engine::Random random(19);
    std::vector<int> layers;
    struct PlacedBox {
        int layer;
        const SceneObject* object;
        glm::vec3 half;
    };
    std::vector<PlacedBox> boxes;
    for (int layer = 0; layer < PhysicsWorld::kLayerCount && layers.size() < 24; ++layer) {
        // A query with mask -1 leaves this layer out while one with its own bit does not, so a
        // collider here would make the two sides of the comparison disagree.
        if (layer == PhysicsWorld::kIgnoreRaycastLayer) continue;
        layers.push_back(layer);
        SceneObject& object =
            Make("collider " + std::to_string(layer),
                 {random.FloatInclusive(-3, 3), random.FloatInclusive(-1, 1), random.FloatInclusive(0, 12)});
        object.SetLayer(layer);
        object.GetTransform().SetEulerAngles(
            {random.FloatInclusive(0, 360), random.FloatInclusive(0, 360), random.FloatInclusive(0, 360)});
        const float size = random.FloatInclusive(0.2f, 2.0f);
        switch (layer % 3) {
            case 0: {
                const glm::vec3 extents{size, random.FloatInclusive(0.2f, 2.0f), 0.3f};
                Box(object, extents, layer % 2 == 0);
                // Stores half extents because BoxEntry works from the centre. Only boxes are kept;
                // spheres and capsules are compared with their own single-layer rays alone.
                boxes.push_back({layer, &object, extents / 2.0f});
                break;
            }
            case 1:
                object.AddComponent<SphereCollider>().SetRadius(size / 2);
                break;
            default:
                object.AddComponent<CapsuleCollider>().SetRadius(size / 4);
                break;
        }
    }
    int hits = 0;
    for (int ray = 0; ray < 200; ++ray) {
        SCOPED_TRACE(ray);
        const glm::vec3 origin{random.FloatInclusive(-4, 4), random.FloatInclusive(-2, 2), -2.0f};
        const glm::vec3 direction{random.FloatInclusive(-0.5f, 0.5f),
                                  ray % 4 == 0 ? 0.0f : random.FloatInclusive(-0.2f, 0.2f), 1.0f};
        RaycastHit nearest;
        for (const int layer : layers) {
            RaycastHit alone;
            // The strict comparison keeps the earlier layer on equal distances. Objects were
            // created in layer order, so this agrees with the rule that equal hits go to the
            // collider that joined first.
            if (world.Raycast(origin, direction, 20, 1 << layer, alone) &&
                (!nearest.collider || alone.distance < nearest.distance))
                nearest = alone;
        }
        // Each box alone against its own geometry: hit where a slightly smaller box would be, missed
        // where a slightly larger one would be.
        for (const PlacedBox& box : boxes) {
            const engine::Transform& t = box.object->GetTransform();
            // Turns the ray into the box's own frame, where its faces line up with the axes as
            // BoxEntry needs. Objects here are never scaled, so undoing position and rotation is
            // enough and distances are unchanged.
            const glm::quat back = glm::inverse(t.Rotation());
            const glm::vec3 from = back * (origin - t.Position());
            const glm::vec3 along = back * glm::normalize(direction);
            // A ray starting inside a collider does not hit it, but BoxEntry would return 0, so
            // such a box is left out, with a margin of 0.01 for origins near a face.
            if (glm::all(glm::lessThan(glm::abs(from), box.half + 0.01f))) continue;  // starts inside
            const float inner = BoxEntry(from, along, box.half - 0.01f);
            const float outer = BoxEntry(from, along, box.half + 0.01f);
            RaycastHit alone;
            const bool found = world.Raycast(origin, direction, 20, 1 << box.layer, alone);
            // A hit is demanded only where even the smaller box is met and its entry lies well
            // short of the ray's length of 20. A ray that grazes the edge, between the smaller and
            // the larger box, is left undecided.
            if (inner >= 0.0f && inner < 19.0f) {
                EXPECT_TRUE(found) << box.object->Name();
                if (found) {
                    // Bullet's cast stops a little short of the surface.
                    EXPECT_NEAR(alone.distance, BoxEntry(from, along, box.half), 0.02f);
                }
            }
            // The opposite bound: missing even the larger box, or entering it beyond 21, must give
            // no hit.
            if (outer < 0.0f || outer > 21.0f) {
                EXPECT_FALSE(found) << box.object->Name();
            }
        }
        RaycastHit hit;
        ASSERT_EQ(world.Raycast(origin, direction, 20, -1, hit), nearest.collider != nullptr);
        if (!hit.collider) continue;
        ++hits;
        EXPECT_NEAR(hit.distance, nearest.distance, 1e-4f);
        // Distances within the tolerance but not identical may come from two colliders almost
        // level with each other, where either may win; the name is compared only when the
        // distances match exactly.
        if (hit.distance != nearest.distance) continue;
        EXPECT_EQ(hit.collider->Object().Name(), nearest.collider->Object().Name());
    }
    // Keeps the test from passing emptily: with too few hits the comparisons above would hardly
    // have run.
    EXPECT_GT(hits, 50);
}

TEST_F(PhysicsTest, EqualHitsGoToTheColliderThatJoinedFirst) {
    // Boxes of one size in one place: every ray meets them all at the same distance, however the
    // broadphase's tree came to be shaped.
    struct Case {
        const char* name;
        int framesBetweenJoins;
        glm::vec3 origin;
        glm::vec3 direction;
    };
    const Case cases[] = {
        {"together, straight down", 0, {0.2f, 5, 0.1f}, {0, -1, 0}},
        {"together, aslant", 0, {-3, 4, 2}, {1, -1.2f, -0.6f}},
        {"one a frame, straight down", 1, {0.2f, 5, 0.1f}, {0, -1, 0}},
        {"one a frame, aslant", 1, {-3, 4, 2}, {1, -1.2f, -0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene caseScene;
        PhysicsWorld& caseWorld = PhysicsWorld::Of(caseScene);
        for (int i = 0; i < 40; ++i) {
            SceneObject& object = caseScene.CreateObject("box " + std::to_string(i));
            object.AddComponent<BoxCollider>().SetSize({1, 1, 1});
            // With 0 all the boxes join before any step; with 1 each has been through a step
            // before the next one arrives, which gives the broadphase a different history.
            for (int frame = 0; frame < c.framesBetweenJoins; ++frame) caseScene.Frame(0.02f);
        }
        RaycastHit hit;
        ASSERT_TRUE(caseWorld.Raycast(c.origin, c.direction, 10, -1, hit));
        // Forty equal candidates leave the order of joining as the sole way to choose, so the
        // first one must win in every case.
        EXPECT_EQ(hit.collider->Object().Name(), "box 0");
    }
}

TEST_F(PhysicsTest, RaycastSeesMeshesScaleAndMovesWithoutAStep) {
    // A unit quad at y = 0, stretched four times along x by its object.
    SceneObject& road = Make("road", {0, 0, 0});
    road.GetTransform().SetLocalScale({4, 1, 1});
    const std::vector<glm::vec3> corners = {
        {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    const std::vector<std::uint32_t> triangles = {0, 2, 1, 0, 3, 2};
    road.AddComponent<MeshCollider>().SetMesh(corners, triangles);

    RaycastHit hit;
    // The stretched quad runs from x = -2 to 2, so 1.8 hits it, which it would not at its own half
    // width of 0.5, and 2.2 below misses. No frame runs in this test, so the queries must pick up
    // the mesh, the scale and the later move themselves.
    ASSERT_TRUE(world.Raycast({1.8f, 5, 0}, {0, -1, 0}, 10, -1, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "road");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    road.GetTransform().SetPosition({0, 1, 0});
    ASSERT_TRUE(world.Raycast({1.8f, 5, 0}, {0, -1, 0}, 10, -1, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f) << "a moved static collider is found where it is now";
    EXPECT_FALSE(world.Raycast({2.2f, 5, 0}, {0, -1, 0}, 10, -1, hit));

    // Set up before the faulty mesh is assigned so that the message about it is caught.
    engine::LogCapture capture;
    road.AddComponent<MeshCollider>().SetMesh(corners, std::vector<std::uint32_t>{0, 1, 9});
    // back() picks the collider just added; the road's first, valid mesh is still attached to the
    // same object.
    EXPECT_EQ(road.GetComponents<MeshCollider>().back()->TriangleCount(), 0u) << "bad indices leave it empty";
    EXPECT_TRUE(capture.Contains("index 9 is beyond its 4 vertices"));
}

// A change to where a collider is, made between steps, and where a ray straight down then meets it.
struct PlacementChangeCase {
    const char* name;
    std::function<void(SceneObject& rig, SceneObject& holder, SceneObject& slab, BoxCollider& box)> change;
    float rayX;
    float hitHeight;  // where the ray meets the slab's top
    bool leftOrigin;  // nothing is hit at x = 0 any more
};

TEST_F(PhysicsTest, RaycastSeesEveryWayAColliderIsMovedBetweenSteps) {
    // A 1 × 0.2 × 1 slab on a holder on a rig, its top at y = 0.1. A raycast and a step before the
    // change bring the physics in line, so only what the change does has to be found again.
    const std::vector<PlacementChangeCase> cases = {
        {"its own object moved",
         [](SceneObject&, SceneObject&, SceneObject& slab, BoxCollider&) {
             slab.GetTransform().SetPosition({3, 1, 0});
         },
         3, 1.1f, true},
        {"its parent moved",
         [](SceneObject&, SceneObject& holder, SceneObject&, BoxCollider&) {
             holder.GetTransform().SetLocalPosition({3, 0, 0});
         },
         3, 0.1f, true},
        {"its grandparent turned on end",
         [](SceneObject& rig, SceneObject&, SceneObject&, BoxCollider&) {
             // Turned by 90 degrees about z, the slab's width of 1 becomes its height, so its top
             // is at 0.5. It still covers x = 0 with a half thickness of 0.1, which is why the
             // origin keeps its hit.
             rig.GetTransform().SetEulerAngles({0, 0, 90});
         },
         0, 0.5f, false},
        {"its grandparent scaled",
         [](SceneObject& rig, SceneObject&, SceneObject&, BoxCollider&) {
             // The half width grows to 0.5 * 8 = 4, which covers x = 3, and the top rises to 0.1 *
             // 3 = 0.3.
             rig.GetTransform().SetLocalScale({8, 3, 1});
         },
         3, 0.3f, false},
        {"moved to another parent",
         [&](SceneObject&, SceneObject&, SceneObject& slab, BoxCollider&) {
             // The false keeps the local position, zero here, so the slab jumps to its new parent
             // at (3, 2, 0) and its top to 2.1.
             slab.GetTransform().SetParent(&Make("elsewhere", {3, 2, 0}).GetTransform(), false);
         },
         3, 2.1f, true},
        {"its centre shifted",
         [](SceneObject&, SceneObject&, SceneObject&, BoxCollider& box) {
             // The new top is the centre's height plus half the thickness, 0.5 + 0.1 = 0.6, with
             // no transform changed.
             box.SetCenter({3, 0.5f, 0});
         },
         3, 0.6f, true},
        {"grown",
         [](SceneObject&, SceneObject&, SceneObject&, BoxCollider& box) {
             box.SetSize({7, 0.2f, 1});
         },
         3, 0.1f, false},
        {"moved while switched off, then on",
         [](SceneObject&, SceneObject&, SceneObject& slab, BoxCollider& box) {
             box.SetEnabled(false);
             // The move happens while the collider is out of the world, so switching it on has to
             // read the transform again rather than reuse the old placement.
             slab.GetTransform().SetPosition({3, 0, 0});
             box.SetEnabled(true);
         },
         3, 0.1f, true},
    };
    for (const PlacementChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene caseScene;
        PhysicsWorld& caseWorld = PhysicsWorld::Of(caseScene);
        SceneObject& rig = caseScene.CreateObject("rig");
        SceneObject& holder = caseScene.CreateObject("holder", &rig.GetTransform());
        SceneObject& slab = caseScene.CreateObject("slab", &holder.GetTransform());
        auto& box = slab.AddComponent<BoxCollider>();
        box.SetSize({1, 0.2f, 1});
        RaycastHit hit;
        ASSERT_TRUE(caseWorld.Raycast({0, 5, 0}, {0, -1, 0}, 10, -1, hit));
        caseScene.Frame(0.02f);
        c.change(rig, holder, slab, box);
        ASSERT_TRUE(caseWorld.Raycast({c.rayX, 5, 0}, {0, -1, 0}, 10, -1, hit));
        EXPECT_EQ(hit.collider, &box);
        EXPECT_NEAR(hit.point.y, c.hitHeight, 1e-3f);
        // Checks the old place too: a collider that was added at its new position without leaving
        // the former one would pass the checks above but fail here.
        EXPECT_EQ(caseWorld.Raycast({0, 5, 0}, {0, -1, 0}, 10, -1, hit), !c.leftOrigin);
    }
}

TEST_F(PhysicsTest, PushedCubeFallsAndSettlesOnBoxOrMeshGround) {
    const std::vector<std::pair<const char*, std::function<void(SceneObject&)>>> grounds = {
        {"box",
         [&](SceneObject& g) {
             // The centre is lowered by half the thickness so that the top face is at y = 0, level
             // with the mesh ground, and both grounds share the same expectations.
             Box(g, {40, 1, 40}).SetCenter({0, -0.5f, 0});
         }},
        {"mesh",
         [](SceneObject& g) {
             const std::vector<glm::vec3> corners = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
             g.AddComponent<MeshCollider>().SetMesh(corners, std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
         }},
    };
    // Far from the origin, world coordinates carry rounding the body must not take for a change of
    // shape: a body rebuilt every step never comes to rest.
    const std::vector<std::pair<const char*, glm::vec3>> places = {{"at the origin", glm::vec3(0.0f)},
                                                                   {"far out", {2500.0f, 0.0f, -2500.0f}}};
    for (const auto& [where, origin] : places) {
        for (const auto& [name, build] : grounds) {
            SCOPED_TRACE(std::string(name) + " " + where);
            SceneObject& ground = Make("ground", origin);
            build(ground);
            // Standing on its feet, as road objects are built.
            SceneObject& cube = Make("cube", origin + glm::vec3(0, 2.5f, 0));
            // Raised by half its height, the collider has its bottom at the object's position, so
            // the object's origin is not the middle of the cube.
            Box(cube, {1, 1, 1}).SetCenter({0, 0.5f, 0});
            RigidBody& body = Body(cube, false);
            body.AddImpulse({2, 1, 0});
            body.AddTorqueImpulse({0, 0, 0.3f});
            Frames(1);
            EXPECT_GT(cube.GetTransform().Position().x, origin.x);
            EXPECT_GT(cube.GetTransform().Position().y, 2.5f)
                << "the upward impulse acts before gravity wins";
            EXPECT_GT(std::abs(body.AngularVelocity().z), 0.1f);

            int steps = 1;
            // The limit of 1000 steps, or 20 s, turns a body that never falls asleep into a failed
            // expectation rather than an endless loop.
            while (!body.IsSleeping() && steps < 1000) {
                Frames(1);
                ++steps;
            }
            EXPECT_TRUE(body.IsSleeping());
            // The cube may have rolled onto another face, which leaves its feet at the side or on
            // top. The middle of the cube is 0.5 above the ground on whichever face it lies, so
            // that point is measured instead.
            const glm::vec3 centre = cube.GetTransform().TransformPoint({0, 0.5f, 0});
            EXPECT_NEAR(centre.y, 0.5f, 0.02f) << "resting on a face";
            EXPECT_GT(centre.x, origin.x + 1.0f);
            EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
            scene.Destroy(ground);
            scene.Destroy(cube);
            // Lets the destroyed ground and cube leave the physics before the next pair is built
            // in the same place.
            Frames(1);
        }
    }
}

// Keeps a body moving forward at a walking pace; gravity keeps the vertical speed.
class Walker : public Component {
  public:
    // Runs on each fixed step and overwrites x and z, so a stair that slows the body holds it back
    // for one step only. It needs a RigidBody on the same object, since the pointer is used
    // without a check.
    void FixedUpdate() override {
        RigidBody& body = *GetComponent<RigidBody>();
        body.SetVelocity({0, body.Velocity().y, 3});
    }
};

TEST_F(PhysicsTest, CapsuleClimbsStepsThatAThinOneCannot) {
    SceneObject& ground = Make("ground", {0, -0.5f, 0});
    Box(ground, {10, 1, 40});
    // Four rises of 0.25 from z = 2.5, each a metre deep; the last one is a long landing.
    for (int i = 1; i <= 4; ++i) {
        const float top = 0.25f * static_cast<float>(i);
        const float depth = i == 4 ? 10.0f : 1.0f;
        // Each stair is a solid block from the ground up to its top. The first starts at z = 2.5
        // and the last at 5.5, running to 15.5; 200 steps at speed 3 cover at most 12, so the
        // walker cannot run off the end.
        SceneObject& stair = Make("stair", {0, top / 2, 1.5f + static_cast<float>(i) + depth / 2});
        Box(stair, {10, top, depth});
    }
    // The rise of 0.25 lies between the two radii. With 0.45 the edge meets the rounded bottom and
    // pushes partly upwards; with 0.1 it meets the straight side above the rounding and pushes
    // only backwards.
    for (const float radius : {0.45f, 0.1f}) {
        SCOPED_TRACE(radius);
        // The object stands at its feet, the capsule above them.
        SceneObject& walker = Make("walker", {0, 0, 0});
        auto& capsule = walker.AddComponent<CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        RigidBody& body = Body(walker, false);
        // Keeps the capsule upright; free to turn, it would topple at the first edge and the
        // result would no longer depend on its radius.
        body.SetFreezeRotation(true);
        walker.AddComponent<Walker>();
        Frames(200);
        const glm::vec3 at = walker.GetTransform().Position();
        if (radius >= 0.4f) {
            EXPECT_GT(at.z, 6.5f) << "past the last step";
            EXPECT_NEAR(at.y, 1.0f, 0.05f) << "standing on the top";
        } else {
            // The thin capsule is halted with its centre about one radius before the edge at 2.5,
            // well under this limit.
            EXPECT_LT(at.z, 3.0f) << "stuck at the first edge";
        }
        scene.Destroy(walker);
        Frames(1);
    }
}

TEST_F(PhysicsTest, SwitchingKinematicLetsTheBodyFallAndStopsIt) {
    SceneObject& crate = Make("crate", {0, 5, 0});
    Box(crate, {1, 1, 1});
    RigidBody& body = Body(crate, true);
    Frames(10);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 5.0f) << "kinematic bodies ignore gravity";

    // Switched and pushed in one go, as a handler would: the push acts on the dynamic body.
    body.SetKinematic(false);
    body.AddImpulse({0, 3, 0});
    Frames(1);
    EXPECT_GT(crate.GetTransform().Position().y, 5.0f);
    // There is no ground in this test. Over the 61 steps since the switch gravity takes about 7.4
    // off the height, 0.003924 * 61 * 62 / 2, more than the push wins back.
    Frames(60);
    const float fallen = crate.GetTransform().Position().y;
    EXPECT_LT(fallen, 4.0f);

    crate.GetTransform().SetPosition({2, 10, 0});
    Frames(1);
    EXPECT_NEAR(crate.GetTransform().Position().x, 2.0f, 1e-4f) << "moving the transform teleports the body";
    // By now the fall has added about 12 to the downward speed, which is roughly 0.24 in a step,
    // so a body placed at 10 is still above 9 even if it keeps its speed.
    EXPECT_GT(crate.GetTransform().Position().y, 9.0f);

    body.SetKinematic(true);
    Frames(10);
    // The body was falling when it was made kinematic, so the zero shows that the old speed is not
    // kept.
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    // Read after ten kinematic steps and compared after ten more, so even a slow drift would show.
    const float held = crate.GetTransform().Position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, held);
}

}  // namespace
