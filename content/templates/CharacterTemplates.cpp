/*
 * Assembles one half of the couple as a scene object with its components and children, wired
 * together by pointers. BuildCharacter works from top to bottom: it picks the role's classes, adds
 * the body and colliders, then hangs the carrier, canvases and effects below the character. The
 * helpers above it create the children, and the addresses are stored in the character or the
 * thief. Those pointers refer to parts of the scene, so a child must not be removed while its
 * character still uses it.
 */
#include "content/templates/CharacterTemplates.h"

#include "content/characters/CharacterClips.h"
#include "content/templates/AwardTemplates.h"
#include "content/templates/RoadObjectParts.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelend/MoneyLabel.h"
#include "game/player/Carrier.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CharacterTrigger.h"
#include "game/player/LookAtCamera.h"
#include "game/player/NormalCharacter.h"
#include "game/player/ThiefCharacter.h"

#include <cmath>

namespace content {
namespace {

using engine::PrimitiveKind;

const glm::vec4 kMarkYellow{1.0f, 0.86f, 0.2f, 1.0f};
const glm::vec4 kMarkRed{0.93f, 0.16f, 0.2f, 1.0f};
const glm::vec4 kLabelShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr float kCarrierUnit = 0.025f;  // world units per unit of the carrier

// A world-space canvas over the character, `size` canvas pixels at 0.01 units each.
engine::Transform& WorldCanvas(engine::Transform& parent, const char* name, glm::vec3 position,
                               glm::vec2 size) {
    // The size goes into the rect in canvas pixels, so the 300 by 200 canvas of the marks covers 3
    // by 2 world units.
    engine::SceneObject& o = AddGroup(parent, name, {position});
    o.AddComponent<engine::RectTransform>().sizeDelta = size;
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    return o.GetTransform();
}

// Centres a bold text on its parent: the rect is pinned to the middle (0.5, 0.5) and `position` is
// the offset from there in canvas pixels. Callers that want the text to show together with its
// parent switch the new object on themselves.
engine::RectTransform& Label(engine::Transform& canvas, const char* name, glm::vec2 size, glm::vec2 position,
                             const std::string& text, int fontSize, glm::vec4 color) {
    engine::SceneObject& o = canvas.Object().GetScene().CreateObject(name, &canvas, false);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.Pin({0.5f, 0.5f}, size, position);
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    return rect;
}

// Two labels 90 wide at -45 and +45 meet edge to edge in the middle, so a pair covers 180 pixels
// from -90 to 90.
std::array<engine::RectTransform*, 2> Marks(engine::Transform& canvas, const char* name, glm::vec4 color) {
    return {&Label(canvas, name, {90.0f, 140.0f}, {-45.0f, 0.0f}, "!", 130, color),
            &Label(canvas, name, {90.0f, 140.0f}, {45.0f, 0.0f}, "!", 130, color)};
}

// Takes the settings by value, so switching off playOnAwake here changes only this copy; whatever
// the caller set, the effect waits to be played. The -90 degree turn about x points the object's
// +z axis upwards.
engine::ParticleEffect& Effect(engine::Transform& parent, const char* name, glm::vec3 position,
                               engine::ParticleSettings settings) {
    settings.playOnAwake = false;
    engine::SceneObject& o = AddGroup(parent, name, {position, glm::vec3(1.0f), {-90.0f, 0.0f, 0.0f}});
    return o.AddComponent<engine::ParticleEffect>(std::move(settings));
}

engine::ParticleSettings MoneyFall() {
    engine::ParticleSettings s;
    // At 40 notes a second and a life of at most 0.9 seconds, about 36 notes are in the air at
    // once.
    s.emissionRate = 40.0f;
    s.duration = 1.0f;
    s.startLifetime = {0.6f, 0.9f};
    s.startSpeed = {2.0f, 4.0f};
    s.startSize = {0.1f, 0.16f};
    s.startColor = {Colors::kMoneyGreen, Colors::kMoneyDark};
    s.gravityModifier = 1.0f;
    s.angle = 35.0f;
    s.radius = 0.2f;
    // In world space the notes stay where they were let go while the character walks on, instead
    // of being dragged along.
    s.simulationSpace = engine::ParticleSpace::World;
    return s;
}

// Builds every award up front in the same holder and hides it, then files it under its id, so
// wearing one later needs only a lookup and a switch, not a new object.
void AddAwards(game::ThiefCharacter& thief, engine::Transform& character) {
    engine::SceneObject& holder = AddGroup(character, "AwardsOnBack", {{0.0f, 1.15f, -0.2f}});
    thief.awardsOnBack = &holder.GetTransform();
    for (const char* id : kAwardIds) {
        engine::SceneObject& award = AddAwardLook(holder.GetTransform(), id);
        award.SetActive(false);
        thief.awards.push_back({id, &award});
    }
}

// Two separate looks share the canvas centre: a red stamp with white text inside it, kept as the
// image, and a larger red text without a stamp, kept as the text component.
void AddBustedLabels(game::ThiefCharacter& thief, engine::Transform& character) {
    engine::Transform& canvas = WorldCanvas(character, "BustedCanvas", {0.0f, 2.6f, 0.0f}, {500.0f, 400.0f});
    engine::SceneObject& stamp = canvas.Object().GetScene().CreateObject("Busted", &canvas, false);
    stamp.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, {380.0f, 120.0f});
    auto& image = stamp.AddComponent<engine::Image>();
    image.sprite = "rounded";
    image.color = kMarkRed;
    engine::RectTransform& stampText = Label(stamp.GetTransform(), "BustedStampText", {380.0f, 120.0f},
                                             {0.0f, 0.0f}, "BUSTED", 80, glm::vec4(1.0f));
    // Switched on so that the stamp object alone decides whether its text shows.
    stampText.Object().SetActive(true);
    thief.busted = &image;
    thief.bustedText = Label(canvas, "BustedText", {420.0f, 140.0f}, {0.0f, 0.0f}, "BUSTED!", 96, kMarkRed)
                           .Object()
                           .GetComponent<engine::Text>();
}

}  // namespace

engine::ParticleSettings SpawnSparkles() {
    return GoldBurst(45, 0.8f, 0.5f);
}

game::Character& BuildCharacter(engine::SceneObject& group, game::CharacterType role, glm::vec3 localPosition,
                                engine::Transform& positionHandle) {
    // Any role other than thief builds the beauty, here and in each choice below.
    const bool thief = role == game::CharacterType::thief;
    engine::SceneObject& o = AddGroup(group.GetTransform(), thief ? "Thief" : "Beauty", {localPosition});
    engine::Transform& t = o.GetTransform();
    o.SetTag("Player");

    // The two branches give different class types, so one is cast to the shared base to let the
    // conditional yield a single reference; the other then converts by itself.
    game::Character& character = thief ? static_cast<game::Character&>(o.AddComponent<game::ThiefCharacter>())
                                       : o.AddComponent<game::NormalCharacter>();
    character.cType = thief ? game::CharacterStat::bad : game::CharacterStat::good;
    // Only the address is kept, so the handle must outlive the character.
    character.positionHandler = &positionHandle;
    auto& trigger = o.AddComponent<game::CharacterTrigger>();
    game::CharacterAnimationController& animation =
        thief ? static_cast<game::CharacterAnimationController&>(
                    o.AddComponent<game::ThiefCharAnimationController>())
              : o.AddComponent<game::NormalCharAnimationController>();
    animation.walkAnim = CharacterClips::Get().walk;
    animation.moneyWalkAnim = CharacterClips::Get().moneyWalk;

    // Kinematic, so code moves the character and forces do not; the body also lets its trigger
    // volume report overlaps with colliders that have no body.
    auto& body = o.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    body.SetFreezeRotation(true);
    character.rb = &body;
    // The centre is at half the height, which puts the capsule's foot at the character's origin;
    // the contact capsule below follows the same rule.
    auto& volume = o.AddComponent<engine::CapsuleCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(0.4f);
    volume.SetHeight(1.8f);
    volume.SetCenter({0.0f, 0.9f, 0.0f});
    trigger.volume = &volume;
    // Slimmer and lower than the trigger volume, and switched off at first, so until something
    // enables it the character touches things only through the trigger.
    auto& contact = o.AddComponent<engine::CapsuleCollider>();
    contact.SetRadius(0.3f);
    contact.SetHeight(1.6f);
    contact.SetCenter({0.0f, 0.8f, 0.0f});
    contact.SetEnabled(false);
    character.contactCollider = &contact;

    // Held out in front at the hands, wide and deep enough to show past the body from the camera
    // high behind, and packed lower than the carrier spaces them, so a full stack stays below the HUD.
    // The carrier's own unit is small: the jump lifts the stack by 10 of them, a hop of the money in
    // the hands rather than a flight off the screen. The stack itself keeps its size.
    engine::SceneObject& carrierObject =
        AddGroup(t, "Carrier", {{0.0f, 1.02f, 0.5f}, glm::vec3(kCarrierUnit)});
    auto& carrier = carrierObject.AddComponent<game::Carrier>();
    // Dividing by the carrier's unit cancels the parent's scale: 1.7 / 0.025 is 68, and 68 * 0.025
    // is 1.7 again in the world.
    carrier.CubesParent = &AddGroup(carrierObject.GetTransform(), "Cubes",
                                    {glm::vec3(0.0f), glm::vec3(1.7f, 0.75f, 1.4f) / kCarrierUnit})
                               .GetTransform();
    // Smooth ease from 0 to 1 that starts and ends with no slope: 0.25 gives about 0.16 and 0.5
    // gives 0.5. The input is not clamped, so it is meant for 0 to 1; 2 would give -4.
    carrier.Curve = [](float x) { return x * x * (3.0f - 2.0f * x); };
    character.carrier = &carrier;

    engine::Transform& marks = WorldCanvas(t, "ExclamationCanvas", {0.0f, 2.35f, 0.0f}, {300.0f, 200.0f});
    character.excMarks = Marks(marks, "ExclamationMark", kMarkYellow);
    // Same canvas, size and offsets as the yellow pair, so the red marks lie exactly over them and
    // only one pair can be read at a time.
    character.redExcMarks = Marks(marks, "RedExclamationMark", kMarkRed);

    engine::Transform& money = WorldCanvas(t, "LadderMoneyCanvas", {0.0f, 2.9f, 0.0f}, {360.0f, 140.0f});
    // Only the panel starts hidden. The label component and LookAtCamera sit on the canvas object
    // above it, so hiding the panel does not switch them off.
    engine::SceneObject& panel = AddGroup(money, "Panel");
    panel.SetActive(false);
    panel.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, {160.0f, 64.0f});
    auto& shade = panel.AddComponent<engine::Image>();
    shade.sprite = "rounded";
    shade.color = kLabelShade;
    engine::RectTransform& moneyText =
        Label(panel.GetTransform(), "MoneyText", {150.0f, 60.0f}, {0.0f, 0.0f}, "0", 46, Colors::kGold);
    moneyText.Object().SetActive(true);
    auto& ladderLabel = money.Object().AddComponent<game::LevelEndLadderMoneyCanvas>();
    ladderLabel.moneyText = moneyText.Object().GetComponent<engine::Text>();
    ladderLabel.panel = &panel;
    money.Object().AddComponent<game::LookAtCamera>().opposite = true;
    character.levelEndLadderMoneyCanvas = &ladderLabel;

    character.moneyfallParticle = &Effect(t, "MoneyFall", {0.0f, 1.2f, 0.3f}, MoneyFall());
    character.spawnEffect = &Effect(t, "SpawnEffect", {0.0f, 0.8f, 0.0f}, SpawnSparkles());

    // The cast succeeds exactly when the thief's class was added above, and gives access to the
    // fields the base class lacks.
    if (auto* asThief = dynamic_cast<game::ThiefCharacter*>(&character)) {
        AddAwards(*asThief, t);
        AddBustedLabels(*asThief, t);
    }
    return character;
}

}  // namespace content
