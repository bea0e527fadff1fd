/*
 * Decides on each ladder cube whether a character climbs on or stops, and pays out at the stop.
 * OnTriggered compares the character's money with the next cube's threshold, then either removes a
 * share of the carried cubes, calls Stop, or calls StopAtTop on the last cube. Pay-outs add up in
 * a static total on LevelEndLadder. Set must have linked the ladder, as a cube without one ignores
 * triggers.
 */
#include "game/levelend/FinishLadderCube.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/time/Delayed.h"
#include "engine/ui/Text.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/levelend/LevelEndMoney.h"
#include "game/levelend/MoneyLabel.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void FinishLadderCube::OnCreate() {
    if (!rnd) rnd = Object().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!col) col = Object().GetComponentInChildren<engine::Collider>(true);
}

void FinishLadderCube::Set(float x, int threshold, glm::vec4 c, int cubeIndex, LevelEndLadder* owner) {
    if (xText) xText->text = fmt::format("{:g}x", x);
    if (moneyText) moneyText->text = fmt::format("${}", threshold);
    if (rnd) rnd->tint = c;
    multplier = x;
    index = cubeIndex;
    // A copy for this cube; the climbing tests below read the thresholds in ladderCubeDatas.
    money = threshold;
    le = owner;
}

bool FinishLadderCube::IsTop() const {
    return le && index + 1 == static_cast<int>(le->ladderCubeDatas.size());
}

// Counts the thresholds the money covers: 250 against 100, 200 and 300 gives 2. It is at least 1
// because OnTriggered divides by it.
int FinishLadderCube::GetTargetIndex(const Character& character) const {
    if (!le) return 1;
    const auto reached =
        std::count_if(le->ladderCubeDatas.begin(), le->ladderCubeDatas.end(),
                      [&character](const LadderCubeData& d) { return character.money >= d.money; });
    return std::max(static_cast<int>(reached), 1);
}

// Only the gain over the carried money is added: if 300 multiplies to 600, the total grows by 300.
// The sum is made in 64 bits and clamped, so it stays within an int.
void FinishLadderCube::GiveMoney(const Character& character) const {
    const std::int64_t bonus =
        static_cast<std::int64_t>(MultipliedMoney(multplier, character.money)) - character.money;
    const std::int64_t total = static_cast<std::int64_t>(LevelEndLadder::totalMoneyOnLevelEnd) + bonus;
    LevelEndLadder::totalMoneyOnLevelEnd = static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

// Sum of 1 to n: 4 cubes give 10.
int FinishLadderCube::TotalCountofCubeWeight() const {
    const int n = le ? static_cast<int>(le->ladderCubeDatas.size()) : 0;
    return n * (n + 1) / 2;
}

void FinishLadderCube::OnTriggered(Character& character) {
    if (!le || le->ladderCubeDatas.empty() || le->HasStopped(character)) return;
    if (RemoteValues(*this).level_end_cube_effects_active()) {
        for (engine::ParticleEffect* effect : effects) effect->Play(true);
    }
    const int count = static_cast<int>(le->ladderCubeDatas.size());
    // On the top cube this clamps back to the cube itself, so a character short of the top's own
    // threshold goes to Stop. With thresholds 100, 200 and 300, money of 250 passes cube 0 and
    // stops on cube 1.
    const LadderCubeData& next =
        le->ladderCubeDatas[static_cast<std::size_t>(std::clamp(index + 1, 0, count - 1))];
    const int shown = MultipliedMoney(multplier, character.money);
    if (character.money < next.money) {
        Stop(character);
    } else if (IsTop()) {
        StopAtTop(character);
    } else {
        // With 30 carried cubes and 2 thresholds covered, 15 go at this step; the division rounds
        // down.
        const int perCube = character.carrierCubeCount / GetTargetIndex(character);
        StartSequence(RemoveCubes(character, perCube, 0.015f));
        if (character.levelEndLadderMoneyCanvas) character.levelEndLadderMoneyCanvas->AnimateMoney(shown);
    }
    if (VibrationsManager::Instance) {
        VibrationsManager::Instance->PlayActionMaded();
        engine::RunDelayed(
            *this,
            [] {
                if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
            },
            0.025f);
    }
}

// The stop is recorded at once, but the dance and the pay-out wait for kStopDelay. The character
// may be gone by then, so the delayed part goes through a handle.
void FinishLadderCube::Stop(Character& character) {
    le->RecordStop(character, index, false);
    StartSequence(RemoveCubes(character, character.carrierCubeCount, 0.01f));
    engine::Handle<Character> who(&character);
    engine::RunDelayed(
        *this,
        [this, who] {
            Character* c = who.Get();
            if (!c) return;
            c->GetTransform().SetParent(&le->GetTransform(), true);
            if (c->animationController) c->animationController->PlayDanceAnim();
            // The flag and the money are in place before ChekPlayerStopped is called.
            c->stoppedOnLevelEnd = true;
            GiveMoney(*c);
            le->ChekPlayerStopped();
            if (c->levelEndLadderMoneyCanvas) c->levelEndLadderMoneyCanvas->AnimateScale();
        },
        kStopDelay);
}

// Unlike Stop, this sets the flag and pays at once; halting the player's movement, the dance and
// the report to the ladder wait for kTopStopDelay.
void FinishLadderCube::StopAtTop(Character& character) {
    le->RecordStop(character, index, true);
    character.stoppedOnLevelEnd = true;
    StartSequence(RemoveCubes(character, character.carrierCubeCount, 0.01f));
    if (character.levelEndLadderMoneyCanvas) {
        character.levelEndLadderMoneyCanvas->AnimateMoney(MultipliedMoney(multplier, character.money));
    }
    GiveMoney(character);
    engine::Handle<Character> who(&character);
    engine::RunDelayed(
        *this,
        [this, who] {
            Character* c = who.Get();
            if (!c) return;
            if (le->player && le->player->PlayerMovement) le->player->PlayerMovement->IsMoving = false;
            if (c->animationController) c->animationController->PlayDanceAnim();
            if (c->levelEndLadderMoneyCanvas) c->levelEndLadderMoneyCanvas->AnimateScale();
            le->OnPlayersReachedBoxEnd();
        },
        kTopStopDelay);
}

// Drops the cubes one by one, so 20 cubes at 0.01 seconds take about 0.2 seconds; a count of 0
// does nothing.
engine::Sequence FinishLadderCube::RemoveCubes(Character& character, int count, float interval) {
    engine::Handle<Character> who(&character);
    for (int i = 0; i < count; ++i) {
        // Looked up again after every wait, since the character may be destroyed between two
        // cubes.
        Character* c = who.Get();
        if (!c || !c->carrier) co_return;
        c->carrier->DeleteLastCube();
        co_await engine::WaitSeconds(interval);
    }
}

}  // namespace game
