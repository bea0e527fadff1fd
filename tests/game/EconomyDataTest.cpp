/*
 * Tests the data behind the two shops: the character sets with their order, active set and
 * ownership, and the civilians with their prices and unlock records. The shop state lives in the
 * stored preferences, and the tests check the exact keys and texts there, since changing one would
 * cut off what has already been saved. Lists from remote values or JSON may be faulty, and the
 * tests fix what is kept, what is skipped and what is logged.
 */
#include "engine/core/Log.h"
#include "game/economy/CivilItemJson.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopManager.h"

#include "GameTestScene.h"

#include <gtest/gtest.h>

namespace {

using game::MoneyShopManager;
using game::ShopCategory;
using game::ShopItemType;
using game::ShopManager;
using SetPtr = std::shared_ptr<const game::ShopCharacterItemDataDetail>;

SetPtr Set(int id, const std::string& description, bool isFree = false) {
    auto item = std::make_shared<game::ShopCharacterItemDataDetail>();
    item->itemId = id;
    item->description = description;
    item->isFree = isFree;
    return item;
}

// In asset order each id equals the position, which lets the ordering tests tell a moved set from
// a renumbered one.
std::vector<SetPtr> AssetSets() {
    return {Set(0, "FREE", true), Set(1, "DOUBLE TROUBLE"), Set(2, "LADY FORTUNE"), Set(3, "QUEEN T"),
            Set(4, "BEAUTY & THIEF")};
}

std::vector<std::string> Descriptions(const std::vector<SetPtr>& sets) {
    std::vector<std::string> names;
    for (const auto& s : sets) names.push_back(s->description);
    return names;
}

TEST(ShopCharacterOrder, FollowsTheRemoteNamesAndKeepsIds) {
    const auto ordered = ShopManager::OrderByNames(
        AssetSets(), {"FREE", "QUEEN T", "DOUBLE TROUBLE", "BEAUTY & THIEF", "LADY FORTUNE"});
    EXPECT_EQ(Descriptions(ordered), (std::vector<std::string>{"FREE", "QUEEN T", "DOUBLE TROUBLE",
                                                               "BEAUTY & THIEF", "LADY FORTUNE"}));
    // "QUEEN T" moves from place 3 to place 1 but keeps id 3. The stored active and owned entries
    // use ids, so a new order does not hand them to another set.
    EXPECT_EQ(ordered[1]->itemId, 3);  // a set keeps its asset position as id
}

// The unknown name is dropped and the repeated one counts once. The three sets the list does not
// name follow at the end in asset order, each with its own log entry.
TEST(ShopCharacterOrder, FaultyListsStillListEverySetOnce) {
    engine::LogCapture log;
    // Unknown name, a repeat, and two sets left out.
    const auto ordered = ShopManager::OrderByNames(AssetSets(), {"FREE", "QUEEN T", "NOBODY", "QUEEN T"});
    EXPECT_EQ(Descriptions(ordered), (std::vector<std::string>{"FREE", "QUEEN T", "DOUBLE TROUBLE",
                                                               "LADY FORTUNE", "BEAUTY & THIEF"}));
    EXPECT_TRUE(log.Contains("NOBODY"));
    EXPECT_TRUE(log.Contains("twice"));
    EXPECT_EQ(log.Count("goes last"), 3u);
}

struct ShopManagerTest : ::testing::Test {
    gametest::GameTestScene t;
    // Null until Build is called, so that a test can set remote values before the shop exists.
    ShopManager* shop = nullptr;

    void Build() {
        shop = &t.Spawn<ShopManager>("Shop", [](ShopManager& s) {
            s.characterDatas = std::make_shared<game::ShopCharacterItemData>();
            s.characterDatas->items = AssetSets();
        });
    }
};

TEST_F(ShopManagerTest, OrdersTheSetsByTheRemoteNamesOnCreation) {
    // The names are joined by dashes; spaces and the ampersand belong to the names.
    t.Remote().Set("shop_characters_order_names", "FREE-BEAUTY & THIEF-QUEEN T-LADY FORTUNE-DOUBLE TROUBLE");
    Build();
    EXPECT_EQ(
        Descriptions(shop->characterDatas->items),
        (std::vector<std::string>{"FREE", "BEAUTY & THIEF", "QUEEN T", "LADY FORTUNE", "DOUBLE TROUBLE"}));
}

TEST_F(ShopManagerTest, TheActiveSetIsTheOneWhoseIdIsStored) {
    // With nothing stored the active id is 0, the free set.
    Build();
    ASSERT_NE(shop->GetActiveItem(ShopCategory::main, ShopItemType::character), nullptr);
    EXPECT_EQ(shop->GetActiveItem(ShopCategory::main, ShopItemType::character)->description, "FREE");

    shop->SetActiveItemIndex(ShopCategory::main, ShopItemType::character, 3);
    // The key is "shop" followed by the category and the item type.
    EXPECT_EQ(t.Prefs().GetInt("shopmaincharacter"), 3);
    EXPECT_EQ(shop->GetActiveItemIndex(ShopCategory::main, ShopItemType::character), 3);
    EXPECT_EQ(shop->GetActiveItem(ShopCategory::main, ShopItemType::character)->description, "QUEEN T");

    // Asking for a type without a set gives null, and so does a stored id that matches no set,
    // such as 9 below, so callers have to check the result.
    EXPECT_EQ(shop->GetActiveItem(ShopCategory::main, ShopItemType::civil), nullptr);
    shop->SetActiveItemIndex(ShopCategory::main, ShopItemType::character, 9);
    EXPECT_EQ(shop->GetActiveItem(ShopCategory::main, ShopItemType::character), nullptr);
}

TEST_F(ShopManagerTest, OwnershipIsAFlagPerSet) {
    EXPECT_FALSE(ShopManager::IsItemOwned(t.Prefs(), ShopCategory::main, ShopItemType::character, 2));
    ShopManager::SetItemOwned(t.Prefs(), ShopCategory::main, ShopItemType::character, 2);
    // Each set has its own key ending in its id, so owning set 2 says nothing about set 1.
    EXPECT_EQ(t.Prefs().GetInt("shopownedmaincharacter2"), 1);
    EXPECT_TRUE(ShopManager::IsItemOwned(t.Prefs(), ShopCategory::main, ShopItemType::character, 2));
    EXPECT_FALSE(ShopManager::IsItemOwned(t.Prefs(), ShopCategory::main, ShopItemType::character, 1));
}

// Civilian 0 is the only free one, which the counting test relies on. The sums all differ, so a
// mixed-up lookup shows.
const char* kCivilians = R"({"civilians":[
    {"itemId":0,"gender":"female","isFree":true,"civilName":"Ada","civilTitle":"Baker","money":100},
    {"itemId":1,"gender":"male","civilName":"Bo","civilTitle":"Banker","money":250},
    {"itemId":2,"gender":"female","civilName":"Cy","civilTitle":"Heiress","money":400},
    {"itemId":3,"gender":"male","civilName":"Dan","civilTitle":"Mogul","money":600}
]})";

struct MoneyShopTest : ::testing::Test {
    gametest::GameTestScene t;
    // Built from t, which therefore has to be declared first. Value() needs the list above to
    // parse.
    MoneyShopManager& shop = t.Spawn<MoneyShopManager>("MoneyShop", [](MoneyShopManager& m) {
        m.civilItemData = std::make_shared<game::ShopCivilItemData>(
            game::ReadCivilItems(nlohmann::json::parse(kCivilians), "test").Value());
    });
};

TEST_F(MoneyShopTest, OwnedIdsIsWrittenCompactlyInUnlockOrder) {
    // No stored record gives an empty optional, unlike an unreadable one, which gives a record
    // with an empty list.
    EXPECT_FALSE(MoneyShopManager::OwnedIds(t.Prefs()).has_value());
    MoneyShopManager::SetCivilOwned(t.Prefs(), 3);
    // The text is compared character by character, so added spaces or sorted ids would fail.
    // Unlocking 3 and then 1 gives [3,1].
    EXPECT_EQ(t.Prefs().GetString("OwnedIds"), R"({"ownedCivils":[3]})");
    MoneyShopManager::SetCivilOwned(t.Prefs(), 1);
    EXPECT_EQ(t.Prefs().GetString("OwnedIds"), R"({"ownedCivils":[3,1]})");
    // Each unlock is stored twice, as an entry in the list and as a flag of its own.
    EXPECT_EQ(t.Prefs().GetInt("Shop_Civil3"), 1);
    EXPECT_EQ(t.Prefs().GetInt("Shop_Civil1"), 1);
    EXPECT_EQ(MoneyShopManager::OwnedIds(t.Prefs())->ownedCivils, (std::vector<int>{3, 1}));
}

TEST_F(MoneyShopTest, AnUnreadableRecordListsNobodyAndTheNextUnlockStartsItAgain) {
    engine::LogCapture log;
    // Not valid JSON: the key has no quotes and the brackets are not closed.
    t.Prefs().SetString("OwnedIds", "{ownedCivils:[2");
    ASSERT_TRUE(MoneyShopManager::OwnedIds(t.Prefs()).has_value());
    EXPECT_TRUE(MoneyShopManager::OwnedIds(t.Prefs())->ownedCivils.empty());
    MoneyShopManager::SetCivilOwned(t.Prefs(), 2);
    // The 2 comes from the new unlock, not from the broken text, which was read as an empty list
    // just before.
    EXPECT_EQ(t.Prefs().GetString("OwnedIds"), R"({"ownedCivils":[2]})");
}

TEST_F(MoneyShopTest, MoneyByIdWithTheDefaultForUnknownIds) {
    EXPECT_EQ(shop.GetCivilMoney(1), 250);
    // An unknown id still gets a usable sum of 100, while the item lookup below answers null for
    // the same id.
    EXPECT_EQ(shop.GetCivilMoney(42), 100);
    ASSERT_NE(shop.GetCivilItemData(2), nullptr);
    EXPECT_EQ(shop.GetCivilItemData(2)->civilName, "Cy");
    EXPECT_EQ(shop.GetCivilItemData(2)->gender, game::Gender::female);
    EXPECT_EQ(shop.GetCivilItemData(42), nullptr);
}

TEST_F(MoneyShopTest, OfferedAndOwnedCountsLeaveFreeCiviliansOut) {
    // Gives the first civilian not yet opened, in spite of the word "Last": 1 at the start, as 0
    // is free, then 3 once 1 and 2 are opened.
    EXPECT_EQ(shop.GetNotOpenedLastCivilId(), 1);
    MoneyShopManager::SetCivilOpened(t.Prefs(), 1);
    MoneyShopManager::SetCivilOpened(t.Prefs(), 2);
    EXPECT_EQ(t.Prefs().GetInt("Shop_CivilOpen2"), 1);
    EXPECT_EQ(shop.GetNotOpenedLastCivilId(), 3);
    EXPECT_EQ(shop.GetCountOfItemsOpened(), 2);

    MoneyShopManager::SetCivilOwned(t.Prefs(), 1);
    // Counts civilians that are opened but not yet owned, so buying 1 of the opened 1 and 2 leaves
    // one.
    EXPECT_EQ(shop.GetCountOfItemsOpened(), 1);
    EXPECT_FALSE(shop.GetIfAllItemsOwned());
    MoneyShopManager::SetCivilOwned(t.Prefs(), 2);
    MoneyShopManager::SetCivilOwned(t.Prefs(), 3);
    // True although civilian 0 was never bought, because free ones are not asked for.
    EXPECT_TRUE(shop.GetIfAllItemsOwned());
    MoneyShopManager::SetCivilOpened(t.Prefs(), 3);
    // With 1, 2 and 3 all opened there is none left to offer, which is answered with -1.
    EXPECT_EQ(shop.GetNotOpenedLastCivilId(), -1);
}

TEST(CivilItemJson, BadRecordsAreSkippedWithAReason) {
    engine::LogCapture log;
    // Nine records, of which only the first is kept; it shows that gender, title and the free flag
    // may be missing. The others fail on a negative sum, a repeated id, an unknown gender, not
    // being an object, or a value of the wrong type. The last id is 2 to the power of 32, which a
    // 32-bit int cannot hold and which would become 0 if cut down.
    const auto data = game::ReadCivilItems(nlohmann::json::parse(R"({"civilians":[
        {"itemId":0,"civilName":"Ok","money":150},
        {"itemId":1,"civilName":"Neg","money":-5},
        {"itemId":0,"civilName":"Twin","money":100},
        {"itemId":2,"civilName":"Who","money":100,"gender":"robot"},
        "nonsense",
        {"itemId":3,"civilName":"Num","money":100,"civilTitle":9},
        {"itemId":4,"civilName":"Flag","money":100,"isFree":"yes"},
        {"itemId":5,"civilName":"Sex","money":100,"gender":1},
        {"itemId":4294967296,"civilName":"Wide","money":100}
    ]})"),
                                           "civ.json");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->items.size(), 1u);
    EXPECT_EQ(data->items[0]->civilName, "Ok");
    // The picture name is derived from the id, since the record gives none.
    EXPECT_EQ(data->items[0]->ppSprite, "civil_0_pp");
    EXPECT_EQ(log.Count("the civilian is skipped"), 8u);
    // A wrong overall shape is an error for the whole read, not a skipped record, and its text
    // starts with the source name passed in.
    const auto noList = game::ReadCivilItems(nlohmann::json::parse("[1,2]"), "x");
    ASSERT_FALSE(noList);
    EXPECT_EQ(noList.Error(), "x: no 'civilians' list");
}

}  // namespace
