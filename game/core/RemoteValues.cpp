#include "game/core/RemoteValues.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/core/Extensions.h"
#include "game/core/LevelOrder.h"

namespace game {
namespace {

using R = RemoteType;

// Built-in defaults, in the order the game declares them; keys exactly as the service knows them.
const std::vector<RemoteKey> kKeys = {
    {"exclamation_mark_active", "exclamation_mark_active", R::Bool, true},
    {"player_speed", "player_speed", R::Float, 6.0},
    {"red_exclamation_active", "red_exclamation_active", R::Bool, false},
    {"ingame_busted_text", "ingame_busted_text_or_image", R::Bool, false},
    {"rings_active", "rings_active", R::Bool, true},
    {"fail_dance_animation_active", "fail_dance_animation_active", R::Bool, false},
    {"camera_offset_z", "camera_offset_z", R::Float, 7.57},
    {"love_particle_active", "love_particle_active", R::Bool, true},
    {"close_object_on_hit_active", "close_object_on_hit_active", R::Bool, true},
    {"money_fly_animation_active", "money_fly_animation_active", R::Bool, true},
    {"leaderboard_active", "leaderboard_active", R::Bool, true},
    {"couple_input_active", "couple_input_active", R::Bool, true},
    {"stumble_on_hit", "stumble_on_hit", R::Bool, true},
    {"level_end_ladder", "level_end_ladder", R::Bool, true},
    {"level_end_ladder_values", "level_end_ladder_values", R::String,
     "1.1-100, 1.2-200, 1.3-300, 1.4-400, 1.5-500, 1.75-600, 2-700, 2.25-800, 2.5-900, 3-1000"},
    {"level_end_box_2", "level_end_box_2", R::Bool, false},
    {"level_end_cube_effects_active", "level_end_cube_effects_active", R::Bool, true},
    {"level_end_box_effects_active", "level_end_box_effects_active", R::Bool, true},
    {"level_end_openbox_button", "level_end_openbox_button", R::Bool, true},
    {"level_end_openboxbutton_autoopen_time", "level_end_openboxbutton_autoopen_time", R::Float, 2.5},
    {"inter_starting_level", "inter_starting_level", R::Int, 3},
    {"inter_time_out", "inter_time_out", R::Int, 30},
    {"inter_active", "inter_active", R::Bool, true},
    {"banner_active", "BannerToggle", R::Bool, true},
    {"dynamic_rewarded_active", "dynamic_rewarded_active", R::Bool, true},
    {"noThanksDelay", "dynamic_no_thanks_button_delay", R::Float, 3.0},
    {"DynamicRewardArrowMovementTime", "dynamic_reward_panel_arrow_speed", R::Int, 100},
    {"DynamicRewardMultipliers", "dynamic_reward_multipliers", R::String, "2-3-4-5-4-3-2"},
    {"dynamic_reward_show_interval", "dynamic_reward_show_interval", R::Int, 0},
    {"civil_reach_level_interval", "civil_reach_level_interval", R::Int, 5},
    {"money_shop_active", "money_shop_active", R::Bool, true},
    {"normal_shop_active", "normal_shop_active", R::Bool, true},
    {"upgrade_system_active", "upgrade_system_active", R::Bool, true},
    {"upgrade_values", "upgrade_values", R::String,
     "500-1,1500-2,2500-3,5000-4,7500-5,10000-6,15000-7,20000-8,50000-9,75000-10,100000-11,150000-12"},
    {"levelend_awards", "levelend_awards", R::String,
     "pearlgirl,choker,diamondring,oscar,queencrown,bitcoin,monalisa"},
    {"inter_after_continue", "inter_after_continue", R::Bool, false},
    {"dynamic_rewarded_haptics_active", "dynamic_rewarded_haptics_active", R::Bool, false},
    {"faces_on_items_active", "faces_on_items_active", R::Bool, true},
    {"faces_on_items_scale", "faces_on_items_scale", R::Float, 1.0},
    {"scan_to_distract_active", "scan_to_distract_active", R::Bool, false},
    {"scan_to_distract_level", "scan_to_distract_level", R::Int, 1},
    {"skip_level_active", "skip_level_active", R::Bool, false},
    {"minigame_timer_default", "minigame_timer_default", R::Bool, true},
    {"new_minigameinput_texts_active", "new_minigameinput_texts_active", R::Bool, false},
    {"minigame_normaltaptaptext_anim_active", "minigame_normaltaptaptext_anim_active", R::Bool, false},
    {"jump_animation_speed", "jump_animation_speed", R::Float, 1.0},
    {"shop_character_reach_level_interval", "shop_character_reach_level_interval", R::Int, 4},
    {"shop_character_rotate_speed", "shop_character_rotate_speed", R::Float, 12.0},
    {"land_to_shop_after_character_popup", "land_to_shop_after_character_popup", R::Bool, true},
    {"spawn_particles_active", "spawn_particles_active", R::Bool, true},
    {"civil_offer_show_startlevel", "civil_offer_show_startlevel", R::Int, 2},
    {"civil_offer_show_level_interval", "civil_offer_show_level_interval", R::Int, 3},
    {"civil_offer_popup_active", "civil_offer_popup_active", R::Bool, true},
    {"shop_characters_order_indexes", "shop_characters_order_names", R::String,
     "FREE-DOUBLE TROUBLE-LADY FORTUNE-QUEEN T-BEAUTY & THIEF"},
    // Read directly by their owners.
    {"level_IDs_2.7", "level_IDs_2.7", R::String, LevelOrder::kBuiltInOrder},
    {"repeat_last_level", "repeat_last_level", R::Int, 10},
    {"rotation_speed", "rotation_speed", R::Float, 0.3},
    {"is_fps_profiler_on", "is_fps_profiler_on", R::Bool, false},
    {"show_native_android_rate_us", "show_native_android_rate_us", R::Bool, false},
};

const RemoteKey& KeyOf(const char* property) {
    for (const RemoteKey& k : kKeys) {
        if (std::string_view(k.property) == property) return k;
    }
    static const RemoteKey missing{"", "", R::String, ""};
    return missing;
}

}  // namespace

RemoteValues::RemoteValues(const engine::Scene& scene) : m_config(&scene.GetServices().Remote()) {}

RemoteValues::RemoteValues(const engine::Component& component) : RemoteValues(component.GetScene()) {}

const std::vector<RemoteKey>& RemoteValues::Keys() {
    return kKeys;
}

bool RemoteValues::GetBool(const char* key, bool fallback) const {
    return m_config->GetBool(key, fallback);
}
int RemoteValues::GetInt(const char* key, int fallback) const {
    return m_config->GetInt(key, fallback);
}
float RemoteValues::GetFloat(const char* key, float fallback) const {
    return m_config->GetFloat(key, fallback);
}
std::string RemoteValues::GetString(const char* key, const std::string& fallback) const {
    return m_config->GetString(key, fallback);
}

nlohmann::json RemoteValues::InForce() const {
    nlohmann::json values = nlohmann::json::object();
    for (const RemoteKey& k : kKeys) {
        switch (k.type) {
            case R::Bool:
                values[k.key] = GetBool(k.key, k.fallback.get<bool>());
                break;
            case R::Int:
                values[k.key] = GetInt(k.key, k.fallback.get<int>());
                break;
            case R::Float:
                values[k.key] = GetFloat(k.key, k.fallback.get<float>());
                break;
            case R::String:
                values[k.key] = GetString(k.key, k.fallback.get<std::string>());
                break;
        }
    }
    return values;
}

#define GAME_REMOTE_BOOL(name)                                               \
    bool RemoteValues::name() const {                                        \
        return GetBool(KeyOf(#name).key, KeyOf(#name).fallback.get<bool>()); \
    }
#define GAME_REMOTE_INT(name)                                              \
    int RemoteValues::name() const {                                       \
        return GetInt(KeyOf(#name).key, KeyOf(#name).fallback.get<int>()); \
    }
#define GAME_REMOTE_FLOAT(name)                                                \
    float RemoteValues::name() const {                                         \
        return GetFloat(KeyOf(#name).key, KeyOf(#name).fallback.get<float>()); \
    }
#define GAME_REMOTE_STRING(name)                                                      \
    std::string RemoteValues::name() const {                                          \
        return GetString(KeyOf(#name).key, KeyOf(#name).fallback.get<std::string>()); \
    }

GAME_REMOTE_BOOL(exclamation_mark_active)
GAME_REMOTE_FLOAT(player_speed)
GAME_REMOTE_BOOL(red_exclamation_active)
GAME_REMOTE_BOOL(ingame_busted_text)
GAME_REMOTE_BOOL(rings_active)
GAME_REMOTE_BOOL(fail_dance_animation_active)
GAME_REMOTE_FLOAT(camera_offset_z)
GAME_REMOTE_BOOL(love_particle_active)
GAME_REMOTE_BOOL(close_object_on_hit_active)
GAME_REMOTE_BOOL(money_fly_animation_active)
GAME_REMOTE_BOOL(leaderboard_active)
GAME_REMOTE_BOOL(couple_input_active)
GAME_REMOTE_BOOL(stumble_on_hit)
GAME_REMOTE_BOOL(level_end_ladder)
GAME_REMOTE_STRING(level_end_ladder_values)
GAME_REMOTE_BOOL(level_end_box_2)
GAME_REMOTE_BOOL(level_end_cube_effects_active)
GAME_REMOTE_BOOL(level_end_box_effects_active)
GAME_REMOTE_BOOL(level_end_openbox_button)
GAME_REMOTE_FLOAT(level_end_openboxbutton_autoopen_time)
GAME_REMOTE_INT(inter_starting_level)
GAME_REMOTE_INT(inter_time_out)
GAME_REMOTE_BOOL(inter_active)
GAME_REMOTE_BOOL(banner_active)
GAME_REMOTE_BOOL(dynamic_rewarded_active)
GAME_REMOTE_FLOAT(noThanksDelay)
GAME_REMOTE_INT(DynamicRewardArrowMovementTime)
GAME_REMOTE_STRING(DynamicRewardMultipliers)
GAME_REMOTE_INT(dynamic_reward_show_interval)
GAME_REMOTE_INT(civil_reach_level_interval)
GAME_REMOTE_BOOL(money_shop_active)
GAME_REMOTE_BOOL(normal_shop_active)
GAME_REMOTE_BOOL(upgrade_system_active)
GAME_REMOTE_STRING(upgrade_values)
GAME_REMOTE_STRING(levelend_awards)
GAME_REMOTE_BOOL(inter_after_continue)
GAME_REMOTE_BOOL(dynamic_rewarded_haptics_active)
GAME_REMOTE_BOOL(faces_on_items_active)
GAME_REMOTE_FLOAT(faces_on_items_scale)
GAME_REMOTE_BOOL(scan_to_distract_active)
GAME_REMOTE_INT(scan_to_distract_level)
GAME_REMOTE_BOOL(skip_level_active)
GAME_REMOTE_BOOL(minigame_timer_default)
GAME_REMOTE_BOOL(new_minigameinput_texts_active)
GAME_REMOTE_BOOL(minigame_normaltaptaptext_anim_active)
GAME_REMOTE_FLOAT(jump_animation_speed)
GAME_REMOTE_INT(shop_character_reach_level_interval)
GAME_REMOTE_FLOAT(shop_character_rotate_speed)
GAME_REMOTE_BOOL(land_to_shop_after_character_popup)
GAME_REMOTE_BOOL(spawn_particles_active)
GAME_REMOTE_BOOL(is_fps_profiler_on)
GAME_REMOTE_INT(civil_offer_show_startlevel)
GAME_REMOTE_INT(civil_offer_show_level_interval)
GAME_REMOTE_BOOL(civil_offer_popup_active)
GAME_REMOTE_STRING(shop_characters_order_indexes)

#undef GAME_REMOTE_BOOL
#undef GAME_REMOTE_INT
#undef GAME_REMOTE_FLOAT
#undef GAME_REMOTE_STRING

std::vector<int> RemoteValues::GetDynamicRewardedProbability() const {
    if (auto parsed = SplitRemoteStringToInt(DynamicRewardMultipliers(), '-')) return *parsed;
    return *SplitRemoteStringToInt(KeyOf("DynamicRewardMultipliers").fallback.get<std::string>(), '-');
}

std::vector<std::string> RemoteValues::GetShopCharactersOrderIndexes() const {
    return SplitRemoteStringToString(shop_characters_order_indexes(), '-');
}

}  // namespace game
