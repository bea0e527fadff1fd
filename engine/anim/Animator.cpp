/*
 * Runs each layer of a controller as a state machine over normalized time. Update first brings the
 * values and layers up to the controller's lists, then for each layer advances time and any fade
 * before it looks for a transition, so conditions see the time just reached. The setters only
 * store values, which take effect when the next Update tests the conditions; Play writes the
 * layer's playback directly. Values and layers are matched to the controller's by index, so their
 * order must stay the same.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below 1 on a looping state the window repeats every loop; a large step that jumps
// over it still counts.
bool ExitTimeReached(float previous, float current, float exitTime, bool loops) {
    // Here the test is a plain threshold on the total time, so an exit time of 2.5 waits for two
    // and a half passes.
    if (!loops || exitTime >= 1.0f) return current >= exitTime;
    const float cycle = current - std::floor(current);
    // The second test catches the jump: with exit time 0.75, a step from 0.7 to 1.1 ends at cycle
    // 0.1, but floor(0.35) = 0 is above floor(-0.05) = -1, so it counts.
    return cycle >= exitTime || std::floor(current - exitTime) > std::floor(previous - exitTime);
}

}  // namespace

void Animator::SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    // Must be worked out before the move below replaces the old controller. A null on either side
    // counts as a different structure.
    const bool sameStructure =
        m_controller && controller && &m_controller->Controller() == &controller->Controller();
    m_controller = std::move(controller);
    // Cleared even when the playback is kept, because an override may name other clips for the
    // same states.
    m_stateClips.clear();
    if (!sameStructure) Rebind();
}

void Animator::Rebind() {
    // With both lists empty, SyncParameters takes every entry as new and fills it from the
    // defaults. Without a controller they stay empty.
    m_values.clear();
    m_layers.clear();
    SyncParameters();
}

void Animator::SyncParameters() {
    const AnimatorController* structure = Structure();
    if (!structure) return;
    // Entries added to the asset after this animator took it start at their defaults.
    const auto& parameters = structure->Parameters();
    // Starting at the current size leaves values already set untouched; only the tail is added.
    for (std::size_t i = m_values.size(); i < parameters.size(); ++i) {
        m_values.push_back(parameters[i].defaultValue);
    }
    for (int i = static_cast<int>(m_layers.size()); i < structure->LayerCount(); ++i) {
        const AnimatorLayer& layer = structure->Layer(i);
        LayerPlayback playback;
        // A default state beyond the list leaves the layer at -1, playing nothing. Later syncs
        // skip layers that already exist, so it then takes Play or Rebind to start it.
        if (layer.defaultState < static_cast<int>(layer.states.size()))
            playback.current.state = layer.defaultState;
        m_layers.push_back(playback);
    }
}

const AnimatorController* Animator::Structure() const {
    return m_controller ? &m_controller->Controller() : nullptr;
}

const AnimatorController* Animator::RequireStructure() const {
    const AnimatorController* structure = Structure();
    if (!structure && FirstWarning("controller")) {
        Log::Warning("Animator on '{}' runs no controller", Object().Name());
    }
    return structure;
}

bool Animator::FirstWarning(std::string key) const {
    // The insert succeeds only the first time a key is seen. Prefixes such as "type:" keep
    // different problems with one name apart, and a change of controller does not empty the set.
    return m_warned.insert(std::move(key)).second;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* structure = RequireStructure();
    if (!structure) return -1;
    const int index = structure->FindParameter(name);
    if (index < 0) {
        if (FirstWarning("parameter:" + std::string(name))) {
            Log::Warning("Animator on '{}': controller '{}' has no parameter '{}'", Object().Name(),
                         structure->Name(), name);
        }
        return -1;
    }
    const AnimatorParameterType actual = structure->Parameters()[static_cast<std::size_t>(index)].type;
    // Bool and Trigger share boolValue but are still different types here, so GetBool on a trigger
    // is refused.
    if (actual != type) {
        if (FirstWarning("type:" + std::string(name))) {
            Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {}", Object().Name(), name,
                         ParameterTypeName(actual), ParameterTypeName(type));
        }
        return -1;
    }
    return index;
}

AnimatorValue Animator::ValueAt(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // Const readers cannot sync, so a parameter added since the last sync is read from the
    // controller's default.
    return i < m_values.size() ? m_values[i] : Structure()->Parameters()[i].defaultValue;
}

AnimatorValue Animator::Read(std::string_view name, AnimatorParameterType type) const {
    const int index = Parameter(name, type);
    return index < 0 ? AnimatorValue{} : ValueAt(index);
}

AnimatorValue* Animator::Write(std::string_view name, AnimatorParameterType type) {
    const int index = Parameter(name, type);
    if (index < 0) return nullptr;
    // The index was checked against the controller, which may have grown past m_values, so sync
    // before indexing. Growth can move the storage, so the returned pointer is for immediate use
    // only.
    SyncParameters();
    return &m_values[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AnimatorValue* v = Write(name, AnimatorParameterType::Bool)) v->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    return Read(name, AnimatorParameterType::Bool).boolValue;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set across updates until a transition consumes it, ResetTrigger clears it or Rebind
    // restores the defaults.
    if (AnimatorValue* v = Write(name, AnimatorParameterType::Trigger)) v->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (AnimatorValue* v = Write(name, AnimatorParameterType::Trigger)) v->boolValue = false;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorValue* v = Write(name, AnimatorParameterType::Float)) v->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    return Read(name, AnimatorParameterType::Float).floatValue;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (AnimatorValue* v = Write(name, AnimatorParameterType::Int)) v->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    return Read(name, AnimatorParameterType::Int).intValue;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorController* structure = RequireStructure();
    if (!structure) return;
    SyncParameters();
    int found = -1;
    int target = layer;
    if (layer == -1) {
        // The loop leaves target at the layer that has the state. If none has it, target ends past
        // the last layer, but found is still -1 and the method returns before using it.
        for (target = 0; target < structure->LayerCount(); ++target) {
            found = structure->Layer(target).FindState(state);
            if (found >= 0) break;
        }
    } else if (layer >= 0 && layer < structure->LayerCount()) {
        found = structure->Layer(layer).FindState(state);
    }
    if (found < 0) {
        if (FirstWarning(fmt::format("state:{}:{}", layer, state))) {
            Log::Warning("Animator on '{}': controller '{}' has no state '{}' on layer {}", Object().Name(),
                         structure->Name(), state, layer);
        }
        return;
    }
    LayerPlayback& playback = m_layers[static_cast<std::size_t>(target)];
    // kKeepTime is minus infinity, so it becomes 0 here and stays so unless the block below finds
    // the state playing.
    float time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // The state may be either side of a crossfade: playing the fade's target at 0.3 carries on
    // from 0.3 with the fade dropped. The time must be read before the playback is reset.
    if (normalizedTime == kKeepTime) {
        if (playback.current.state == found)
            time = playback.current.normalizedTime;
        else if (playback.next.state == found)
            time = playback.next.normalizedTime;
    }
    playback = LayerPlayback{};
    playback.current = {found, time};
}

const Animator::LayerPlayback* Animator::Layer(int layer) const {
    if (!RequireStructure()) return nullptr;
    if (layer >= 0 && layer < static_cast<int>(m_layers.size()))
        return &m_layers[static_cast<std::size_t>(layer)];
    if (FirstWarning(fmt::format("layer:{}", layer))) {
        Log::Warning("Animator on '{}' has no layer {}", Object().Name(), layer);
    }
    return nullptr;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const LayerPlayback* playback = Layer(layer);
    if (!playback || playback->current.state < 0) return {};
    return StateAt(layer, playback->current.state).name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const std::string_view current = GetCurrentStateName(layer);
    // A layer that plays nothing gives an empty name, which must not match an empty argument.
    return !current.empty() && current == state;
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayback* playback = Layer(layer);
    return playback && playback->next.state >= 0;
}

float Animator::GetNormalizedTime(int layer) const {
    const LayerPlayback* playback = Layer(layer);
    return playback ? playback->current.normalizedTime : 0.0f;
}

void Animator::Update() {
    if (!Structure()) return;
    SyncParameters();
    const float delta = GetScene().GetClock().DeltaTime() * std::max(m_speed, 0.0f);
    for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer) {
        const float previousTime = AdvanceLayer(layer, delta);
        EvaluateTransitions(layer, previousTime);
    }
}

float Animator::AdvanceLayer(int layer, float delta) {
    LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    auto step = [&](Playback& p) {
        const float previous = p.normalizedTime;
        // Seconds become passes: delta 0.1 at state speed 2 over a length of 0.5 adds 0.4. The
        // result is not wrapped, which the exit time test relies on to count loops.
        p.normalizedTime += delta * StateAt(layer, p.state).speed / StateLength(layer, p.state);
        return previous;
    };
    if (playback.current.state < 0) return 0.0f;
    float previous = step(playback.current);
    if (playback.next.state >= 0) {
        const float nextPrevious = step(playback.next);
        // The fade runs on delta alone, so the animator's speed stretches it but the speeds of the
        // two states do not.
        playback.fadeElapsed += delta;
        if (playback.fadeElapsed >= playback.fadeDuration) {
            playback.current = playback.next;
            playback.next = {};
            playback.fadeElapsed = playback.fadeDuration = 0.0f;
            // The current state is now the former next one, so its own earlier time must be
            // returned; otherwise the exit test would compare times of two different states.
            previous = nextPrevious;
        }
    }
    return previous;
}

void Animator::EvaluateTransitions(int layer, float previousTime) {
    const LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    // A running crossfade is not interrupted; Play is the way to cut it short.
    if (playback.current.state < 0 || playback.next.state >= 0) return;
    const auto& transitions = Structure()->Layer(layer).transitions;
    // Any-state transitions come first, then the current state's own, each in the order added.
    for (const int source : {-1, playback.current.state}) {
        for (const AnimatorTransition& transition : transitions) {
            if (transition.fromState != source || !CanFire(layer, transition, previousTime)) continue;
            Fire(layer, transition);
            // At most one transition fires per layer in an update, so a chain of states takes
            // several updates.
            return;
        }
    }
}

bool Animator::CanFire(int layer, const AnimatorTransition& transition, float previousTime) const {
    const Playback& current = m_layers[static_cast<std::size_t>(layer)].current;
    // Without this, an any-state transition would restart its own target on every update while its
    // conditions hold.
    if (transition.fromState < 0 && transition.toState == current.state && !transition.canTransitionToSelf) {
        return false;
    }
    if (transition.hasExitTime) {
        const bool loops = StateLoops(layer, current.state);
        if (!ExitTimeReached(previousTime, current.normalizedTime, transition.exitTime, loops)) {
            return false;
        }
    }
    const auto& parameters = Structure()->Parameters();
    // An empty condition list passes, so such a transition fires on its exit time alone, or at the
    // first check if it has none.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const auto& condition) {
                           const auto index = static_cast<std::size_t>(condition.parameterIndex);
                           return condition.Holds(parameters[index].type, ValueAt(condition.parameterIndex));
                       });
}

void Animator::Fire(int layer, const AnimatorTransition& transition) {
    if (transition.consumesTriggers) {
        const auto& parameters = Structure()->Parameters();
        for (const AnimatorCondition& condition : transition.conditions) {
            const auto index = static_cast<std::size_t>(condition.parameterIndex);
            // Cleared at once, so higher layers evaluated later in the same Update no longer see
            // the trigger.
            if (parameters[index].type == AnimatorParameterType::Trigger) m_values[index].boolValue = false;
        }
    }
    LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    if (transition.duration <= 0.0f) {
        // No fade is running at this point, as EvaluateTransitions returns early during one, so
        // next is already -1 and only current changes.
        playback.current = {transition.toState, 0.0f};
        return;
    }
    // The source stays current while both advance. This layer has already been stepped, so the
    // target first moves in the next Update.
    playback.next = {transition.toState, 0.0f};
    playback.fadeElapsed = 0.0f;
    playback.fadeDuration = transition.duration;
}

}  // namespace engine
