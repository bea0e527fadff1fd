#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Component;
class RemoteConfig;
class Scene;
}  // namespace engine

namespace game {

enum class RemoteType { Bool, Int, Float, String };

// One remote key: the property name the game reads it by, the key the service
// knows, its type and the built-in default.
struct RemoteKey {
    const char* property;
    const char* key;
    RemoteType type;
    nlohmann::json fallback;
};

// The game's remote switches and tunings. Every read asks the remote
// configuration again, so a value changed while the game runs takes effect at
// the next read. A view over one run's configuration; cheap to make.
class RemoteValues {
  public:
    explicit RemoteValues(const engine::RemoteConfig& config) : m_config(&config) {}
    explicit RemoteValues(const engine::Scene& scene);
    explicit RemoteValues(const engine::Component& component);

    bool exclamation_mark_active() const;
    float player_speed() const;
    bool red_exclamation_active() const;
    bool ingame_busted_text() const;
    bool rings_active() const;
    bool fail_dance_animation_active() const;
    float camera_offset_z() const;
    bool love_particle_active() const;
    bool close_object_on_hit_active() const;
    bool money_fly_animation_active() const;
    bool leaderboard_active() const;
    bool couple_input_active() const;
    bool stumble_on_hit() const;
    bool level_end_ladder() const;
    std::string level_end_ladder_values() const;
    bool level_end_box_2() const;
    bool level_end_cube_effects_active() const;
    bool level_end_box_effects_active() const;
    bool level_end_openbox_button() const;
    float level_end_openboxbutton_autoopen_time() const;
    int inter_starting_level() const;
    int inter_time_out() const;
    bool inter_active() const;
    bool banner_active() const;
    bool dynamic_rewarded_active() const;
    float noThanksDelay() const;
    int DynamicRewardArrowMovementTime() const;
    std::string DynamicRewardMultipliers() const;
    int dynamic_reward_show_interval() const;
    int civil_reach_level_interval() const;
    bool money_shop_active() const;
    bool normal_shop_active() const;
    bool upgrade_system_active() const;
    std::string upgrade_values() const;
    std::string levelend_awards() const;
    bool inter_after_continue() const;
    bool dynamic_rewarded_haptics_active() const;
    bool faces_on_items_active() const;
    float faces_on_items_scale() const;
    bool scan_to_distract_active() const;
    int scan_to_distract_level() const;
    bool skip_level_active() const;
    bool minigame_timer_default() const;
    bool new_minigameinput_texts_active() const;
    bool minigame_normaltaptaptext_anim_active() const;
    float jump_animation_speed() const;
    int shop_character_reach_level_interval() const;
    float shop_character_rotate_speed() const;
    bool land_to_shop_after_character_popup() const;
    bool spawn_particles_active() const;
    bool is_fps_profiler_on() const;
    int civil_offer_show_startlevel() const;
    int civil_offer_show_level_interval() const;
    bool civil_offer_popup_active() const;
    std::string shop_characters_order_indexes() const;

    // The multipliers under the reward panel's arrow; the default's when the value does not parse.
    std::vector<int> GetDynamicRewardedProbability() const;
    // The shop's character names in display order.
    std::vector<std::string> GetShopCharactersOrderIndexes() const;

    // Keys that their owners read directly, with the caller's default.
    bool GetBool(const char* key, bool fallback) const;
    int GetInt(const char* key, int fallback) const;
    float GetFloat(const char* key, float fallback) const;
    std::string GetString(const char* key, const std::string& fallback) const;

    // Every key of the game with its type and built-in default.
    static const std::vector<RemoteKey>& Keys();
    // Every key with the value now in force.
    nlohmann::json InForce() const;

  private:
    const engine::RemoteConfig* m_config;
};

}  // namespace game
