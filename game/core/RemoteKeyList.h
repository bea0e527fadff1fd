/*
 * Expands one table of remote settings into whatever code the includer asks for. GAME_REMOTE_KEYS
 * takes four macros and calls, for each entry, the one that fits its type, so the list itself
 * declares nothing. GAME_REMOTE_EACH_KEY runs the list with wrappers that reduce an entry to a C++
 * type and a name and pass both to GAME_REMOTE_EACH. Macro names are looked up where the list is
 * expanded, so GAME_REMOTE_EACH must be defined before that point, not before the include. An
 * expansion that uses the default of level_IDs also needs LevelOrder declared there, because
 * nothing is included here.
 */
#pragma once

// Every remote key of the game, each once: the accessor's name, the key as the service knows
// it, the built-in default and, for numbers, the range a value must lie in. Texts share one
// length limit. RemoteValues makes its table and its accessors from this list; a key added
// here is read through `RemoteValues(...).name()`.
//
// BOOL(name, key, default)  INT/FLOAT(name, key, default, min, max)  STRING(name, key, default)
#define GAME_REMOTE_KEYS(BOOL, INT, FLOAT, STRING)                                                           \
    BOOL(exclamation_mark_active, "exclamation_mark_active", true)                                           \
    FLOAT(player_speed, "player_speed", 6.0, 0.5, 30.0)                                                      \
    BOOL(red_exclamation_active, "red_exclamation_active", false)                                            \
    BOOL(ingame_busted_text, "ingame_busted_text_or_image", false)                                           \
    BOOL(rings_active, "rings_active", true)                                                                 \
    BOOL(fail_dance_animation_active, "fail_dance_animation_active", false)                                  \
    FLOAT(camera_offset_z, "camera_offset_z", 7.57, 0.0, 50.0)                                               \
    BOOL(love_particle_active, "love_particle_active", true)                                                 \
    BOOL(close_object_on_hit_active, "close_object_on_hit_active", true)                                     \
    BOOL(money_fly_animation_active, "money_fly_animation_active", true)                                     \
    BOOL(leaderboard_active, "leaderboard_active", true)                                                     \
    BOOL(couple_input_active, "couple_input_active", true)                                                   \
    BOOL(stumble_on_hit, "stumble_on_hit", true)                                                             \
    BOOL(level_end_ladder, "level_end_ladder", true)                                                         \
    STRING(level_end_ladder_values, "level_end_ladder_values",                                               \
           "1.1-100, 1.2-200, 1.3-300, 1.4-400, 1.5-500, 1.75-600, 2-700, 2.25-800, 2.5-900, 3-1000")        \
    BOOL(level_end_box_2, "level_end_box_2", false)                                                          \
    BOOL(level_end_cube_effects_active, "level_end_cube_effects_active", true)                               \
    BOOL(level_end_box_effects_active, "level_end_box_effects_active", true)                                 \
    BOOL(level_end_openbox_button, "level_end_openbox_button", true)                                         \
    FLOAT(level_end_openboxbutton_autoopen_time, "level_end_openboxbutton_autoopen_time", 2.5, 0.0, 600.0)   \
    INT(inter_starting_level, "inter_starting_level", 3, 0, 1000000)                                         \
    INT(inter_time_out, "inter_time_out", 30, 0, 86400)                                                      \
    BOOL(inter_active, "inter_active", true)                                                                 \
    BOOL(banner_active, "BannerToggle", true)                                                                \
    BOOL(dynamic_rewarded_active, "dynamic_rewarded_active", true)                                           \
    FLOAT(noThanksDelay, "dynamic_no_thanks_button_delay", 3.0, 0.0, 60.0)                                   \
    INT(DynamicRewardArrowMovementTime, "dynamic_reward_panel_arrow_speed", 100, 1, 100000)                  \
    STRING(DynamicRewardMultipliers, "dynamic_reward_multipliers", "2-3-4-5-4-3-2")                          \
    INT(dynamic_reward_show_interval, "dynamic_reward_show_interval", 0, 0, 1000000)                         \
    INT(civil_reach_level_interval, "civil_reach_level_interval", 5, 1, 1000000)                             \
    BOOL(money_shop_active, "money_shop_active", true)                                                       \
    BOOL(normal_shop_active, "normal_shop_active", true)                                                     \
    BOOL(upgrade_system_active, "upgrade_system_active", true)                                               \
    STRING(upgrade_values, "upgrade_values",                                                                 \
           "500-1,1500-2,2500-3,5000-4,7500-5,10000-6,15000-7,20000-8,50000-9,75000-10,100000-11,150000-12") \
    STRING(levelend_awards, "levelend_awards",                                                               \
           "pearlgirl,choker,diamondring,oscar,queencrown,bitcoin,monalisa")                                 \
    BOOL(inter_after_continue, "inter_after_continue", false)                                                \
    BOOL(dynamic_rewarded_haptics_active, "dynamic_rewarded_haptics_active", false)                          \
    BOOL(faces_on_items_active, "faces_on_items_active", true)                                               \
    FLOAT(faces_on_items_scale, "faces_on_items_scale", 1.0, 0.0, 10.0)                                      \
    BOOL(scan_to_distract_active, "scan_to_distract_active", false)                                          \
    INT(scan_to_distract_level, "scan_to_distract_level", 1, 0, 1000000)                                     \
    BOOL(skip_level_active, "skip_level_active", false)                                                      \
    BOOL(minigame_timer_default, "minigame_timer_default", true)                                             \
    BOOL(new_minigameinput_texts_active, "new_minigameinput_texts_active", false)                            \
    BOOL(minigame_normaltaptaptext_anim_active, "minigame_normaltaptaptext_anim_active", false)              \
    FLOAT(jump_animation_speed, "jump_animation_speed", 1.0, 0.05, 20.0)                                     \
    INT(shop_character_reach_level_interval, "shop_character_reach_level_interval", 4, 1, 1000000)           \
    FLOAT(shop_character_rotate_speed, "shop_character_rotate_speed", 12.0, -3600.0, 3600.0)                 \
    BOOL(land_to_shop_after_character_popup, "land_to_shop_after_character_popup", true)                     \
    BOOL(spawn_particles_active, "spawn_particles_active", true)                                             \
    INT(civil_offer_show_startlevel, "civil_offer_show_startlevel", 2, 0, 1000000)                           \
    INT(civil_offer_show_level_interval, "civil_offer_show_level_interval", 3, 1, 1000000)                   \
    BOOL(civil_offer_popup_active, "civil_offer_popup_active", true)                                         \
    STRING(shop_characters_order_indexes, "shop_characters_order_names",                                     \
           "FREE-DOUBLE TROUBLE-LADY FORTUNE-QUEEN T-BEAUTY & THIEF")                                        \
    STRING(level_IDs, "level_IDs_2.7", ::game::LevelOrder::kBuiltInOrder)                                    \
    INT(repeat_last_level, "repeat_last_level", 10, 1, 1000000)                                              \
    FLOAT(rotation_speed, "rotation_speed", 0.3, 0.0, 100.0)                                                 \
    BOOL(is_fps_profiler_on, "is_fps_profiler_on", false)                                                    \
    BOOL(show_native_android_rate_us, "show_native_android_rate_us", false)

// The list as GAME_REMOTE_EACH(C++ type, name), which the includer defines, once per key.
#define GAME_REMOTE_BOOL_TYPED(name, ...) GAME_REMOTE_EACH(bool, name)
// The key, default, minimum and maximum all land in the ellipsis and vanish, so
// INT(inter_time_out, "inter_time_out", 30, 0, 86400) becomes GAME_REMOTE_EACH(int,
// inter_time_out). Only the first argument is kept: a column added at the end of the entries needs
// no change here, but the accessor's name has to stay in first place. That name may differ from
// the key, as banner_active does from "BannerToggle", and these expansions never see the key.
#define GAME_REMOTE_INT_TYPED(name, ...) GAME_REMOTE_EACH(int, name)
// The type comes from the macro an entry is listed under, not from how its numbers are written.
// The literals in the list are doubles, such as 6.0 for player_speed, yet float is what reaches
// GAME_REMOTE_EACH. Moving an entry from INT to FLOAT therefore changes its type in every
// expansion that goes through these wrappers.
#define GAME_REMOTE_FLOAT_TYPED(name, ...) GAME_REMOTE_EACH(float, name)
// Text defaults such as the one of upgrade_values contain commas, but a string literal is a single
// preprocessor token, so they do not split into further arguments. The default of level_IDs is a
// constant's name instead of a literal; it is dropped here before the compiler would look it up,
// so these expansions do not need LevelOrder. The type is only spelled here, so an includer whose
// GAME_REMOTE_EACH uses it has to include the string header itself.
#define GAME_REMOTE_STRING_TYPED(name, ...) GAME_REMOTE_EACH(std::string, name)
// Entries follow one another without a separator, so GAME_REMOTE_EACH must bring its own semicolon
// or comma. Defined to give the type, the name and a semicolon, it yields bool
// exclamation_mark_active; then float player_speed; and so on in list order. For a second use with
// another meaning, undefine and redefine GAME_REMOTE_EACH; this macro stays as it is. Inside the
// list each line but the last needs its backslash, and a line comment there would swallow the
// entries after it, because lines are joined before comments are removed.
#define GAME_REMOTE_EACH_KEY                                                                 \
    GAME_REMOTE_KEYS(GAME_REMOTE_BOOL_TYPED, GAME_REMOTE_INT_TYPED, GAME_REMOTE_FLOAT_TYPED, \
                     GAME_REMOTE_STRING_TYPED)
