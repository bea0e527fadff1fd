/*
 * Turns the shop's civilian records into road objects and shop pictures. AddCivilianTemplates
 * registers a template per record whose builder runs BuildCivilian, while AddCivilianPictures
 * draws three portraits from the same records. Both take their colours from CivilianClothes, which
 * depends only on the record's id and gender, so a person looks alike on the road and in the shop
 * without any stored choice.
 */
#include "content/templates/CivilianTemplates.h"

#include "content/TemplateTable.h"
#include "content/characters/CharacterPortraits.h"
#include "content/templates/PersonParts.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/RoadObjectPictures.h"
#include "content/templates/TemplateIds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CivilCollectable.h"
#include "game/economy/ShopItemData.h"
#include "game/player/CharacterPoser.h"

#include <array>

namespace content {
namespace {

using engine::PrimitiveKind;

// Clothes by record, so neighbouring civilians on a road look apart.
constexpr std::array<glm::vec4, 6> kTops = {{{0.9f, 0.42f, 0.2f, 1.0f},
                                             {0.2f, 0.66f, 0.62f, 1.0f},
                                             {0.7f, 0.3f, 0.78f, 1.0f},
                                             {0.95f, 0.8f, 0.25f, 1.0f},
                                             {0.35f, 0.55f, 0.9f, 1.0f},
                                             {0.85f, 0.25f, 0.35f, 1.0f}}};
// Three bottoms against six tops means ids 0 and 3 share a bottom but not a top. With the four
// hair colours, the whole set of colours repeats after 12 ids.
constexpr std::array<glm::vec4, 3> kBottoms = {
    {{0.25f, 0.27f, 0.35f, 1.0f}, {0.45f, 0.32f, 0.2f, 1.0f}, {0.15f, 0.15f, 0.16f, 1.0f}}};
constexpr std::array<glm::vec4, 4> kHair = {{{0.16f, 0.1f, 0.06f, 1.0f},
                                             {0.85f, 0.68f, 0.3f, 1.0f},
                                             {0.55f, 0.2f, 0.1f, 1.0f},
                                             {0.1f, 0.1f, 0.1f, 1.0f}}};

// Wraps any id into the list. The sign is dropped before the cast, since a negative number cast
// straight to size_t would become a huge one: -7 becomes 7, and 7 % 6 picks entry 1.
template <std::size_t N>
glm::vec4 Pick(const std::array<glm::vec4, N>& colors, int itemId) {
    return colors[static_cast<std::size_t>(itemId < 0 ? -itemId : itemId) % N];
}

// Hair is picked one entry further on, so id 7 gets top 1, bottom 1 and hair 0. Gender alone
// decides both the long hair and the skirt.
PersonLook CivilianClothes(const game::ShopCivilItemDataDetail& record) {
    const bool female = record.gender == game::Gender::female;
    return {Pick(kTops, record.itemId), Pick(kBottoms, record.itemId), Pick(kHair, record.itemId + 1), female,
            female};
}

// Adds the collectable component first and then fills in its pointers as each part is built, so
// every part it refers to belongs to this same object.
void BuildCivilian(engine::SceneObject& root, const game::ShopCivilItemDataDetail& record) {
    auto& civil = root.AddComponent<game::CivilCollectable>();
    civil.itemId = record.itemId;
    MakePlaceable(root, TemplateIds::Civilian(record.itemId), true);
    // A box 2 units high centred at 1, so it reaches from the ground to just above the head.
    civil.col = &AddCollectableTrigger(root, {1.0f, 2.0f, 0.7f}, {0.0f, 1.0f, 0.0f}, kReachAhead);

    const PersonParts person = AddPerson(root.GetTransform(), CivilianClothes(record));
    civil.rend = person.torso;
    civil.normalTexture = Pictures::kCivilClothes;
    civil.loveTexture = Pictures::kCivilClothesLove;
    // Both pictures are stored on the component, but only the normal one is put on the torso, so
    // each new civilian starts uncharmed.
    civil.rend->material->mainTexture = civil.normalTexture;

    // Aloof behind dark glasses until charmed.
    engine::MeshRenderer& glasses = AddPart(*person.head, "Sunglasses", PrimitiveKind::Cube,
                                            Colors::kGunMetal, {{0.0f, 0.03f, -0.2f}, {0.34f, 0.08f, 0.04f}});
    civil.afterTriggerObjects = {&glasses.Object()};
    // Hung on the arm rather than the root, so the stack follows the arm when a clip moves it.
    civil.visualMoneyStack = &AddMoneyStack(*person.leftArm, "MoneyStack", {{0.0f, -0.6f, -0.14f}}, 4);
    civil.loveParticle = &AddHearts(root.GetTransform(), {0.0f, 2.25f, 0.0f});

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeController(CivilianAnimations());
    civil.animator = &animator;
    root.AddComponent<game::CharacterPoser>().onlyInView = true;
    civil.loveIdleAnim = CivilianLoveIdle();
}

}  // namespace

void AddCivilianTemplates(TemplateTable& table, const game::ShopCivilItemData& civilians) {
    for (const auto& record : civilians.items) {
        if (!record) continue;
        // The name is only a label: an unnamed record 7 becomes "Civilian7". The template is found
        // by the id, so two records with the same name do not clash, but two with the same id
        // would ask for the same key.
        const std::string name = record->civilName.empty() ? "Civilian" + std::to_string(record->itemId)
                                                           : "Civilian " + record->civilName;
        table.Add(TemplateIds::Civilian(record->itemId),
                  std::make_shared<engine::ObjectTemplate>(
                      name, [record](engine::SceneObject& root) { BuildCivilian(root, *record); }),
                  5);
    }
}

void AddCivilianPictures(const game::ShopCivilItemData& civilians, engine::BitmapLibrary& library) {
    for (const auto& record : civilians.items) {
        const PersonLook clothes = CivilianClothes(*record);
        CharacterLook look;
        // Only the top, the hair and the dress flag carry over to the portrait; the colour of the
        // bottoms is not passed on.
        look.outfit = clothes.top;
        look.hairColor = clothes.hair;
        look.hair = clothes.longHair ? CharacterLook::Hair::longHair : CharacterLook::Hair::shortCut;
        look.dress = clothes.skirt;
        AddPortrait(library, record->ppSprite, look, kPortraitSize, false);
        AddPortrait(library, record->bigThumbnailSprite, look, kBigPortraitSize, false);
        // Drawn from the same look and at the same size as the large picture, so the silhouette
        // matches its outline.
        AddPortrait(library, record->siloutteThumbSprite, look, kBigPortraitSize, true);
    }
}

}  // namespace content
