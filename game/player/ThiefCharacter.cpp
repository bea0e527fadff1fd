/*
 * Fills in the thief's side of the shared character: money from pick-ups, the busted label and the
 * awards on his back. OnCreate caches the widgets and the label's resting position, and SetVisuals
 * hangs the award holder on the model again each time the visuals are set. Reset hides the label
 * and the awards; OpenBusted and OpenAward bring them out with short tweens. A remote value picks
 * between the image and the text form of the label, and Reset and OpenBusted each read it anew.
 */
#include "game/player/ThiefCharacter.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/services/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Extensions.h"
#include "game/core/RemoteValues.h"
#include "game/levelend/Awards.h"
#include "game/player/CharacterAnimationController.h"
#include "game/screens/EndUI.h"

#include <algorithm>

namespace game {

// An empty id stands for having no awards manager or no current award.
std::string ThiefCharacter::CurrentAwardId() const {
    const AwardData* current = Awards::instance ? Awards::instance->GetCurrentAwardData() : nullptr;
    return current ? current->id : std::string();
}

void ThiefCharacter::OnCreate() {
    Character::OnCreate();
    animationC = Object().GetComponent<ThiefCharAnimationController>();
    if (busted) bustedRect = busted->Object().GetComponent<engine::RectTransform>();
    if (bustedText) bustedTextrect = bustedText->Object().GetComponent<engine::RectTransform>();
    if (bustedRect) bustedCachedPos = bustedRect->AnchoredPosition();
    SetAwardParent();
}

void ThiefCharacter::SetVisuals() {
    Character::SetVisuals();
    if (awardsOnBack) awardsOnBack->SetParent(rb ? &rb->GetTransform() : &GetTransform(), true);
    SetAwardParent();
}

// If no child has the bone's name, the holder keeps the parent it had: after SetVisuals, the body
// or the thief himself. Zeroing the local position and rotation places it at the bone's origin.
void ThiefCharacter::SetAwardParent() {
    if (!awardsOnBack) return;
    awardParent = Extensions::FindChildByRecursion(&GetTransform(), awardParentFindStr);
    if (!awardParent) return;
    awardsOnBack->SetParent(awardParent, true);
    awardsOnBack->SetLocalPosition(glm::vec3(0.0f));
    awardsOnBack->SetLocalEulerAngles(glm::vec3(0.0f));
}

void ThiefCharacter::Reset() {
    Character::Reset();
    const bool text = RemoteValues(*this).ingame_busted_text();
    engine::Graphic* label = text ? static_cast<engine::Graphic*>(bustedText) : busted;
    engine::RectTransform* rect = text ? bustedTextrect : bustedRect;
    if (label) {
        label->Object().SetActive(false);
        label->SetAlpha(1.0f);
    }
    if (rect) rect->SetAnchoredPosition(bustedCachedPos);
    for (const ThiefAward& award : awards) {
        if (award.award) award.award->SetActive(false);
    }
}

// isBusted is set even without a label, since EndUI reads it to show the busted panel and skip the
// leaderboard. The label fades in over 1.2 seconds while its y moves 200 units from the resting
// place.
void ThiefCharacter::OpenBusted() {
    EndUI::isBusted = true;
    const bool text = RemoteValues(*this).ingame_busted_text();
    engine::Graphic* label = text ? static_cast<engine::Graphic*>(bustedText) : busted;
    engine::RectTransform* rect = text ? bustedTextrect : bustedRect;
    if (!label) return;
    label->SetAlpha(0.0f);
    label->Object().SetActive(true);
    if (rect) engine::TweenAnchoredPositionY(*rect, bustedCachedPos.y + 200.0f, 1.2f);
    engine::TweenAlpha(*label, 1.0f, 1.2f);
}

void ThiefCharacter::OpenAward() {
    OpenAward(CurrentAwardId());
}

void ThiefCharacter::OpenAward(const std::string& awardId) {
    const auto entry = std::find_if(awards.begin(), awards.end(),
                                    [&awardId](const ThiefAward& a) { return a.id == awardId; });
    if (entry == awards.end() || !entry->award) return;
    engine::Transform& t = entry->award->GetTransform();
    // Read before the scale is zeroed, as it is the size the award grows back to.
    const glm::vec3 scale = t.LocalScale();
    t.SetLocalScale(glm::vec3(0.0f));
    entry->award->SetActive(true);
    engine::Scale(t, scale, 0.35f);
}

void ThiefCharacter::OnGuardTriggered() {
    TakeHit("guard", false);
}

void ThiefCharacter::OnBankcaseTriggered(engine::SceneObject& /*bankcase*/) {
    IncreaseMoney(400);
}

void ThiefCharacter::OnCivilTriggered(int civilMoney) {
    IncreaseMoney(civilMoney);
}

void ThiefCharacter::OnBagTriggered() {
    IncreaseMoney(50);
}

// A thief who has failed gets no level-end animation.
void ThiefCharacter::OnLevelEnded() {
    if (!failed && animationC) animationC->OnLevelEnd();
}

void ThiefCharacter::MoveToDefaultX() {
    MoveToFinishX(-1.2f);
}

engine::SceneObject* ThiefCharacter::CreateCharacterVisual(const ShopCharacterItemDataDetail& item) {
    return InstantiateVisual(item, CharacterType::thief);
}

}  // namespace game
