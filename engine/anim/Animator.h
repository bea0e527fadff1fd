#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A clip a layer plays and its share of the layer's pose.
struct AnimatorClipInfo {
    ClipPtr clip;
    float weight = 0.0f;
};

// Plays a controller's states on one object: keeps the parameter values, advances
// every layer's state in scaled time, fires transitions and crossfades, and gives
// the renderer the blended pose. During a crossfade the source stays the current
// state until the fade ends. Unknown names are logged once each and ignored.
class Animator : public Component {
  public:
    // Play's default time: a state that plays keeps its time, another starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Keeps the playback when the new controller has the same structure (an override
    // of the one running); otherwise starts over from the defaults.
    void SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& RuntimeController() const { return m_controller; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state at once, ending any crossfade of its layer. Layer -1 takes the
    // first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    // Multiplies the playback of every layer; 0 freezes it, negative plays as 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Empty when the layer plays nothing.
    std::string_view GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Grows past 1 as the state repeats or holds its end.
    float GetNormalizedTime(int layer = 0) const;
    std::vector<AnimatorClipInfo> GetCurrentClips(int layer = 0) const;
    // Every layer blended: the base, then each higher layer over the parts it animates.
    Pose CurrentPose() const;
    // The same into `pose`, which keeps its room: posers ask every frame.
    void CurrentPose(Pose& pose) const;

    // Parameters to their defaults and every layer to its default state.
    void Rebind();

    void Update() override;

  private:
    struct Playback {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerPlayback {
        Playback current;
        Playback next;  // state -1 unless crossfading
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    const AnimatorController* Structure() const;
    // The same, logging once when no controller runs.
    const AnimatorController* RequireStructure() const;
    // The parameter's index when it exists with this type; logs once otherwise.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    AnimatorValue ValueAt(int index) const;
    AnimatorValue Read(std::string_view name, AnimatorParameterType type) const;
    AnimatorValue* Write(std::string_view name, AnimatorParameterType type);
    // Takes up entries added to the asset after this animator took it.
    void SyncParameters();
    const LayerPlayback* Layer(int layer) const;

    // Returns the current state's normalized time before the step.
    float AdvanceLayer(int layer, float delta);
    void EvaluateTransitions(int layer, float previousTime);
    bool CanFire(int layer, const AnimatorTransition& transition, float previousTime) const;
    void Fire(int layer, const AnimatorTransition& transition);

    const AnimatorState& StateAt(int layer, int state) const;
    bool StateLoops(int layer, int state) const;
    // Seconds of one pass: the clips' lengths weighted by their blend; 1 without clips.
    float StateLength(int layer, int state) const;
    // The clips a state names, by the controller as it is now: its motion, or each blend motion in
    // turn; null where the controller has none.
    const std::vector<ClipPtr>& StateClips(int layer, int state) const;
    // Calls visit(clip, weight) for each of the state's clips with its blend weight times `share`;
    // missing clips are logged once.
    template <typename Visit>
    void VisitStateClips(int layer, int state, float share, Visit&& visit) const;
    // Calls visit(clip, weight, playback, state) for every clip of the current and the next state.
    template <typename Visit>
    void VisitLayerClips(int layer, Visit&& visit) const;
    void LayerPose(int layer, Pose& pose) const;
    bool FirstWarning(std::string key) const;

    std::shared_ptr<const RuntimeAnimatorController> m_controller;
    std::vector<AnimatorValue> m_values;
    std::vector<LayerPlayback> m_layers;
    float m_speed = 1.0f;
    mutable std::set<std::string, std::less<>> m_warned;
    // Found once for each controller and version of its clips: by layer, then state.
    mutable std::vector<std::vector<std::optional<std::vector<ClipPtr>>>> m_stateClips;
    mutable std::uint64_t m_stateClipsVersion = 0;
};

}  // namespace engine
