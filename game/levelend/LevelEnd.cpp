/*
 * Runs the tower finish as one long sequence started when the finish line is reached. PlaylevelEnd
 * builds the tower, lets MoveMoneyAnimation unload each character's stack, then places a pile of
 * bills and lifts it together with the characters. Pay turns the cube held in `lastOne` into the
 * prize, after which the level is won. The steps share `finishCubes`, `moneys` and the position of
 * `moneyPoint`, so their order matters: the tower must stand before the bills are counted, and the
 * rise must end before Pay. OnLevelCreated puts this state back for the next level.
 */
#include "game/levelend/LevelEnd.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyUI.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/levelend/FinishCube.h"
#include "game/levelend/LevelEndMoney.h"
#include "game/levelend/MoneyLabel.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace game {
namespace {

// What one bill of the pile reaches, centred on the bill.
constexpr glm::vec3 kBillReach{3.6f, 0.4f, 1.6f};

// Each cube of the stack one spacing lower in the world, not below `floorY`, without building
// any cube's own matrix (300 cubes a frame while the stacks unload).
void LowerCubes(std::span<engine::Transform* const> cubes, float floorY, const engine::Transform& stack) {
    for (engine::Transform* cube : cubes) {
        // A cube that MovePos has put under the finish is already flying, so its height is left
        // alone.
        if (cube->Parent() != &stack) continue;
        glm::vec3 p = stack.TransformPoint(cube->LocalPosition());
        // Cubes that have come down to the floor stay there while those above keep sinking onto
        // them.
        p.y = std::max(p.y - Carrier::kCubeSpacing, floorY);
        cube->SetLocalPosition(stack.InverseTransformPoint(p));
    }
}

// The world x tween of a cube in its stack: read from the stack's placement and set through its
// cached inverse, building no matrix of the cube's own.
engine::Tween& MoveXInStack(engine::Transform& cube, const engine::Transform* stack, float x,
                            float duration) {
    auto& tween = engine::TweenValue<float>(
        cube.Object().GetScene().Tweens(), [t = &cube] { return t->Position().x; },
        [t = &cube, stack](float value) {
            // Just the world x is replaced. Height and depth are worked out again from the stack
            // each time, so the cube still follows a stack that moves during the tween.
            glm::vec3 p = stack->TransformPoint(t->LocalPosition());
            p.x = value;
            t->SetLocalPosition(stack->InverseTransformPoint(p));
        },
        x, duration);
    // TweenValue is given two lambdas and no object, so the cube is named here as the tween's
    // target.
    tween.SetTarget(&cube, cube.Object().Token());
    return tween;
}

}  // namespace

void LevelEnd::OnCreate() {
    // PlaylevelEnd lifts this point with the pile, so its resting place is kept for OnLevelCreated
    // to restore.
    if (moneyPoint) moneypointPos = moneyPoint->LocalPosition();
}

void LevelEnd::OnEnable() {
    Finish::OnEnable();
    incrementer = 0.1f;
    // CreateCubes adds to this value as it builds and doesn't clear it, so the multipliers start
    // at 1 because of this reset.
    incrementer2 = 0.0f;
}

// 0 means no record. Pay doesn't store index 0, and PlaylevelEnd marks a best cube just for values
// above 0.
int LevelEnd::CubeIndex() const {
    return GetScene().GetServices().Prefs().GetInt(CUBE_INDEX, 0);
}

void LevelEnd::SetCubeIndex(int value) {
    GetScene().GetServices().Prefs().SetInt(CUBE_INDEX, value);
}

void LevelEnd::OnLevelCreated() {
    if (moneyPoint) moneyPoint->SetLocalPosition(moneypointPos);
    // Bills and cubes are switched off rather than destroyed. The lists and `lastOne` are cleared
    // with them, so that nothing from the last tower counts in the next finish.
    for (engine::Transform* bill : moneys) bill->Object().SetActive(false);
    moneys.clear();
    if (pileReach) pileReach->SetEnabled(false);
    for (FinishCube* cube : finishCubes) {
        cube->CloseIndicator();
        cube->Object().SetActive(false);
    }
    finishCubes.clear();
    lastOne = nullptr;
    m_reachedCube.reset();
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow)
        CameraManager::Instance->SmoothFollow->follow = false;
}

void LevelEnd::OnFinishLineReached() {
    if (GameManager::Instance) GameManager::Instance->PlayConfesti();
    StartSequence(PlaylevelEnd());
}

void LevelEnd::CreateCubes() {
    if (!LevelManager::Instance || !cubePoint) return;
    int a = 0;
    const engine::Transform& tower = GetTransform();
    for (int i = 0; i < kCubeCount; ++i) {
        engine::Transform* instance = LevelManager::Instance->GetPrefabInstanceWithID(kCubeTemplateId);
        FinishCube* cube = instance ? instance->Object().GetComponent<FinishCube>() : nullptr;
        if (!cube) return;
        instance->SetParent(&GetTransform(), true);
        // Each cube sits one cube height, in world units, above the one before. The height is read
        // after the reparenting, and the point is converted because the cube is now a child of the
        // finish.
        instance->SetLocalPosition(tower.InverseTransformPoint(
            cubePoint->Position() + glm::vec3(0.0f, static_cast<float>(i) * instance->LossyScale().y, 0.0f)));
        // Every tenth cube starts a new whole number and the cubes between add tenths: cube 0 gets
        // 1.0, cube 9 gets 1.9, cube 10 gets 2.0 and cube 27 gets 3.7.
        if (i == 0 || i % 10 == 0) {
            incrementer2 += 1.0f;
            a = 0;
        }
        const float multiplier = incrementer2 + incrementer * static_cast<float>(a);
        ++a;
        // Cubes past the end of the colour list repeat its last colour: with 10 colours, cube 9
        // and those above it share one.
        const glm::vec4 colour =
            cubeColors.empty()
                ? glm::vec4(1.0f)
                : cubeColors[std::min<std::size_t>(static_cast<std::size_t>(i), cubeColors.size() - 1)];
        cube->Set(multiplier, colour, this, i);
        finishCubes.push_back(cube);
    }
    // The top cube pays three times and, reached, keeps its own index as the best.
    finishCubes.back()->Set(3.0f, cubeColors.empty() ? glm::vec4(1.0f) : cubeColors.back(), this,
                            kCubeCount - 1);
}

int LevelEnd::BillCount(int total) const {
    // With a total of 1000 the money gives 50 bills. If the top of the tower is 20 units above the
    // point and the offset is 0.5, then 20 / 0.5 + 1 = 41 bills are enough, and 41 is returned.
    // The extra bill is there because n bills span n - 1 gaps.
    const int count = std::max(total / 20, 1);
    if (finishCubes.empty() || !moneyPoint || moneyYoffset <= 0.0f) return count;
    const engine::Transform& top = finishCubes.back()->GetTransform();
    const float reach = top.Position().y + top.LossyScale().y * 0.5f - moneyPoint->Position().y;
    const int enough = static_cast<int>(std::ceil(std::max(reach, 0.0f) / moneyYoffset)) + 1;
    return std::min(count, enough);
}

engine::Sequence LevelEnd::PlaylevelEnd() {
    // Both characters are indexed below, so the sequence needs at least two.
    if (!player || player->characters.size() < 2) co_return;
    if (player->PlayerMovement) player->PlayerMovement->IsRotating = false;
    co_await engine::WaitSeconds(2.0f);

    for (Character* character : player->characters) {
        if (character->carrier) character->carrier->isMoving = false;
    }
    CreateCubes();
    // The pile comes seconds later: its bills are made now, a few a frame, not all in its frame.
    // Only a pile the tower bounds: without the tower or the pile's point the count is the
    // money's alone, and no pile is placed without the point.
    if (moneyPoint && moneyYoffset > 0.0f && !finishCubes.empty())
        StartSequence(ReserveBills(BillCount(player->GetTotalCollectedMoneyInLevel())));
    const int best = CubeIndex();
    // The upper bound matters because CreateCubes stops early when it gets no cube, which can
    // leave the tower shorter than the saved index.
    if (best > 0 && best < static_cast<int>(finishCubes.size()))
        finishCubes[static_cast<std::size_t>(best)]->OpenIndicator();
    player->OnFinishLineReachedLevelEndNormal();
    for (Character* character : player->characters) StartSequence(MoveMoneyAnimation(*character));
    Character& beauty = *player->characters[0];
    Character& thief = *player->characters[1];
    // MoveMoneyAnimation sets this flag at its end, even for a character with no carrier, so one
    // without a stack doesn't hold up the finish.
    co_await engine::WaitUntil([&beauty, &thief] { return beauty.waitLevelEnd && thief.waitLevelEnd; });
    co_await engine::WaitSeconds(1.0f);

    if (player->PlayerMovement) player->PlayerMovement->IsUpdatingCharacterPosses = false;
    if (normalCharPoint) beauty.MoveToPosOnLevelEnd(normalCharPoint->Position(), 0.5f);
    if (thiefCharPoint) thief.MoveToPosOnLevelEnd(thiefCharPoint->Position(), 0.5f);
    co_await engine::WaitSeconds(0.5f);

    // The cubes start checking just before the pile is placed, after the unloading and the walk to
    // the end points are over.
    for (FinishCube* cube : finishCubes) cube->checkEnabled = true;
    if (CameraManager::Instance && CameraManager::Instance->Camera) {
        engine::Transform& camera = *CameraManager::Instance->Camera;
        const glm::vec3 euler = camera.LocalEulerAngles();
        engine::Rotate(camera, {23.0f, euler.y, euler.z}, 0.75f);
    }
    const int total = player->GetTotalCollectedMoneyInLevel();
    if (player->levelendMoneyCanvas) player->levelendMoneyCanvas->AnimateMoney(total);
    // Counted before the lift starts, because BillCount measures from where `moneyPoint` stands
    // now.
    const int count = BillCount(total);
    PlaceBills(count);
    // The pile hangs down from `moneyPoint`, so this lift brings the lowest bill to where the top
    // one began: 41 bills at 0.5 apart rise 20 units. The characters get the same distance, time
    // and linear ease, which keeps them level with the top of the pile.
    const float rise = moneyYoffset * static_cast<float>(count - 1);
    for (Character* character : player->characters) {
        engine::MoveY(character->GetTransform(), character->GetTransform().Position().y + rise, 3.0f)
            .SetEase(engine::Ease::Linear);
    }
    if (moneyPoint)
        engine::MoveY(*moneyPoint, moneyPoint->Position().y + rise, 3.0f).SetEase(engine::Ease::Linear);
    // As long as the lift tweens above, so that Pay runs when the pile has finished rising.
    co_await engine::WaitSeconds(3.0f);

    Pay(total);
    co_await engine::WaitSeconds(2.0f);

    if (GameManager::Instance) GameManager::Instance->GameOver(GameResult::Win);
    if (AdvertisementManager::Instance) AdvertisementManager::Instance->ShowInter(ADType::AfterBoxOpened);
}

void LevelEnd::PlaceBills(int count) {
    if (!moneyPoint || !LevelManager::Instance) return;
    const engine::Transform& pile = *moneyPoint;
    for (int k = 0; k < count; ++k) {
        engine::Transform* bill = LevelManager::Instance->GetPrefabInstanceWithID(kBillTemplateId);
        if (!bill) return;
        bill->SetParent(moneyPoint, true);
        // Bill 0 lies at the point and each later one an offset lower. StretchReach relies on this
        // order: the front of `moneys` is the top bill and the back is the lowest.
        bill->SetLocalPosition(pile.InverseTransformPoint(
            moneyPoint->Position() - glm::vec3(0.0f, moneyYoffset * static_cast<float>(k), 0.0f)));
        moneys.push_back(bill);
    }
    StretchReach();
}

void LevelEnd::StretchReach() {
    if (!pileReach || moneys.empty()) return;
    // Placed as the top bill is (both are children of the pile's point), down to the lowest one.
    const engine::Transform& top = *moneys.front();
    engine::Transform& reach = pileReach->GetTransform();
    reach.SetLocalPlacement(top.LocalPosition(), top.LocalRotation(), top.LocalScale());
    // Measured in the top bill's own space, so its scale is already accounted for. With the lowest
    // bill 9.5 below, the box is 9.9 high and centred at -4.75, reaching from 0.2 above the top
    // bill's centre to 0.2 below the lowest one's. A single bill gives depth 0 and the plain
    // reach.
    const float depth = -reach.InverseTransformPoint(moneys.back()->Position()).y;
    pileReach->SetSize({kBillReach.x, kBillReach.y + depth, kBillReach.z});
    pileReach->SetCenter({0.0f, -depth / 2.0f, 0.0f});
    pileReach->SetEnabled(true);
}

engine::Sequence LevelEnd::ReserveBills(int count) {
    constexpr int kBillsPerFrame = 2;
    PrefabData* bills =
        LevelManager::Instance ? LevelManager::Instance->GamePrefabDatas.Find(kBillTemplateId) : nullptr;
    // GrowTowards is asked again each frame until it reports that it is done. With no level
    // manager or no bill entry the sequence ends at once.
    while (bills && !bills->GrowTowards(static_cast<std::size_t>(count), kBillsPerFrame))
        co_await engine::NextFrame();
}

void LevelEnd::Pay(int total) {
    // A pile that reached nothing is paid by the bottom cube, whose multiplier is 1.0. Without a
    // tower the multiplier is 1 as well.
    FinishCube* reached = lastOne ? lastOne : (finishCubes.empty() ? nullptr : finishCubes.front());
    const float multiplier = reached ? reached->multplier : 1.0f;
    if (reached) {
        m_reachedCube = reached->index;
        // Equalling the record also counts, which moves the indicator again and saves the same
        // index. The bottom cube is left out because 0 stands for no record.
        if (reached->index != 0 && reached->index >= CubeIndex()) {
            for (FinishCube* cube : finishCubes) cube->CloseIndicator();
            reached->OpenIndicator();
            SetCubeIndex(reached->index);
        }
    }
    const int prize = MultipliedMoney(multiplier, total);
    // Just the part above `total` is added to the player's money, while the canvas shows the whole
    // prize: a prize of 300 on a total of 200 adds 100.
    const int inc = prize - total;
    if (MoneyUI::Instance) MoneyUI::Instance->IncreaseMoney(inc, false);
    if (AnalyticsManager::instance && LevelManager::Instance) {
        AnalyticsManager::instance->SendTransactionEvent(LevelManager::Instance->GetCurrentLevelID(),
                                                         MoneyUI::money, inc, MoneyUI::Money(GetScene()),
                                                         "level_end");
    }
    if (player && player->levelendMoneyCanvas) {
        if (MoneyUI::Instance && player->levelendMoneyCanvas->panel) {
            MoneyUI::Instance->Anim(player->levelendMoneyCanvas->panel->GetTransform().Position());
        }
        player->levelendMoneyCanvas->SetMoney(static_cast<float>(prize));
    }
}

engine::Sequence LevelEnd::MoveMoneyAnimation(Character& character) {
    Carrier* carrier = character.carrier;
    if (carrier && carrier->CubesParent) {
        const float yy = carrier->CubesParent->Position().y;
        const auto stack = carrier->CubesParent;
        // The count is fixed here and used as the loop's bound, so the carrier must not drop cubes
        // from `CurrentCubes` while this sequence runs.
        const int n = static_cast<int>(carrier->CurrentCubes.size());
        for (int c = 0; c < n; ++c) {
            StartSequence(MovePos(*carrier->CurrentCubes[static_cast<std::size_t>(c)], stack));
            // The pause shrinks as the stack grows, to keep big stacks from taking too long. Four
            // cubes wait 0.125 s each, 50 wait 0.1 s each, or 5 s in all, and 100 wait 0.005 s
            // each. From 200 every second cube waits, and from 300 every tenth, for one physics
            // step.
            if (n <= 50) {
                co_await engine::WaitSeconds(std::clamp(1.0f / static_cast<float>(n), 0.1f, 0.125f));
            } else if (n < 200) {
                co_await engine::WaitSeconds(std::clamp(1.0f / static_cast<float>(n), 0.001f, 0.005f));
            } else if (n < 300) {
                if (c % 2 == 0) co_await engine::WaitSeconds(0.005f);
            } else if (c % 10 == 0) {
                co_await engine::NextFixedStep();
            }
            // After each launch the cubes still waiting drop one place, down to the height of the
            // stack's parent, so the stack sinks as it empties.
            LowerCubes(std::span(carrier->CurrentCubes).subspan(static_cast<std::size_t>(c) + 1), yy, *stack);
        }
    }
    character.waitLevelEnd = true;
}

engine::Sequence LevelEnd::MovePos(engine::Transform& cube, const engine::Transform* stack) {
    // The cube may be gone by the time a tween ends, so the handle is checked after the waits
    // before the cube is touched again.
    engine::Handle<engine::SceneObject> alive(&cube.Object());
    if (startStackMovePos) {
        // To the start in the finish's space, which stands still: the same path, set locally each
        // frame instead of through the inverse of the carrier's placement (hundreds fly at once).
        engine::Transform* from = cube.Parent();
        engine::Handle<engine::SceneObject> fromAlive(from ? &from->Object() : nullptr);
        const engine::Transform& finish = GetTransform();
        cube.SetParent(&GetTransform(), true);
        engine::Tween& toStart =
            engine::LocalMove(cube, finish.InverseTransformPoint(startStackMovePos->Position()), 0.75f);
        co_await engine::WaitForCompletion(toStart);
        // Across with its stack again: its height and depth go along when the couple walks on.
        if (alive && fromAlive) cube.SetParent(from, true);
    }
    if (!alive) co_return;
    if (endStackMovePos) {
        const float x = endStackMovePos->Position().x;
        // The cube may not be back in its stack, for example if its old parent vanished during the
        // flight. It then gets a plain world x tween.
        engine::Tween& across =
            cube.Parent() == stack ? MoveXInStack(cube, stack, x, 1.0f) : engine::MoveX(cube, x, 1.0f);
        co_await engine::WaitForCompletion(across);
    }
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
    if (alive) alive->SetActive(false);
}

}  // namespace game
