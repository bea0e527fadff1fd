/*
 * Builds in code a small running game around one player group, for tests that need no content
 * files. Constructing PlayerRig connects the input source, spawns the managers with one pooled
 * cube template and one free character set, and builds the two-character group last. The pointers
 * it keeps let a test reach each piece. StartLevel comes afterwards: it initialises the group,
 * with or without a road, and raises the level start event.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CharacterTrigger.h"
#include "game/player/CoupleLine.h"
#include "game/player/NormalCharacter.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"
#include "game/player/ThiefCharacter.h"

#include "GameTestScene.h"

#include <memory>

namespace gametest {

// Clip "walk" plays in the walk state; the character's plain and money walks replace it.
inline std::shared_ptr<engine::AnimatorController> TestCharacterController() {
    auto c = std::make_shared<engine::AnimatorController>("TestCharacter");
    for (const char* b : {"Idle", "walk", "stumble"}) c->AddParameter(engine::AnimatorParameter::Bool(b));
    c->AddParameter(engine::AnimatorParameter::Trigger("Jump"));
    c->AddParameter(engine::AnimatorParameter::Float("Blend"));
    const auto clip = [](const char* name) {
        // The pose is empty whatever the time asked for, so states can change and clips can run
        // without any part being moved.
        return engine::AnimationClip::Make(name, 1.0f, true, [](float) { return engine::Pose{}; });
    };
    for (const char* name : {"idle", "walk", "dance"}) c->AddClip(clip(name));
    // A state finds its clip by string, so each motion must equal a clip name added above. Case
    // matters: the state is "Idle" while its clip is "idle".
    c->AddState({.name = "Idle", .motion = "idle"});
    c->AddState({.name = "walk", .motion = "walk"});
    c->AddState({.name = "dance", .motion = "dance"});
    return c;
}

// The controller is made once per call and captured by the builder, so all instances of one
// template share it while two templates have one each.
inline std::shared_ptr<const engine::ObjectTemplate> VisualTemplate(const std::string& name) {
    auto controller = TestCharacterController();
    return std::make_shared<engine::ObjectTemplate>(name, [controller](engine::SceneObject& root) {
        root.AddComponent<engine::Animator>().SetRuntimeController(controller);
        auto& body = root.GetScene().CreateObject("Body", &root.GetTransform());
        // The spine hangs below Body and not directly under the root, so finding it takes a search
        // through descendants.
        root.GetScene().CreateObject("mixamorig:Spine1", &body.GetTransform());
    });
}

// A carrier cube: its first child is what pulses.
inline std::shared_ptr<const engine::ObjectTemplate> CubeTemplate() {
    return std::make_shared<engine::ObjectTemplate>("Cube", [](engine::SceneObject& root) {
        root.GetScene()
            .CreateObject("Visual", &root.GetTransform())
            .GetTransform()
            .SetLocalScale(glm::vec3(1.458748f));
    });
}

// The managers a run needs and one player group built the way the group template is.
struct PlayerRig {
    // Held by reference, so the scene must outlive the rig.
    GameTestScene& t;
    // The scene is handed this member's address, so the rig must stay alive and in place while the
    // scene reads input.
    engine::QueuedInputSource input;
    // Both characters get these same two clip objects. Their names differ from the controller's
    // "walk", which tells a replaced walk from the original one.
    engine::ClipPtr walkAnim =
        engine::AnimationClip::Make("plainWalk", 1.0f, true, [](float) { return engine::Pose{}; });
    engine::ClipPtr moneyWalkAnim =
        engine::AnimationClip::Make("moneyWalk", 1.0f, true, [](float) { return engine::Pose{}; });
    // These pointers own nothing: the scene holds the objects. They are null until the constructor
    // or BuildGroup fills them.
    game::GameManager* gameManager = nullptr;
    game::LevelManager* levels = nullptr;
    game::ShopManager* shop = nullptr;
    game::PlayerController* player = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::NormalCharacter* beauty = nullptr;
    game::ThiefCharacter* thief = nullptr;

    explicit PlayerRig(GameTestScene& scene) : t(scene) {
        t.scene.GetInput().SetSource(&input);
        t.scene.SetScreenSize({1080, 1920});
        engine::Scene& s = t.scene;
        gameManager = &t.Spawn<game::GameManager>("GameManager");
        t.Spawn<game::VibrationsManager>("Vibrations");
        t.Spawn<game::AnalyticsManager>("Analytics");
        auto& pool = s.CreateObject("Pool");
        levels = &t.Spawn<game::LevelManager>("Levels", [&pool](game::LevelManager& l) {
            l.PoolParent = &pool.GetTransform();
            game::PrefabData cubes;
            // The pool entry must carry the identifier Carrier uses for its cubes, or a lookup by
            // that identifier would not reach this template.
            cubes.PrefabID = game::Carrier::kCubeTemplateId;
            cubes.Prefab = CubeTemplate();
            cubes.PoolSize = 20;
            l.GamePrefabDatas.PrefabDatas.push_back(std::move(cubes));
        });
        // The order refers to sets by their description, so this text has to match the description
        // given to the set below.
        t.Remote().Set("shop_characters_order_names", "FREE");
        shop = &t.Spawn<game::ShopManager>("Shop", [](game::ShopManager& m) {
            auto set = std::make_shared<game::ShopCharacterItemDataDetail>();
            set->description = "FREE";
            set->isFree = true;
            set->thiefPrefab = VisualTemplate("ThiefLook");
            set->beautyPrefab = VisualTemplate("BeautyLook");
            m.characterDatas = std::make_shared<game::ShopCharacterItemData>();
            m.characterDatas->items.push_back(set);
        });
        BuildGroup();
        // The group is built by hand and not by the level manager, so it has to be registered here
        // as a current player.
        levels->CurrentPlayers.push_back(player);
    }

    template <typename C, typename A>
    C& AddCharacter(engine::SceneObject& group, const char* name, game::CharacterStat role, float x) {
        engine::SceneObject& o = t.scene.CreateObject(name, &group.GetTransform());
        o.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        C& character = o.AddComponent<C>();
        character.cType = role;
        o.AddComponent<game::CharacterTrigger>();
        A& animation = o.AddComponent<A>();
        animation.walkAnim = walkAnim;
        animation.moneyWalkAnim = moneyWalkAnim;
        engine::SceneObject& carrierObject = t.scene.CreateObject("Carrier", &o.GetTransform());
        engine::SceneObject& cubes = t.scene.CreateObject("Cubes", &carrierObject.GetTransform());
        cubes.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.3f});
        character.carrier = &carrierObject.AddComponent<game::Carrier>();
        character.carrier->CubesParent = &cubes.GetTransform();
        return character;
    }

    void BuildGroup() {
        // Created inactive and switched on in the last line, so no component goes active with its
        // references half filled.
        engine::SceneObject& group = t.scene.CreateObject("Player", nullptr, false);
        movement = &group.AddComponent<game::PlayerMovement>();
        player = &group.AddComponent<game::PlayerController>();
        group.AddComponent<game::PlayerTrigger>();
        group.AddComponent<game::PlayerStats>();
        group.AddComponent<game::PlayerVisuals>();
        player->floor = &t.scene.CreateObject("Floor", &group.GetTransform()).GetTransform();
        // The beauty stands at x = -1 and the thief at x = 1, the mirror of the content template,
        // where the beauty has the positive x.
        beauty = &AddCharacter<game::NormalCharacter, game::NormalCharAnimationController>(
            group, "Beauty", game::CharacterStat::good, -1.0f);
        thief = &AddCharacter<game::ThiefCharacter, game::ThiefCharAnimationController>(
            group, "Thief", game::CharacterStat::bad, 1.0f);
        // The order is fixed: index 0 is the beauty and index 1 the thief, as in the content
        // template.
        player->characters = {beauty, thief};
        for (int i = 0; i < 2; ++i) {
            player->rings[static_cast<std::size_t>(i)] =
                &t.scene.CreateObject(i == 0 ? "Ring0" : "Ring1", &group.GetTransform());
        }
        player->lr = &t.scene.CreateObject("Line", &group.GetTransform()).AddComponent<game::CoupleLine>();
        group.SetActive(true);
    }

    // The level is built (no road unless given) and started.
    void StartLevel(engine::PathCreator* road = nullptr) {
        // This flag is static and keeps its value after the rig is gone, so it is set on each
        // start, before Initialize runs.
        game::LevelManager::isPath = road != nullptr;
        // Switching off and on takes the group through deactivation and activation, as happens to
        // a reused object, before it is initialised.
        player->GetTransform().Object().SetActive(false);
        player->GetTransform().Object().SetActive(true);
        player->Initialize(road);
        gameManager->OnLevelStarted.Raise();
    }
};

}  // namespace gametest
