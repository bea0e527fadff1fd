/*
 * Plays the opening of the prize box and puts the box back for the next level. OpenDoors starts
 * OpenAnim, which may first wait for `openButtonClicked`, set by the button or by a timer. It then
 * fetches the award, shakes the box, swings the doors, brings the award out and wins the level.
 * Reset undoes these changes with the pose that OnCreate stored, so OnCreate has to run before the
 * first Reset.
 */
#include "game/levelend/LevelEndBox.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/time/Delayed.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisementManager.h"
#include "game/collectables/RotateSelf.h"
#include "game/core/RemoteValues.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/levelend/Awards.h"
#include "game/levelend/Key.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/screens/EndUI.h"

#include <algorithm>

namespace game {

void LevelEndBox::OnCreate() {
    engine::Transform& t = GetTransform();
    // The opening lifts, turns and shrinks the box, so its starting pose is kept here for Reset.
    cachedLocalPos = t.LocalPosition();
    cachedRot = t.LocalEulerAngles();
    cachedScale = t.LocalScale();
    if (!RemoteValues(*this).level_end_box_effects_active()) {
        for (engine::ParticleEffect* effect : staticEffects) effect->Object().SetActive(false);
    }
}

engine::Button* LevelEndBox::OpenBoxButton() const {
    return EndUI::Instance ? EndUI::Instance->openBoxButton : nullptr;
}

void LevelEndBox::OnEnable() {
    if (engine::Button* button = OpenBoxButton())
        m_openClick = button->onClick.Add([this] { OpenBoxButtonOnClicked(); });
}

void LevelEndBox::OnDisable() {
    m_openClick.Reset();
}

// Just raises the flag. OpenAnim, waiting on it, carries on from there.
void LevelEndBox::OpenBoxButtonOnClicked() {
    openButtonClicked = true;
    if (engine::Button* button = OpenBoxButton()) button->Object().SetActive(false);
}

void LevelEndBox::Reset() {
    // By the end of the opening the award hangs under the box's parent, not the box, so it is
    // destroyed by its own pointer.
    if (award) GetScene().Destroy(*award);
    award = nullptr;
    opened = false;
    // Running tweens on the box are stopped before the pose is restored, or they would go on
    // writing over it.
    GetScene().Tweens().KillTarget(&GetTransform());
    for (engine::Transform* door : {leftDoor, rightDoor}) {
        if (door) door->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(cachedLocalPos);
    t.SetLocalEulerAngles(cachedRot);
    t.SetLocalScale(cachedScale);
    openButtonClicked = false;
    if (newItemUnlockedText) newItemUnlockedText->SetLocalScale(glm::vec3(0.0f));
}

void LevelEndBox::OpenDoors(LevelEndLadder& le) {
    StartSequence(OpenAnim(le));
}

engine::Sequence LevelEndBox::OpenAnim(LevelEndLadder& le) {
    SmoothFollow* camera = CameraManager::Instance ? CameraManager::Instance->SmoothFollow : nullptr;
    if (camera) camera->SetLevelEndBoxState();
    const RemoteValues remote(*this);
    if (remote.level_end_openbox_button()) {
        engine::Button* button = OpenBoxButton();
        if (button) button->Object().SetActive(true);
        if (LevelManager::Instance) {
            // The timer runs on the level manager and can outlast the box, so it holds a handle
            // and does nothing if the box is gone. Firing after a click just sets the flag again.
            engine::Handle<LevelEndBox> self(this);
            engine::RunDelayed(
                *LevelManager::Instance,
                [self] {
                    if (LevelEndBox* box = self.Get()) box->openButtonClicked = true;
                },
                remote.level_end_openboxbutton_autoopen_time());
        }
        co_await engine::WaitUntil([this] { return openButtonClicked; });
        if (button) button->Object().SetActive(false);
    }

    Awards* awards = Awards::instance;
    if (awards && !awards->availableAwards.empty() && LevelManager::Instance) {
        const int n = static_cast<int>(awards->availableAwards.size());
        // The last index can lie outside the list, so it is clamped: with 5 awards, an index of 5
        // names entry 4.
        const std::string& item =
            awards->availableAwards[static_cast<std::size_t>(std::clamp(awards->LastAwardIndex(), 0, n - 1))]
                .id;
        GetScene().GetServices().Publisher().CustomEvent("levelend_box_opened",
                                                         LevelManager::Instance->GetCurrentLevelID(),
                                                         engine::EventParams().String("item", item));
    }
    award = awards ? awards->GetNextAward(nullptr) : nullptr;
    if (award) {
        // The award waits hidden inside the box, riding along with the lift, until the shaking is
        // over.
        award->SetActive(false);
        award->GetTransform().SetParent(&GetTransform(), false);
        award->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    }

    const bool effects = remote.level_end_box_effects_active();
    // The lift takes 2 s, and the waits of 1.5, 0.25 and 0.25 s below add up to the same, so the
    // doors begin to swing as the box arrives at the top.
    engine::LocalMoveY(GetTransform(), cachedLocalPos.y + 1.0f, 2.0f);
    if (effects && rotatingEffect) rotatingEffect->Play(true);
    engine::ShakeRotation(GetTransform(), 1.75f, glm::vec3(10.0f, 30.0f, 0.0f), 10, 90.0f, true);
    co_await engine::WaitSeconds(1.5f);

    // Turns the box back to its stored rotation after the shake, before the doors open.
    engine::LocalRotate(GetTransform(), cachedRot, 0.25f);
    co_await engine::WaitSeconds(0.25f);

    if (award) award->SetActive(true);
    if (newItemUnlockedText) engine::Scale(*newItemUnlockedText, 1.0f, 0.5f);
    if (effects) {
        if (rotatingEffect) rotatingEffect->Stop(true);
        for (engine::ParticleEffect* effect : fireworks) effect->Play(true);
    }
    co_await engine::WaitSeconds(0.25f);

    if (rightDoor) engine::LocalRotate(*rightDoor, {0.0f, -120.0f, 0.0f}, 1.0f);
    if (leftDoor) engine::LocalRotate(*leftDoor, {0.0f, 120.0f, 0.0f}, 1.0f);
    // Set as the doors start to swing, not when the sequence ends. LevelEndLadder::BoxOpened
    // reports this flag.
    opened = true;
    co_await engine::WaitSeconds(0.5f);

    engine::Transform* keyHolder =
        le.GetTransform().ChildCount() > 0 ? &le.GetTransform().GetChild(0) : &le.GetTransform();
    // Collected keys were attached to the doors. They go back under the holder that PlaceKey also
    // uses, and are hidden before the box shrinks away.
    for (Key* key : {le.leftKey, le.rightKey}) {
        if (!key) continue;
        key->GetTransform().SetParent(keyHolder, true);
        key->Object().SetActive(false);
    }
    engine::Scale(GetTransform(), 0.0f, 0.4f);
    if (camera) camera->SetLevelEndLadderState();
    if (award) {
        // Taken out of the box with its world placement kept, so that it can grow to scale 4 while
        // the box shrinks to nothing.
        award->GetTransform().SetParent(GetTransform().Parent(), true);
        if (auto* spin = award->GetComponent<RotateSelf>()) spin->SetEnabled(true);
        engine::Scale(award->GetTransform(), 4.0f, 0.4f);
    }
    co_await engine::WaitSeconds(1.5f);

    if (GameManager::Instance) GameManager::Instance->GameOver(GameResult::Win);
    if (AdvertisementManager::Instance) AdvertisementManager::Instance->ShowInter(ADType::AfterBoxOpened);
}

}  // namespace game
