/*
 * Checks the faces shown on the guard, the safe and the bag: whether they are visible, how large
 * they are and which picture they carry. Both tests build levels from the same three records and
 * then look at the placed objects, once under different remote values and once while the active
 * character set changes. Reuse from the pools matters in both, since a pooled object must neither
 * scale its face again nor miss a new selection.
 */
#include "RoadObjectScene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/collectables/BagCollectable.h"
#include "game/collectables/BankcaseCollectable.h"
#include "game/collectables/GuardCollectable.h"
#include "game/economy/ShopManager.h"

#include <gtest/gtest.h>

namespace {

using content::TemplateIds::kBag;
using content::TemplateIds::kBankcase;
using content::TemplateIds::kGuard;

// Derives both picture names from one name, so a test can tell from the texture which set and
// which of the two characters is shown: "disco" gives "disco_beauty" and "disco_thief".
std::shared_ptr<game::ShopCharacterItemDataDetail> Set(int id, const std::string& name) {
    auto item = std::make_shared<game::ShopCharacterItemDataDetail>();
    item->itemId = id;
    item->beautyPP = name + "_beauty";
    item->upgradeButtonThief = name + "_thief";
    item->description = name;
    return item;
}

// The guard, the safe and the bag of one level, each with its authored face scale.
struct FacedObjects {
    // Runs parallel to authoredScales: guard, safe, bag.
    std::vector<game::CollectableBase*> objects;
    std::vector<glm::vec3> authoredScales;
};

FacedObjects BuildFacedLevel(gametest::RoadObjectScene& t) {
    t.BuildLevel({t.Record(kGuard, {-2.0f, 0.0f, 10.0f}), t.Record(kBankcase, {0.0f, 0.0f, 10.0f}),
                  t.Record(kBag, {2.0f, 0.0f, 10.0f})});
    FacedObjects faced;
    for (const int id : {kGuard, kBankcase, kBag}) {
        // The scale is read from the prefab's prototype, because the face of a placed object has
        // already been resized and could not serve as the base.
        const auto* prototype =
            t.levels->GamePrefabDatas.Find(id)->Prefab->Prototype().GetComponent<game::CollectableBase>();
        faced.authoredScales.push_back(prototype->face->GetTransform().LocalScale());
    }
    faced.objects = {t.scene.FindObjectOfType<game::GuardCollectable>(),
                     t.scene.FindObjectOfType<game::BankcaseCollectable>(),
                     t.scene.FindObjectOfType<game::BagCollectable>()};
    return faced;
}

TEST(CollectableFaces, RemoteValuesHideFacesOrScaleThemFromTheirShrunkBaseAtEveryReuse) {
    struct Case {
        bool active;
        float scale;
    };
    const Case cases[] = {{true, 1.0f}, {false, 1.0f}, {true, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "faces_on_items_active " << c.active << ", scale " << c.scale);
        gametest::RoadObjectScene t;
        // Set before the first level is built, so the objects find the values when they are set
        // up.
        t.Remote().Set("faces_on_items_active", c.active);
        t.Remote().Set("faces_on_items_scale", c.scale);
        // Two levels: the second reuses the pooled objects, whose faces must not shrink again.
        for (int level = 0; level < 2; ++level) {
            const FacedObjects faced = BuildFacedLevel(t);
            for (std::size_t i = 0; i < faced.objects.size(); ++i) {
                ASSERT_NE(faced.objects[i], nullptr);
                const engine::SceneObject* face = faced.objects[i]->face;
                EXPECT_EQ(face->ActiveSelf(), c.active);
                // With scale 2 a face ends at 1.3 times its authored size in both levels. If the
                // second level started from the resized face, the factor would be 1.69. The size
                // is checked for hidden faces too.
                const glm::vec3 expected = faced.authoredScales[i] * 0.65f * c.scale;
                EXPECT_NEAR(glm::distance(face->GetTransform().LocalScale(), expected), 0.0f, 1e-5f) << i;
            }
        }
    }
}

TEST(CollectableFaces, ObjectsShowTheActiveSetAndFollowEveryNewSelectionEvenInThePool) {
    gametest::RoadObjectScene t;
    // Stored before the shop and the level exist, so the objects start with set 1 and not with the
    // first in the list.
    t.Prefs().SetInt(
        game::ShopManager::ActiveItemKey(game::ShopCategory::main, game::ShopItemType::character), 1);
    auto sets = std::make_shared<game::ShopCharacterItemData>();
    sets->items = {Set(0, "classic"), Set(1, "disco")};
    t.Spawn<game::ShopManager>("Shop", [&](game::ShopManager& shop) { shop.characterDatas = sets; });

    const FacedObjects faced = BuildFacedLevel(t);
    t.Run(0.1f);
    const auto sprite = [](const game::CollectableBase* o) { return o->faceRenderer->material->mainTexture; };
    EXPECT_EQ(sprite(faced.objects[0]), "disco_beauty");  // the guard dreams of the beauty
    EXPECT_EQ(sprite(faced.objects[1]), "disco_thief");
    EXPECT_EQ(sprite(faced.objects[2]), "disco_thief");

    // The next level has only the guard; the safe and the bag wait in their pools.
    t.BuildLevel({t.Record(kGuard, {0.0f, 0.0f, 10.0f})});
    // Makes sure the safe really is inactive, otherwise the checks below would say nothing about
    // pooled objects.
    ASSERT_FALSE(faced.objects[1]->Object().ActiveSelf());
    // The textures are compared without running a frame, so the objects have to react while the
    // event is raised. An object that listened only while active would still show "disco" here.
    t.gameManager->OnCharactersChanged.Raise(*sets->items[0]);
    EXPECT_EQ(sprite(faced.objects[0]), "classic_beauty");
    EXPECT_EQ(sprite(faced.objects[1]), "classic_thief");
    EXPECT_EQ(sprite(faced.objects[2]), "classic_thief");
}

}  // namespace
