/*
 * Runs the character offer from opening to closing. Open places the two visuals, shows the panel
 * and swaps the game camera for the stage; Update then turns the platform with the drag. The
 * player's answer arrives through `answers`, which OnCreate connects to the two button handlers.
 * LoseButton_OnClick undoes what Open set up, and isOpen keeps both it and Update idle while no
 * offer is shown.
 */
#include "game/economy/CharacterOfferPopUp.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopItemData.h"
#include "game/economy/ShopManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerMovement.h"

#include <cmath>
#include <string>

namespace game {

CharacterOfferPopUp* CharacterOfferPopUp::instance = nullptr;

void CharacterOfferPopUp::OnCreate() {
    instance = this;
    // The handlers capture this component, which is why OnDestroy has to disconnect them.
    answers.Connect({"character_popup_rewarded", [this] { return isOpen; }, [this] { OnWButtonClicked(); },
                     [this] { LoseButton_OnClick(); }});
}

void CharacterOfferPopUp::OnDestroy() {
    if (instance == this) instance = nullptr;
    answers.Disconnect();
}

void CharacterOfferPopUp::SetGameCameraShown(bool shown) {
    if (CameraManager* cameras = CameraManager::Instance; cameras && cameras->mCamera)
        cameras->mCamera->Object().SetActive(shown);
    // The stage is always the opposite of the game camera, and is switched even when there is no
    // camera manager.
    if (stage) stage->SetActive(!shown);
}

void CharacterOfferPopUp::AddVisual(const ShopCharacterItemDataDetail& set, bool thief) {
    const auto& look = thief ? set.thiefPrefab : set.beautyPrefab;
    engine::Transform* point = thief ? thiefPoint : beautyPoint;
    // A missing prefab or point leaves out that one character; the offer still opens.
    if (!look || !point) return;
    engine::SceneObject& visual = look->Instantiate(GetScene(), point);
    // Clears the visual's own offset, turn and scale, so that it stands exactly as its point does.
    visual.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    visual.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    visual.GetTransform().SetLocalScale(glm::vec3(1.0f));
    lastVisuals.push_back(&visual);
}

void CharacterOfferPopUp::Open(const ShopCharacterItemDataDetail& set) {
    // Keeps the address, not a copy: the set must stay alive for as long as OnWButtonClicked may
    // read it.
    data = &set;
    isOpen = true;
    answers.Opened();
    if (descriptionText) descriptionText->text = set.description;
    // Undoes the turn that a drag gave the platform in an earlier offer.
    if (platform) platform->SetLocalEulerAngles({0.0f, ShopCharactersUI::kPlatformOpeningYaw, 0.0f});
    AddVisual(set, false);
    AddVisual(set, true);
    if (basePanel) basePanel->SetActive(true);
    SetGameCameraShown(false);
}

void CharacterOfferPopUp::LoseButton_OnClick() {
    // A second call does nothing, so onClosed is raised once for each opening.
    if (!isOpen) return;
    answers.Closed();
    SetGameCameraShown(true);
    isOpen = false;
    if (basePanel) basePanel->SetActive(false);
    for (engine::SceneObject* visual : lastVisuals) GetScene().Destroy(*visual);
    // The pointers are of no use after Destroy; left in the list, they would be destroyed again at
    // the next close.
    lastVisuals.clear();
    // Raised once isOpen is false and the visuals are gone, so listeners find the offer closed;
    // the shop opens only after they have run.
    onClosed.Raise();
    if (RemoteValues(*this).land_to_shop_after_character_popup() && ShopManager::instance)
        ShopManager::instance->Open();
}

void CharacterOfferPopUp::OnWButtonClicked() {
    if (!data) return;
    // The callbacks take the id by value, so they do not depend on `data`, which another Open can
    // change before they run.
    const int id = data->itemId;
    answers.AskForAd(
        [this, id] {
            ShopManager* shop = ShopManager::instance;
            if (!shop) return;
            // Ownership is stored before the character is selected.
            ShopManager::SetItemOwned(GetScene().GetServices().Prefs(), ShopCategory::main,
                                      ShopItemType::character, id);
            if (shop->charactersUI) shop->charactersUI->OnCharacterSelected(id);
        },
        [id] {
            if (!AnalyticsManager::instance) return;
            const int level = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
            AnalyticsManager::instance->SendRwButton(level, "rw_characterpopup",
                                                     "character" + std::to_string(id));
        });
}

void CharacterOfferPopUp::Update() {
    if (!isOpen || !platform) return;
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    VibrationsManager* haptics = VibrationsManager::Instance;
    if ((pointer.pressedThisFrame || pointer.releasedThisFrame) && haptics) haptics->PlayLight();
    const float d = PlayerMovement::CheckSwipeByInputPosition(
        pointer, pointer.position.x, SwipeStartPosition, CurrentSwipePosition, mDifference, left_right_speed);
    // Movement of 0.1 or less leaves the platform still. Beyond that the remote speed scales it: a
    // speed of 20 and d of 0.5 turn it by 10 degrees about its own vertical axis.
    if (std::abs(d) > 0.1f) {
        const float degrees = RemoteValues(*this).shop_character_rotate_speed() * d;
        platform->SetLocalRotation(platform->LocalRotation() *
                                   glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace game
