/*
 * Lays out the two ways a level can end, a tower and a ladder, as sibling groups under the finish
 * object. Each builder adds its game component first, then creates the points, triggers and props
 * that component refers to and stores their addresses in it. BuildLevelEnds runs both and hands
 * the groups to the manager on the finish. Positions are local to each group, with +z leading away
 * from the road.
 */
#include "content/templates/LevelEndLayouts.h"

#include "content/templates/LevelEndPieces.h"
#include "content/templates/PrizeBoxTemplates.h"
#include "content/templates/RoadObjectParts.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/RotateSelf.h"
#include "game/levelend/FinishCube.h"
#include "game/levelend/Key.h"
#include "game/levelend/LevelEnd.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/levelend/LevelEndManager.h"

#include <cmath>

namespace content {
namespace {

using engine::PrimitiveKind;
using namespace LevelEndSizes;

// Copied into both the tower and the ladder, so the two finishes use the same ten colours in the
// same order.
const std::vector<glm::vec4> kCubeColors{{0.98f, 0.36f, 0.36f, 1.0f}, {0.99f, 0.55f, 0.26f, 1.0f},
                                         {0.99f, 0.78f, 0.25f, 1.0f}, {0.62f, 0.85f, 0.3f, 1.0f},
                                         {0.3f, 0.8f, 0.5f, 1.0f},    {0.25f, 0.78f, 0.8f, 1.0f},
                                         {0.3f, 0.6f, 0.95f, 1.0f},   {0.48f, 0.45f, 0.95f, 1.0f},
                                         {0.72f, 0.4f, 0.92f, 1.0f},  {0.95f, 0.4f, 0.78f, 1.0f}};

engine::Transform& Point(engine::Transform& parent, const char* name, glm::vec3 position) {
    return AddGroup(parent, name, {position}).GetTransform();
}

// The group stays unscaled and `size` goes to both the collider and the visible slab, so what is
// seen is what can be stood on. `center` is the middle of the slab: the tower's floor at -0.2 with
// a height of 0.4 has its top at 0.
void AddFloor(engine::Transform& parent, const char* name, glm::vec3 center, glm::vec3 size,
              glm::vec4 color) {
    engine::SceneObject& slab = AddGroup(parent, name, {center});
    auto& ground = slab.AddComponent<engine::BoxCollider>();
    ground.SetSize(size);
    AddPart(slab.GetTransform(), "Slab", PrimitiveKind::Cube, color, {{}, size});
}

// The floor runs from z = -2 to 38, so the points below, between 25 and 30, all lie over it.
// Moving them further out needs a longer floor.
void BuildTower(engine::SceneObject& tower) {
    auto& end = tower.AddComponent<game::LevelEnd>();
    engine::Transform& t = tower.GetTransform();
    AddFloor(t, "Floor", {0.0f, -0.2f, 18.0f}, {10.0f, 0.4f, 40.0f}, glm::vec4(0.42f, 0.44f, 0.5f, 1.0f));
    end.cubeColors = kCubeColors;
    end.cubePoint = &Point(t, "CubePoint", {0.0f, 0.0f, 30.0f});
    end.moneyPoint = &Point(t, "MoneyPoint", {0.0f, 0.0f, 27.5f});
    // A child of the money point, so it moves with that point; the tag marks its collider as money
    // for the finish cubes.
    engine::SceneObject& reach = AddGroup(*end.moneyPoint, "PileReach");
    reach.SetTag(game::FinishCube::kMoneyTag);
    end.pileReach = &reach.AddComponent<engine::BoxCollider>();
    end.pileReach->SetTrigger(true);
    end.pileReach->SetEnabled(false);
    // Triggers meet only where one side has a body; the pile carries it, the tower stands still.
    // The body stays on: a body joining makes physics look again for every collider's body.
    reach.AddComponent<engine::RigidBody>().SetKinematic(true);
    // The couple's places are one unit to either side of the money point, at the same z.
    end.normalCharPoint = &Point(t, "BeautyPoint", {1.0f, 0.25f, 27.5f});
    end.thiefCharPoint = &Point(t, "ThiefPoint", {-1.0f, 0.25f, 27.5f});
    end.startStackMovePos = &Point(t, "StackStart", {0.0f, 1.2f, 25.0f});
    // Differs from the start only in x, so the stack travels 6 units straight sideways.
    end.endStackMovePos = &Point(t, "StackEnd", {-6.0f, 1.2f, 25.0f});
}

// Splits the key into a root with the logic and the spin, a visible child and a touch child. Since
// the spin is on the root, the look and the trigger turn together.
game::Key& BuildKey(engine::Transform& parent, const char* name, bool left) {
    engine::SceneObject& o = AddGroup(parent, name);
    auto& key = o.AddComponent<game::Key>();
    key.isLeft = left;
    engine::SceneObject& visual = AddGroup(o.GetTransform(), "Look", {{}, glm::vec3(0.8f)});
    AddPart(visual.GetTransform(), "Bow", PrimitiveKind::Cylinder, Colors::kGold,
            {{0.0f, 0.5f, 0.0f}, {0.5f, 0.06f, 0.5f}, {90.0f, 0.0f, 0.0f}});
    AddPart(visual.GetTransform(), "Shaft", PrimitiveKind::Cube, Colors::kGold,
            {{0.0f, 0.0f, 0.0f}, {0.12f, 0.9f, 0.12f}});
    AddPart(visual.GetTransform(), "Bit", PrimitiveKind::Cube, Colors::kGold,
            {{0.14f, -0.35f, 0.0f}, {0.25f, 0.12f, 0.12f}});
    // Kept apart from the look so that the look's 0.8 scale does not shrink the trigger, and so
    // that the key tag sits on the object that owns the collider.
    engine::SceneObject& touch = AddGroup(o.GetTransform(), "Touch");
    touch.SetTag(game::LevelEndLadder::kKeyTag);
    auto& trigger = touch.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({1.0f, 1.6f, 1.0f});
    key.col = &trigger;
    auto& spin = o.AddComponent<game::RotateSelf>();
    spin.speed = 120.0f;
    spin.rotX = true;
    key.rotateSelf = &spin;
    return key;
}

// Gives a point one unit above the rise of step `index`, at `x` across the ladder. Steps count
// from 0 at z = 1, and each adds one rise and one depth: index 2 gives z = 1 + 2 * kLadderDepth.
glm::vec3 OnStep(int index, float x) {
    const float i = static_cast<float>(index);
    return {x, kLadderRise * i + 1.0f, 1.0f + kLadderDepth * i};
}

void BuildLadder(engine::SceneObject& ladderObject) {
    auto& ladder = ladderObject.AddComponent<game::LevelEndLadder>();
    engine::Transform& t = ladderObject.GetTransform();
    // First child: the keys' holder.
    engine::Transform& keys = AddGroup(t, "Keys").GetTransform();
    ladder.cubeColors = kCubeColors;
    // These mark only where the keys belong, on steps 2 and 4 and on opposite sides; the keys
    // themselves are created at their holder's origin.
    ladder.keyBaseLeftPoint = &Point(t, "LeftKeyBase", OnStep(2, -1.2f));
    ladder.keyBaseRightPoint = &Point(t, "RightKeyBase", OnStep(4, 1.2f));
    ladder.leftKey = &BuildKey(keys, "LeftKey", true);
    ladder.rightKey = &BuildKey(keys, "RightKey", false);

    // The lead-in continues the first step's slope down to the road.
    const float slope = std::atan(kLadderRise / kLadderDepth);
    // The angle is negated because a negative turn about x lifts the far end. The -0.25 is half
    // the collider's thickness, which brings its upper face, not its middle, to about 0.0625. It
    // has no visible part.
    engine::SceneObject& leadIn = AddGroup(
        t, "LeadIn", {{0.0f, 0.0625f - 0.25f, -1.5f}, glm::vec3(1.0f), {-glm::degrees(slope), 0.0f, 0.0f}});
    leadIn.AddComponent<engine::BoxCollider>().SetSize({kLadderWidth, 0.5f, 1.8f});

    // The platform beyond the top; the ladder moves it there once its steps are built, which
    // puts its front edge at the top step's back edge whatever the number of steps.
    constexpr float kCircleHalf = 7.0f;
    // Adds up to 8 - 4.5 * kLadderDepth, so the front edge, 7 nearer, is at 1 - 4.5 *
    // kLadderDepth. That is half a step off the step centres, so a move by whole steps always
    // brings it level with a step's edge.
    const float circleZ = kCircleHalf - kLadderDepth / 2 + 1.0f - 3.0f * kLadderDepth - kLadderDepth;
    engine::SceneObject& circle = AddGroup(t, "Circle", {{0.0f, 0.0f, circleZ}});
    auto& ground = circle.AddComponent<engine::BoxCollider>();
    ground.SetSize({2.0f * kCircleHalf, 0.5f, 2.0f * kCircleHalf});
    ground.SetCenter({0.0f, 0.125f, 0.0f});
    // Has the same 14 unit width and the same 0.125 centre height as the box collider, so changing
    // one means changing the other.
    AddPart(circle.GetTransform(), "Disc", PrimitiveKind::Cylinder, glm::vec4(0.98f, 0.85f, 0.45f, 1.0f),
            {{0.0f, 0.125f, 0.0f}, {2.0f * kCircleHalf, 0.25f, 2.0f * kCircleHalf}});
    ladder.circle = &circle.GetTransform();
    // Built under the platform, so both boxes travel with it when the ladder moves it.
    ladder.levelEndBoxes = {&BuildPrizeBox(circle.GetTransform(), "PrizeBox", PrizeBoxLook::Chest),
                            &BuildPrizeBox(circle.GetTransform(), "PrizeBox2", PrizeBoxLook::Gift)};
}

}  // namespace

// Both layouts are built each time, at the finish's own origin, and so overlap. Keeping each in
// its own group lets the manager handle one without the other.
void BuildLevelEnds(engine::SceneObject& finish) {
    auto& manager = finish.AddComponent<game::LevelEndManager>();
    engine::SceneObject& tower = AddGroup(finish.GetTransform(), "LevelEnd");
    BuildTower(tower);
    engine::SceneObject& ladder = AddGroup(finish.GetTransform(), "LevelEndLadder");
    BuildLadder(ladder);
    manager.levelEnd = &tower;
    manager.levelEndLadder = &ladder;
}

}  // namespace content
