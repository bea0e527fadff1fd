/*
 * Runs one character through a level: creation caches its rotation, marks and helpers, Initialize
 * links it to the group, and Reset empties the run's state. Touch reactions end in IncreaseMoney
 * or, by way of SpawnMoneyCollectableOnHit, in DecreaseMoney, and those two update the tally, the
 * wallet, the cubes and the animation together. While the game runs, a ray cast ahead decides
 * whether the warning marks show. Later steps such as the end of a push-back run as delayed calls
 * or sequences, with handles guarding objects that may vanish meanwhile.
 */
#include "game/player/Character.h"

#include "game/levelend/MoneyLabel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/MathColOperation.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RaycastManager.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyUI.h"
#include "game/economy/ShopManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/player/Carrier.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CharacterTrigger.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

void Character::OnCreate() {
    cachedRotation = GetTransform().LocalEulerAngles();
    characterTrigger = Object().GetComponent<CharacterTrigger>();
    if (characterTrigger) characterTrigger->Initiliaze(*this);
    checkType = cType == CharacterStat::bad ? CollectableType::guard : CollectableType::bankcase;
    const RemoteValues remote(*this);
    usedExMarks = remote.red_exclamation_active() ? redExcMarks : excMarks;
    // The resting places are kept so that each opening of the marks starts from the same spot.
    for (std::size_t i = 0; i < usedExMarks.size(); ++i) {
        if (usedExMarks[i]) cachedexcPoses[i] = usedExMarks[i]->AnchoredPosition();
    }
    exclamation_active = remote.exclamation_mark_active();
    animationController = Object().GetComponent<CharacterAnimationController>();
    if (animationController) animationController->Initialize(*this);
}

void Character::OnEnable() {
    if (!GameManager::Instance) return;
    m_levelStarted = GameManager::Instance->OnLevelStarted.Add([this] { OnLevelStarted(); });
    m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { OnLevelCreated(); });
}

void Character::OnDisable() {
    // The callbacks capture this; dropping the subscriptions stops them from reaching a disabled
    // character.
    m_levelStarted.Reset();
    m_levelCreated.Reset();
}

void Character::Update() {
    if (exclamation_active && GameManager::IsGameRunning) LookAhead();
}

void Character::LookAhead() {
    engine::Transform& t = GetTransform();
    engine::RaycastHit hit;
    const bool any = RaycastManager::Raycast(t.Position() + glm::vec3(0.0f, 1.0f, 0.5f), t.Forward(), hit,
                                             static_cast<int>(checkDistance));
    // Something other than a collectable in the way leaves the marks as they are; a clear ray or a
    // collectable that is not of checkType closes them.
    if (any && !hit.collider->Object().CompareTag(CharacterTrigger::COLLECTABLE)) return;
    bool wanted = false;
    if (any) {
        const auto* collectable = hit.collider->Object().GetComponentInParent<CollectableBase>();
        wanted = collectable && collectable->data && collectable->data->type == checkType;
    }
    // Called on a change only, because each opening starts new looping tweens.
    if (wanted != excMarkOpen) OpenCloseExcMark(wanted);
}

void Character::OpenCloseExcMark(bool open) {
    excMarkOpen = open;
    for (std::size_t i = 0; i < usedExMarks.size(); ++i) {
        if (!usedExMarks[i]) continue;
        usedExMarks[i]->Object().SetActive(open);
        // Back to the resting place first: the tween's target below is relative to the current
        // position, and without this the offsets would add up over repeated openings.
        usedExMarks[i]->SetAnchoredPosition(cachedexcPoses[i]);
    }
    engine::TweenRegistry& tweens = GetScene().Tweens();
    if (!open) {
        tweens.Kill("exc1");
        tweens.Kill("exc2");
        return;
    }
    const glm::vec2 offsets[2] = {{40.0f, 40.0f}, {-40.0f, -20.0f}};
    const char* ids[2] = {"exc1", "exc2"};
    for (std::size_t i = 0; i < usedExMarks.size(); ++i) {
        if (!usedExMarks[i]) continue;
        // A first mark resting at (0, 0) swings to (40, 40) in 0.35 s and back again; the id is
        // what the closing branch stops it by.
        engine::TweenAnchoredPosition(*usedExMarks[i], usedExMarks[i]->AnchoredPosition() + offsets[i], 0.35f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(ids[i]);
    }
}

void Character::Initialize(game::PlayerController& controller) {
    playerController = &controller;
    // The path flag is read now and applied 0.1 s later, so a change in between is not seen.
    SetPhysicValues(LevelManager::isPath, true);
    SetVisuals();
}

void Character::SetPhysicValues(bool isPath, bool delay) {
    // The character's body stays kinematic: a simulated body under the moving group would be both
    // carried by the group and dragged by its floor, and slide off it. Only the solid contact switches.
    const auto physics = [this, isPath] {
        if (contactCollider) contactCollider->SetEnabled(isPath);
    };
    if (delay) {
        CoroutineHelper::Delayed(*this, physics, 0.1f);
    } else {
        physics();
    }
}

void Character::SetVisuals() {
    // Hidden before the lookup, so a missing active item leaves the character without a visible
    // look.
    if (lastVisual) lastVisual->SetActive(false);
    const ShopCharacterItemDataDetail* item =
        ShopManager::instance
            ? ShopManager::instance->GetActiveItem(ShopCategory::main, ShopItemType::character)
            : nullptr;
    if (!item) {
        engine::Log::Error("No active character set; {} keeps no visual", Object().Name());
        return;
    }
    // A set worn before is only switched back on. A new one comes from CreateCharacterVisual,
    // which can return null, and then the animator stays as it was.
    const auto known = availableCharacterVisuals.find(item->itemId);
    if (known != availableCharacterVisuals.end()) {
        lastVisual = known->second;
        lastVisual->SetActive(true);
    } else {
        lastVisual = CreateCharacterVisual(*item);
    }
    if (animationController && lastVisual) {
        animationController->SetAnimator(lastVisual->GetComponentInChildren<engine::Animator>());
    }
}

engine::SceneObject* Character::InstantiateVisual(const ShopCharacterItemDataDetail& item,
                                                  CharacterType look) {
    const auto& prefab = look == CharacterType::thief ? item.thiefPrefab : item.beautyPrefab;
    if (!prefab) {
        engine::Log::Error("Character set '{}' has no {} look", item.description,
                           look == CharacterType::thief ? "thief" : "beauty");
        return nullptr;
    }
    // Placed under the body when there is one. Storing the visual by item id lets SetVisuals find
    // it again; a missing prefab stores nothing, so the next SetVisuals asks for it anew.
    engine::Transform* parent = rb ? &rb->GetTransform() : &GetTransform();
    engine::SceneObject& visual = prefab->Instantiate(GetScene(), parent);
    availableCharacterVisuals[item.itemId] = &visual;
    return &visual;
}

void Character::Reset() {
    // Set directly and not through DecreaseMoney, so the wallet keeps what the run earned.
    money = 0;
    failed = false;
    for (auto& pickUp : moneyCols) {
        // A handle may be empty by now if its pick-up is gone.
        if (pickUp) pickUp->SetActive(false);
    }
    moneyCols.clear();
    if (carrier) carrier->Reset();
    if (animationController) animationController->SetAnimations(false);
    waitLevelEnd = false;
    if (playerController) GetTransform().SetParent(&playerController->GetTransform(), true);
    stoppedOnLevelEnd = false;
    if (levelEndLadderMoneyCanvas) levelEndLadderMoneyCanvas->Reset();
}

namespace {

// Run money is a 32-bit count: a gain past its range saturates.
int SaturatingAdd(int total, std::int64_t amount) {
    // The sum is formed in 64 bits before it is clamped: 2147483647 plus 10 gives 2147483657 and
    // comes back as 2147483647.
    const std::int64_t sum = total + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Cubes are counted per gain, not from the total: 37 adds three and the remaining 7 adds nothing,
// so two gains of 5 add none. The cube count therefore cannot be derived from money.
void Character::IncreaseMoney(int amount) {
    if (carrier) carrier->AddAnimation();
    money = SaturatingAdd(money, amount);
    MoneyUI::AddToWallet(GetScene(), amount, false);
    if (carrier && amount >= 10) {
        // AddCube refuses cubes past the limit by itself; the bound here spares a huge gain the
        // useless calls.
        for (int i = 0; i < amount / 10 && i < Carrier::kMaxCubes; ++i) carrier->AddCube();
    }
    if (animationController) animationController->SetAnimations(true);
}

void Character::DecreaseMoney(int amount) {
    // A negative loss counts as 0 and not as a gain.
    amount = std::max(amount, 0);
    // Holding 50 and losing 100 leaves 0 here, while the wallet is still passed the full -100.
    money = std::max(SaturatingAdd(money, -static_cast<std::int64_t>(amount)), 0);
    MoneyUI::AddToWallet(GetScene(), -amount, false);
    if (carrier && amount >= 10) {
        // Stops at an empty stack, since small gains and the cube limit can leave fewer cubes than
        // money / 10.
        for (int i = 0; i < amount / 10 && !carrier->CurrentCubes.empty(); ++i) carrier->DeleteLastCube();
    }
    if (money == 0 && animationController) animationController->SetAnimations(false);
}

// Unlike IncreaseMoney, this leaves the animation controller alone, so a caller that wants the
// money walk must switch it on itself.
void Character::IncreaseUpgradedMoney(int amount) {
    if (carrier) carrier->AddAnimation();
    money = SaturatingAdd(money, amount);
    if (carrier && amount >= 10) {
        for (int i = 0; i < amount / 10 && i < Carrier::kMaxCubes; ++i) carrier->AddCube();
    }
}

// No pick-ups are made here despite the name; SpawnMoneys does that. With no money held, the
// haptics and any requested fall-back still happen, but neither the wallet nor the cubes are
// charged.
void Character::SpawnMoneyCollectableOnHit(int amount, bool playeSoftFail) {
    if (VibrationsManager::Instance) {
        VibrationsManager::Instance->PlayActionMaded();
        CoroutineHelper::Delayed(
            *this,
            [] {
                // Looked up again, since the manager may be gone after 0.25 s.
                if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
            },
            0.25f);
    }
    if (money > 0) {
        DecreaseMoney(amount);
        if (moneyfallParticle) {
            moneyfallParticle->Play(true);
            // The handle lets the delayed stop notice that the effect no longer exists.
            engine::Handle<engine::ParticleEffect> particles(moneyfallParticle);
            CoroutineHelper::Delayed(
                *this,
                [particles] {
                    if (particles) particles->Stop(true);
                },
                1.0f);
        }
    }
    if (playeSoftFail) StartSequence(OnSoftFailHit());
}

engine::Sequence Character::OnSoftFailHit() {
    game::PlayerMovement* movement = playerController ? playerController->PlayerMovement : nullptr;
    if (!movement) co_return;
    // The stumble replaces the push-back entirely. Without it, the group stops moving forward for
    // 0.75 s and gets an impulse of 15 towards negative z.
    if (RemoteValues(*this).stumble_on_hit()) {
        if (animationController) animationController->Stumble(*movement);
        co_return;
    }
    // The group can be destroyed during the wait, so the flag is restored through a handle.
    engine::Handle<game::PlayerMovement> group(movement);
    movement->IsMovingForward = false;
    if (movement->Rb) movement->Rb->AddImpulse(glm::vec3(0.0f, 0.0f, 1.0f) * -15.0f);
    co_await engine::WaitSeconds(0.75f);
    if (group) group->IsMovingForward = true;
}

void Character::TakeHit(const char* analyticsKind, bool reportFirst) {
    // A lambda, so that the one report can go out before or after the loss, as the caller chooses.
    const auto report = [analyticsKind] {
        if (AnalyticsManager::instance && LevelManager::Instance) {
            AnalyticsManager::instance->SendCharacterHit(LevelManager::Instance->GetCurrentLevelID(),
                                                         analyticsKind);
        }
    };
    if (reportFirst) report();
    // A loss of 100 takes up to ten cubes off the stack.
    SpawnMoneyCollectableOnHit(100, true);
    if (!reportFirst) report();
}

void Character::SpawnMoneys(int amount) {
    if (amount < 10 || !LevelManager::Instance) return;
    const int count = amount / 10;
    int index = carrier ? static_cast<int>(carrier->CurrentCubes.size()) : 0;
    engine::Random& random = GetScene().GetRandom();
    // The loop itself does not lower money, so this test decides at the start: a character holding
    // nothing scatters nothing.
    for (int i = 0; i < count && money >= 1; ++i) {
        engine::Transform* pickUp =
            LevelManager::Instance->GetPrefabInstanceWithID(MoneyCollectable::PrefabID);
        if (!pickUp) return;
        // Remembered so that Reset can hide the pick-ups later.
        moneyCols.emplace_back(&pickUp->Object());
        const bool onCube = carrier && !carrier->CurrentCubes.empty();
        // Pick-ups start at the top cube and work down: with 12 cubes the first uses index 11, the
        // second 10. When there are more pick-ups than cubes, the rest start at the bottom one.
        const std::size_t cube = static_cast<std::size_t>(std::max(index - 1, 0));
        pickUp->SetPosition(
            onCube ? carrier->CurrentCubes[std::min(cube, carrier->CurrentCubes.size() - 1)]->Position()
                   : GetTransform().Position());
        // The path begins 1.5 above that place and ends at height 0.2, within 2.4 of x = 0 and
        // within 2.5 of the character's z.
        const glm::vec3 start = pickUp->Position() + glm::vec3(0.0f, 1.5f, 0.0f);
        const glm::vec3 end{random.FloatInclusive(-2.4f, 2.4f), 0.2f,
                            GetTransform().Position().z + random.FloatInclusive(-2.5f, 2.5f)};
        engine::Path(*pickUp, {start, (start + end) * 0.5f, end}, 0.5f, 10);
        if (auto* money10 = pickUp->Object().GetComponent<MoneyCollectable>())
            money10->moneyIncrement = count;
        --index;
    }
}

void Character::OnMoneyTriggered(MoneyCollectable& pickUp) {
    IncreaseMoney(pickUp.moneyIncrement);
}

void Character::OnStaticmoneyTriggered(StaticMoneyCollectable& pile) {
    IncreaseMoney(pile.moneyToGive);
}

void Character::OnMathTriggered(MathCollectable& gate) {
    if (!gate.colData) return;
    const MathColEffect effect = MathColOperation(*gate.colData, money, GetScene().GetRandom());
    if (effect.kind == MathColEffect::Kind::gain) IncreaseMoney(effect.amount);
    // A gate's loss brings the haptics but passes false, so the group is not held back. An effect
    // of neither kind changes nothing.
    if (effect.kind == MathColEffect::Kind::loss) SpawnMoneyCollectableOnHit(effect.amount, false);
}

void Character::OnBoxObstacleTriggered(engine::SceneObject& /*obstacle*/) {
    TakeHit("box", true);
}

// Undoes the half turn made by OnLevelCreated, using the rotation saved in OnCreate.
void Character::OnLevelStarted() {
    GetTransform().SetLocalEulerAngles(cachedRotation);
}

void Character::OnLevelCreated() {
    GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

// The target is read from the group at the moment of the call, so levelEndCompletedXPosition must
// be set before.
void Character::MoveToFinishX(float offset) {
    if (playerController)
        engine::MoveX(GetTransform(), playerController->levelEndCompletedXPosition + offset, 0.5f);
}

void Character::MoveToPosOnLevelEnd(glm::vec3 pos, float duration) {
    if (animationController) animationController->OnLevelStarted();
    engine::Move(GetTransform(), pos, duration).SetEase(engine::Ease::Linear);
    // The delay equals the move's duration, so the turn and the camera's new offset start as the
    // character arrives.
    CoroutineHelper::Delayed(
        *this,
        [this] {
            if (animationController) animationController->StartSequence(animationController->TurnRoutine());
            if (CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
                CameraManager::Instance->SmoothFollow->SetLevelEndOffset();
            }
        },
        duration);
}

}  // namespace game
