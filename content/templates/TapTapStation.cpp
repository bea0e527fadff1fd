/*
 * Registers a station with a glass case on a pedestal and a crane whose hook comes down on the
 * glass. BuildTapTap lays out the shared base, the case, the crane and the progress bar, and gives
 * the station pointers to the parts it uses. The hook's motion is three fixed poses blended by one
 * float parameter, so the station drives the crane by setting that value instead of playing a clip
 * through time. The crane's measurements derive from the glass, which keeps the resting hook on
 * its top.
 */
#include "content/templates/MinigameTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/StationParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/minigames/MinigameTapTap.h"
#include "game/player/CharacterPoser.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kPedestal{0.92f, 0.9f, 0.96f, 1.0f};
constexpr glm::vec4 kGlass{0.7f, 0.9f, 1.0f, 0.35f};
constexpr glm::vec4 kCrane{0.98f, 0.62f, 0.2f, 1.0f};
constexpr glm::vec3 kCase{-1.0f, 0.0f, 3.0f};
constexpr float kGlassCentreY = 1.3f;
constexpr float kArmY = 3.2f;
// From the arm down to the grip resting on the glass.
constexpr float kCableLength = kArmY - (kGlassCentreY + 0.45f);

// The hook's pose by "motiontime": raised at 0, on the glass at the threshold, lifted away at 1.
engine::ClipPtr HookPose(const std::string& name, float raise) {
    // Shortens the cable by as much as the hook rises, so that its end stays at the hook: a raise
    // of 1.0 leaves 0.45 of 1.45, a scale of about 0.31. The raise must stay below 1.45, or the
    // scale reaches zero and then turns negative.
    const float cable = (kCableLength - raise) / kCableLength;
    // The pose ignores the clip's time; movement comes only from blending. As the scale is linear
    // in the raise, cable and hook also agree halfway between two poses.
    return engine::AnimationClip::Make(name, 1.0f, true, [raise, cable](float) {
        return engine::Pose{{"Cable", engine::BoneTransform::FromEuler({}, {}, {1.0f, cable, 1.0f})},
                            {"Hook", engine::BoneTransform::FromEuler({0.0f, raise, 0.0f}, {})}};
    });
}

std::shared_ptr<const engine::AnimatorController> HookAnimations() {
    // Built on the first call and shared by every crane; each crane still has an Animator of its
    // own.
    static const auto controller = [] {
        // Taken from the minigame's own constant, so the hook touches the glass at the same value
        // that the station uses as its default reach threshold.
        constexpr float onGlass = game::MinigameTapTap::kDefaultReachThreshold;
        auto c = std::make_shared<engine::AnimatorController>("Hook");
        c->AddParameter(engine::AnimatorParameter::Float(game::MinigameTapTap::motionTimeParam));
        c->AddClip(HookPose("hookUp", 1.0f));
        c->AddClip(HookPose("hookOnGlass", 0.0f));
        c->AddClip(HookPose("hookLifted", 1.2f));
        c->AddState({.name = "motion",
                     .blendParameter = game::MinigameTapTap::motionTimeParam,
                     .blendMotions = {{"hookUp", 0.0f}, {"hookOnGlass", onGlass}, {"hookLifted", 1.0f}}});
        return c;
    }();
    return controller;
}

// A crane beside the case: a post, an arm over the glass, a cable and the hook on it.
void AddHook(game::MinigameTapTap& station, engine::Transform& t) {
    engine::SceneObject& crane = AddGroup(t, "Crane", {{kCase.x, 0.0f, kCase.z}});
    engine::Transform& c = crane.GetTransform();
    AddPart(c, "Post", PrimitiveKind::Cube, kCrane, {{-1.1f, kArmY / 2, 0.0f}, {0.18f, kArmY, 0.18f}});
    AddPart(c, "Arm", PrimitiveKind::Cube, kCrane, {{-0.5f, kArmY, 0.0f}, {1.4f, 0.16f, 0.16f}});
    // The group sits at the arm, with the wire hanging below it, so scaling the group in y
    // shortens the wire from its lower end and leaves the top attached.
    engine::Transform& cable = AddGroup(c, "Cable", {{0.0f, kArmY, 0.0f}}).GetTransform();
    AddPart(cable, "Wire", PrimitiveKind::Cylinder, Colors::kGunMetal,
            {{0.0f, -kCableLength / 2, 0.0f}, {0.04f, kCableLength / 2, 0.04f}});
    // The hook is a sibling of the cable, not its child; otherwise the cable's scaling would
    // squash it.
    engine::Transform& hook = AddGroup(c, "Hook", {{0.0f, kArmY - kCableLength, 0.0f}}).GetTransform();
    AddPart(hook, "Claw", PrimitiveKind::Cube, Colors::kGunMetal, {{0.0f, 0.05f, 0.0f}, {0.7f, 0.1f, 0.16f}});
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(hook, side < 0 ? "FingerLeft" : "FingerRight", PrimitiveKind::Cube, Colors::kGunMetal,
                {{side * 0.33f, -0.1f, 0.0f}, {0.06f, 0.3f, 0.12f}});
    }
    // At rest the hook is at y = 1.75, so 0.45 lower puts the grip at 1.3, the centre of the
    // glass.
    station.ikParent = &AddGroup(hook, "Grip", {{0.0f, -0.45f, 0.0f}}).GetTransform();

    auto& animator = crane.AddComponent<engine::Animator>();
    animator.SetRuntimeController(HookAnimations());
    station.hookAnimator = &animator;
    // These names must match both the groups made above and the names used in HookPose.
    crane.AddComponent<game::CharacterPoser>().partNames = {"Cable", "Hook"};
}

void BuildTapTap(engine::SceneObject& root) {
    auto& station = root.AddComponent<game::MinigameTapTap>();
    AddStationBase(
        root, TemplateIds::kTapTapStation, station,
        {.thiefStop = {-1.0f, 0.0f, 1.2f}, .beautyStop = {1.3f, 0.0f, 1.2f}, .guard = {2.3f, 0.0f, 3.4f}},
        ContainerLook::Make("Pedestal", kPedestal));
    engine::Transform& t = root.GetTransform();

    engine::Transform& caseRoot = AddGroup(t, "Case", {kCase}).GetTransform();
    AddContainerPart(station, caseRoot, "Pedestal", PrimitiveKind::Cube,
                     {{0.0f, 0.42f, 0.0f}, {0.9f, 0.84f, 0.9f}})
        .castBlobShadow = true;
    station.glassParent = &caseRoot;
    // The glass spans y = 0.85 to 1.75, just clear of the pedestal's top at 0.84. It is made with
    // AddPart, so it stays out of boxRenderers and does not fade with the pedestal.
    engine::MeshRenderer& glass = AddPart(caseRoot, "Glass", PrimitiveKind::Cube, kGlass,
                                          {{0.0f, kGlassCentreY, 0.0f}, glm::vec3(0.8f, 0.9f, 0.8f)});
    // The colour's alpha of 0.35 goes together with this flag, as with the faded container look.
    glass.material->transparent = true;
    station.glass = &glass.GetTransform();
    // At y = 1.15 the award sits inside the glass, a little below its centre.
    station.awardParent = &AddGroup(caseRoot, "AwardSpot", {{0.0f, 1.15f, 0.0f}}).GetTransform();
    AddHook(station, t);

    AddProgressWidget(station, t, {0.0f, 3.6f, 3.8f});
}

}  // namespace

void AddTapTapStation(TemplateTable& table) {
    table.Add(TemplateIds::kTapTapStation,
              std::make_shared<engine::ObjectTemplate>("TapTapStation", BuildTapTap), 2);
}

}  // namespace content
