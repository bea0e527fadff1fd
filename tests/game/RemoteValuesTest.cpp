/*
 * Checks how remote settings reach the game. A RemoteValues object wraps an engine::RemoteConfig;
 * its typed accessors and its InForce() snapshot, a JSON object indexed by key, are read here with
 * nothing set, with good values and with values that do not fit. What is set on the configuration
 * shows at the next read, and whatever is absent or unfit falls back to a default. The last tests
 * cover the text helpers for list settings, where integer lists are strict and string lists keep
 * empty parts.
 */
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/Extensions.h"
#include "game/core/RemoteValues.h"

#include <gtest/gtest.h>

namespace {

using game::RemoteValues;

TEST(RemoteValues, EveryKeyFallsBackToItsDefault) {
    engine::RemoteConfig empty;
    const RemoteValues remote(empty);
    // The expected value is kept as JSON so that one table can hold flags, numbers and text; its
    // JSON type later picks the way of comparing.
    struct Row {
        const char* key;
        nlohmann::json expected;
    };
    // One row per key, defaults as the game assumes them.
    const std::vector<Row> rows = {
        {"exclamation_mark_active", true},
        {"player_speed", 6.0},
        {"red_exclamation_active", false},
        {"ingame_busted_text_or_image", false},
        {"rings_active", true},
        {"fail_dance_animation_active", false},
        {"camera_offset_z", 7.57f},
        {"love_particle_active", true},
        {"close_object_on_hit_active", true},
        {"money_fly_animation_active", true},
        {"leaderboard_active", true},
        {"couple_input_active", true},
        {"stumble_on_hit", true},
        {"level_end_ladder", true},
        {"level_end_ladder_values",
         "1.1-100, 1.2-200, 1.3-300, 1.4-400, 1.5-500, 1.75-600, 2-700, 2.25-800, 2.5-900, 3-1000"},
        {"level_end_box_2", false},
        {"level_end_cube_effects_active", true},
        {"level_end_box_effects_active", true},
        {"level_end_openbox_button", true},
        {"level_end_openboxbutton_autoopen_time", 2.5},
        {"inter_starting_level", 3},
        {"inter_time_out", 30},
        {"inter_active", true},
        {"BannerToggle", true},
        {"dynamic_rewarded_active", true},
        {"dynamic_no_thanks_button_delay", 3.0},
        {"dynamic_reward_panel_arrow_speed", 100},
        {"dynamic_reward_multipliers", "2-3-4-5-4-3-2"},
        {"dynamic_reward_show_interval", 0},
        {"civil_reach_level_interval", 5},
        {"money_shop_active", true},
        {"normal_shop_active", true},
        {"upgrade_system_active", true},
        {"upgrade_values",
         "500-1,1500-2,2500-3,5000-4,7500-5,10000-6,15000-7,20000-8,50000-9,75000-10,100000-11,150000-12"},
        {"levelend_awards", "pearlgirl,choker,diamondring,oscar,queencrown,bitcoin,monalisa"},
        {"inter_after_continue", false},
        {"dynamic_rewarded_haptics_active", false},
        {"faces_on_items_active", true},
        {"faces_on_items_scale", 1.0},
        {"scan_to_distract_active", false},
        {"scan_to_distract_level", 1},
        {"skip_level_active", false},
        {"minigame_timer_default", true},
        {"new_minigameinput_texts_active", false},
        {"minigame_normaltaptaptext_anim_active", false},
        {"jump_animation_speed", 1.0},
        {"shop_character_reach_level_interval", 4},
        {"shop_character_rotate_speed", 12.0},
        {"land_to_shop_after_character_popup", true},
        {"spawn_particles_active", true},
        {"civil_offer_show_startlevel", 2},
        {"civil_offer_show_level_interval", 3},
        {"civil_offer_popup_active", true},
        {"shop_characters_order_names", "FREE-DOUBLE TROUBLE-LADY FORTUNE-QUEEN T-BEAUTY & THIEF"},
        {"level_IDs_2.7", "1,27,4,18,29,11,5,20,28,30,27,8,25,29,6,31,15,27,22,28,20,21,29,9,17"},
        {"repeat_last_level", 10},
        {"rotation_speed", 0.3f},
        {"is_fps_profiler_on", false},
        {"show_native_android_rate_us", false},
    };
    const nlohmann::json inForce = remote.InForce();
    // Together with the lookup below, the equal size makes the match go both ways: a key added to
    // the game without a row here fails on the count, and a renamed one fails on the lookup.
    EXPECT_EQ(inForce.size(), rows.size());
    for (const Row& row : rows) {
        // This has to stop the test, because indexing a const json object with an absent key is
        // undefined behaviour.
        ASSERT_TRUE(inForce.contains(row.key)) << row.key;
        // Floats need the tolerance because some rows are written as float and widened to double:
        // 7.57f lies up to about 2.4e-7 from 7.57, which is inside 1e-6 but would fail an exact
        // comparison.
        if (row.expected.is_number_float()) {
            EXPECT_NEAR(inForce[row.key].get<double>(), row.expected.get<double>(), 1e-6) << row.key;
        } else {
            EXPECT_EQ(inForce[row.key], row.expected) << row.key;
        }
    }
    EXPECT_FLOAT_EQ(remote.player_speed(), 6.0f);
    EXPECT_TRUE(remote.banner_active());
    // The dashes separate the numbers, so the default "2-3-4-5-4-3-2" must give seven integers in
    // their written order.
    EXPECT_EQ(remote.GetDynamicRewardedProbability(), (std::vector<int>{2, 3, 4, 5, 4, 3, 2}));
}

TEST(RemoteValues, ChangedValuesTakeEffectAtTheNextRead) {
    engine::RemoteConfig config;
    // Built before any Set call on purpose: the later expectations hold only if reads go through
    // to the configuration instead of to values taken at construction.
    const RemoteValues remote(config);
    EXPECT_TRUE(remote.rings_active());
    config.Set("rings_active", false);
    config.Set("dynamic_reward_multipliers", "2-5-2");
    config.Set("shop_characters_order_names", "FREE-QUEEN T-");
    EXPECT_FALSE(remote.rings_active());
    EXPECT_EQ(remote.GetDynamicRewardedProbability(), (std::vector<int>{2, 5, 2}));
    // The space inside a name survives, and the dash at the end yields a last, empty name, so
    // callers of this list can meet an empty string.
    EXPECT_EQ(remote.GetShopCharactersOrderIndexes(), (std::vector<std::string>{"FREE", "QUEEN T", ""}));
}

TEST(RemoteValues, EveryDefaultFitsItsOwnDeclaration) {
    for (const engine::RemoteKeyDeclaration& declaration : RemoteValues::Keys()) {
        // Conforming yields an empty optional when a value breaks its declaration, so a default
        // outside its own range or type stops the test here with its key.
        const auto conformed = engine::ConformRemoteValue(declaration, declaration.fallback);
        ASSERT_TRUE(conformed.has_value()) << declaration.key;
        EXPECT_EQ(conformed->dump(), nlohmann::json(*conformed).dump()) << declaration.key;
    }
}

TEST(RemoteValues, ValuesThatDoNotFitReadAsTheDefaultWithOneLineEach) {
    struct Row {
        const char* key;
        nlohmann::json value;
    };
    // The misfits are a negative speed, 1e39 (above the largest float, about 3.4e38), words where
    // a number or a flag belongs, a zero count and an array in place of text. One key may appear
    // twice, since both configurations are new for each row.
    const std::vector<Row> rows = {
        {"player_speed", -5},      {"player_speed", 1e39},   {"inter_time_out", "soon"},
        {"rings_active", "maybe"}, {"repeat_last_level", 0}, {"level_IDs_2.7", nlohmann::json::array({1, 2})},
    };
    for (const Row& row : rows) {
        // Read through a configuration that never heard of the keys, and through one that did.
        engine::RemoteConfig plain;
        engine::RemoteConfig declared;
        RemoteValues::Declare(declared);
        engine::LogCapture log;
        plain.Set(row.key, row.value);
        declared.Set(row.key, row.value);
        // Counted before anything is read, so it covers just the two Set calls: together they must
        // log one line that names the key.
        EXPECT_EQ(log.Count(std::string("Remote value \"") + row.key + "\""), 1u) << row.key;
        // The temporary configuration lives until the end of this statement, long enough for
        // InForce, whose result is then kept as a value of its own.
        const nlohmann::json defaults = RemoteValues(engine::RemoteConfig()).InForce();
        EXPECT_EQ(RemoteValues(plain).InForce()[row.key], defaults[row.key]) << row.key;
        EXPECT_EQ(RemoteValues(declared).InForce()[row.key], defaults[row.key]) << row.key;
    }
    engine::RemoteConfig config;
    config.Set("player_speed", 1e39);
    config.Set("repeat_last_level", -3);
    EXPECT_FLOAT_EQ(RemoteValues(config).player_speed(), 6.0f);
    // 12 differs from the key's usual default of 10, so the result shows which of the two
    // fallbacks won.
    EXPECT_EQ(RemoteValues(config).repeat_last_level(12), 12)
        << "the caller's default when the value does not fit";
}

TEST(RemoteLists, SplitHelpers) {
    struct Row {
        const char* text;
        char split;
        // Empty when the text as a whole is refused; there is no partial list.
        std::optional<std::vector<int>> ints;
    };
    // Blanks around a number are accepted, and so is a minus sign when the separator is a comma.
    // One empty part, a fraction, or 2147483648, one more than a 32-bit int holds, refuses the
    // whole list, as does empty text.
    const std::vector<Row> rows = {
        {"2-3-4", '-', std::vector<int>{2, 3, 4}},
        {" 7 , 8", ',', std::vector<int>{7, 8}},
        {"-5,6", ',', std::vector<int>{-5, 6}},
        {"1,2,", ',', std::nullopt},
        {"1,,2", ',', std::nullopt},
        {"1.5-2", '-', std::nullopt},
        {"2147483648", '-', std::nullopt},
        {"", '-', std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(game::SplitRemoteStringToInt(row.text, row.split), row.ints) << row.text;
    // Unlike the integer helper, this one keeps blanks and turns a trailing separator into an
    // empty last part.
    EXPECT_EQ(game::SplitRemoteStringToString("a- b-", '-'), (std::vector<std::string>{"a", " b", ""}));
}

// The helper has to work on whole code points: in UTF-8 the em space is the three bytes E2 80 83,
// which a byte-by-byte test for ASCII blanks would leave in.
TEST(RemoteLists, RemoveWhitespaceDropsEveryUnicodeSpace) {
    EXPECT_EQ(game::Extensions::RemoveWhitespace(""), "");
    EXPECT_EQ(game::Extensions::RemoveWhitespace("1.1-100, 1.2-200, 3-1000"), "1.1-100,1.2-200,3-1000");
    // tab, no-break space, em space, line separator, ideographic space; the é stays.
    EXPECT_EQ(game::Extensions::RemoveWhitespace("a\tb\u00a0c\u2003d\u2028e\u3000\u00e9\r\n"), "abcde\u00e9");
}

}  // namespace
