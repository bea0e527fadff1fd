/*
 * Builds the controller asset and checks each entry as it arrives, so that playback can work with
 * indices instead of names. A parameter has to be added before the blend states and conditions
 * that use it, and both end states before a transition, because names are looked up once, at the
 * moment of adding. A refused entry is logged, the call returns false and the stored lists stay as
 * they were. Parameters, layers and states are only ever appended, which keeps the resolved
 * indices valid for the life of the controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Pairs each test with the value field it reads in Holds. A trigger passes for If alone, and
// Equals and NotEqual reject floats because they compare whole numbers.
bool ModeFits(AnimatorCondition::Mode mode, AnimatorParameterType type) {
    using Mode = AnimatorCondition::Mode;
    using Type = AnimatorParameterType;
    switch (mode) {
        case Mode::If:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::IfNot:
            return type == Type::Bool;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

}  // namespace

std::string_view ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}

AnimatorParameter AnimatorParameter::Bool(std::string name, bool value) {
    return {std::move(name), AnimatorParameterType::Bool, {.boolValue = value}};
}
AnimatorParameter AnimatorParameter::Trigger(std::string name) {
    // The empty value leaves boolValue false, so a trigger starts out not set.
    return {std::move(name), AnimatorParameterType::Trigger, {}};
}
AnimatorParameter AnimatorParameter::Float(std::string name, float value) {
    return {std::move(name), AnimatorParameterType::Float, {.floatValue = value}};
}
AnimatorParameter AnimatorParameter::Int(std::string name, int value) {
    return {std::move(name), AnimatorParameterType::Int, {.intValue = value}};
}

AnimatorCondition AnimatorCondition::Greater(std::string parameter, float value) {
    return {Mode::Greater, std::move(parameter), value};
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float value) {
    return {Mode::Less, std::move(parameter), value};
}
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int value) {
    // The whole number travels in the float threshold that the modes share, and Holds casts it
    // back: 3 is stored as 3.0f and compared as 3.
    return {Mode::Equals, std::move(parameter), static_cast<float>(value)};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int value) {
    return {Mode::NotEqual, std::move(parameter), static_cast<float>(value)};
}

// Reads the field that the mode implies and trusts the caller to pass the type and value of the
// parameter at parameterIndex. ResolveCondition has already turned away modes that do not fit that
// type, so no mismatch is reported here.
bool AnimatorCondition::Holds(AnimatorParameterType type, const AnimatorValue& value) const {
    // Greater and Less serve both number types, so an int is widened first: an int 3 against a
    // threshold of 2.5 holds for Greater.
    const float number =
        type == AnimatorParameterType::Int ? static_cast<float>(value.intValue) : value.floatValue;
    switch (mode) {
        case Mode::If:
            return value.boolValue;
        case Mode::IfNot:
            return !value.boolValue;
        case Mode::Greater:
            return number > threshold;
        case Mode::Less:
            return number < threshold;
        case Mode::Equals:
            return value.intValue == static_cast<int>(threshold);
        case Mode::NotEqual:
            return value.intValue != static_cast<int>(threshold);
    }
    return false;
}

// Returns the position that transitions and defaultState store, or -1 when the layer has no state
// of that name.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController::AnimatorController(std::string name) : m_name(std::move(name)) {
    m_layers.push_back({.name = "Base Layer"});
}

bool AnimatorController::AddParameter(AnimatorParameter parameter) {
    // Names must be unique because FindParameter returns the first match; a second parameter of
    // the same name could never be reached.
    if (parameter.name.empty() || FindParameter(parameter.name) >= 0) {
        Log::Error("Animator controller '{}': parameter '{}' is empty or already exists", m_name,
                   parameter.name);
        return false;
    }
    m_parameters.push_back(std::move(parameter));
    return true;
}

// Weights outside 0 to 1 are pulled in without a log line, so 1.5 becomes 1. The index returned is
// what the layer argument of the other methods expects.
int AnimatorController::AddLayer(std::string name, float weight) {
    m_layers.push_back({.name = std::move(name), .weight = std::clamp(weight, 0.0f, 1.0f)});
    return LayerCount() - 1;
}

void AnimatorController::AddClip(ClipPtr clip) {
    if (!clip) return;
    m_clips.insert_or_assign(clip->Name(), std::move(clip));
    // Counts replacements as well as new names, since either can change what FindClip answers.
    // Without it, animators would go on playing the clips they had cached.
    ++m_clipsVersion;
}

bool AnimatorController::AddState(AnimatorState state, int layer) {
    if (!ValidLayer(layer, state.name)) return false;
    AnimatorLayer& target = m_layers[static_cast<std::size_t>(layer)];
    // The any-state name is reserved because AddTransition compares names to recognise it; a real
    // state called that could not be told apart as a source.
    if (state.name.empty() || state.name == kAnyState || target.FindState(state.name) >= 0) {
        Log::Error("Animator controller '{}': state '{}' is empty, reserved or already exists", m_name,
                   state.name);
        return false;
    }
    if (!state.blendParameter.empty()) {
        // Works on the by-value copy, so returning early below leaves the layer untouched.
        state.blendParameterIndex = FindParameter(state.blendParameter);
        if (state.blendParameterIndex < 0 ||
            m_parameters[static_cast<std::size_t>(state.blendParameterIndex)].type !=
                AnimatorParameterType::Float) {
            Log::Error("Animator controller '{}': state '{}' blends by '{}', which is no float parameter",
                       m_name, state.name, state.blendParameter);
            return false;
        }
        // Playback looks for the two neighbours of a value by walking the thresholds upwards and
        // takes front and back as the limits, so the order matters. The stable sort keeps motions
        // with equal thresholds in the order they were given.
        std::stable_sort(
            state.blendMotions.begin(), state.blendMotions.end(),
            [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
    }
    // The first state lands at index 0, which is the value defaultState starts with.
    target.states.push_back(std::move(state));
    return true;
}

bool AnimatorController::SetDefaultState(std::string_view state, int layer) {
    if (!ValidLayer(layer, state)) return false;
    AnimatorLayer& target = m_layers[static_cast<std::size_t>(layer)];
    const int index = target.FindState(state);
    if (index < 0) {
        Log::Error("Animator controller '{}': no state '{}' to make the default", m_name, state);
        return false;
    }
    target.defaultState = index;
    return true;
}

bool AnimatorController::AddTransition(AnimatorTransition transition, int layer) {
    // Built up front because the log lines need it throughout, including those of
    // ResolveCondition.
    const std::string label = transition.from + " -> " + transition.to;
    if (!ValidLayer(layer, label)) return false;
    AnimatorLayer& target = m_layers[static_cast<std::size_t>(layer)];
    transition.fromState = transition.from == kAnyState ? -1 : target.FindState(transition.from);
    transition.toState = target.FindState(transition.to);
    // An index of -1 can mean either any state or a name that was not found, so the source name
    // has to be checked again. The target has no such exception: it must be a real state.
    if ((transition.fromState < 0 && transition.from != kAnyState) || transition.toState < 0) {
        Log::Error("Animator controller '{}': transition {} names a missing state", m_name, label);
        return false;
    }
    // Without either it would fire on every frame.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Log::Error("Animator controller '{}': transition {} has neither conditions nor an exit time", m_name,
                   label);
        return false;
    }
    // Resolves conditions in place on the copy. If the second of three fails, the transition is
    // dropped whole and the layer never sees the first.
    for (AnimatorCondition& condition : transition.conditions) {
        if (!ResolveCondition(condition, label)) return false;
    }
    // A negative crossfade becomes 0, an immediate switch.
    transition.duration = std::max(transition.duration, 0.0f);
    target.transitions.push_back(std::move(transition));
    return true;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

ClipPtr AnimatorController::FindClip(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

bool AnimatorController::ValidLayer(int layer, std::string_view what) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Log::Error("Animator controller '{}': no layer {} for '{}'", m_name, layer, what);
    return false;
}

// Fills in parameterIndex, then checks that the mode suits the parameter's type. Both steps happen
// here so that Holds needs neither a name lookup nor a type check while playing.
bool AnimatorController::ResolveCondition(AnimatorCondition& condition, std::string_view transition) const {
    condition.parameterIndex = FindParameter(condition.parameter);
    if (condition.parameterIndex < 0) {
        Log::Error("Animator controller '{}': transition {} tests the missing parameter '{}'", m_name,
                   transition, condition.parameter);
        return false;
    }
    const AnimatorParameterType type = m_parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
    if (!ModeFits(condition.mode, type)) {
        Log::Error("Animator controller '{}': transition {} cannot test the {} parameter '{}' that way",
                   m_name, transition, ParameterTypeName(type), condition.parameter);
        return false;
    }
    return true;
}

}  // namespace engine
