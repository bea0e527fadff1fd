#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

enum class AnimatorParameterType { Bool, Trigger, Float, Int };
// "bool", "trigger", "float", "int", for log lines.
std::string_view ParameterTypeName(AnimatorParameterType type);

// A parameter's value; its type says which field counts (a trigger uses boolValue).
struct AnimatorValue {
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    AnimatorValue defaultValue;

    static AnimatorParameter Bool(std::string name, bool value = false);
    static AnimatorParameter Trigger(std::string name);
    static AnimatorParameter Float(std::string name, float value = 0.0f);
    static AnimatorParameter Int(std::string name, int value = 0);
};

// One test on a parameter. If/IfNot read a bool (If also a trigger), Greater/Less a
// float or an int, Equals/NotEqual an int.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // resolved when the transition is added

    static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter)}; }
    static AnimatorCondition IfNot(std::string parameter) { return {Mode::IfNot, std::move(parameter)}; }
    static AnimatorCondition Greater(std::string parameter, float value);
    static AnimatorCondition Less(std::string parameter, float value);
    static AnimatorCondition Equals(std::string parameter, int value);
    static AnimatorCondition NotEqual(std::string parameter, int value);

    bool Holds(AnimatorParameterType type, const AnimatorValue& value) const;
};

// The source name of transitions that may leave any state.
inline constexpr std::string_view kAnyState = "Any State";

struct AnimatorTransition {
    std::string from;  // a state of the layer, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalized time of the source state. Below 1 on a looping state it opens from this
    // point to the end of every loop; otherwise from this point on.
    float exitTime = 1.0f;
    float duration = 0.0f;  // crossfade, seconds; 0 switches at once
    bool consumesTriggers = true;
    bool canTransitionToSelf = false;  // any-state transitions into the state that plays
    int fromState = -1;                // resolved when added; -1 for any state
    int toState = -1;
};

// One clip of a 1D blend and the parameter value where it plays alone.
struct BlendMotion {
    std::string clip;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string motion;  // clip name; none plays the rest pose for one second
    float speed = 1.0f;
    std::optional<bool> loop;  // unset: the clip's own flag
    // When set (a float parameter), the state blends blendMotions instead of `motion`:
    // the two motions around the parameter's value share the weight.
    std::string blendParameter;
    std::vector<BlendMotion> blendMotions;  // sorted by threshold when added
    int blendParameterIndex = -1;           // resolved when added
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;  // above the base layer: how far the parts it animates follow it
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
};

// What an animator runs: a controller, or an override controller that exchanges its clips.
class RuntimeAnimatorController {
  public:
    virtual ~RuntimeAnimatorController() = default;
    // The parameters, layers, states and transitions.
    virtual const AnimatorController& Controller() const = 0;
    // The clip that plays for a motion name, or null.
    virtual ClipPtr FindClip(std::string_view name) const = 0;
    // Grows whenever FindClip may answer differently: animators keep the clips they found till then.
    virtual std::uint64_t ClipsVersion() const = 0;
};

// A shared animation asset built in code: parameters, layers of states with their
// transitions, and the clips its states name. Faulty entries are logged and left out.
class AnimatorController final : public RuntimeAnimatorController {
  public:
    // Starts with the base layer.
    explicit AnimatorController(std::string name);

    const std::string& Name() const { return m_name; }

    bool AddParameter(AnimatorParameter parameter);
    // Returns the new layer's index.
    int AddLayer(std::string name, float weight = 1.0f);
    // A clip of the same name is replaced.
    void AddClip(ClipPtr clip);
    // The first state of a layer is its default.
    bool AddState(AnimatorState state, int layer = 0);
    bool SetDefaultState(std::string_view state, int layer = 0);
    // Its states and parameters must exist already.
    bool AddTransition(AnimatorTransition transition, int layer = 0);

    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    int FindParameter(std::string_view name) const;
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    const AnimatorLayer& Layer(int index) const { return m_layers.at(static_cast<std::size_t>(index)); }

    const AnimatorController& Controller() const override { return *this; }
    ClipPtr FindClip(std::string_view name) const override;
    std::uint64_t ClipsVersion() const override { return m_clipsVersion; }

  private:
    bool ValidLayer(int layer, std::string_view what) const;
    bool ResolveCondition(AnimatorCondition& condition, std::string_view transition) const;

    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
    std::map<std::string, ClipPtr, std::less<>> m_clips;
    std::uint64_t m_clipsVersion = 0;
};

}  // namespace engine
