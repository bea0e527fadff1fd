// The clip side of the animator: which clips its states play, how long a pass
// lasts, and the blended pose.
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace engine {

// The state index is not checked, so callers must rule out the negative index of an empty playback
// slot first, as VisitLayerClips does.
const AnimatorState& Animator::StateAt(int layer, int state) const {
    return Structure()->Layer(layer).states[static_cast<std::size_t>(state)];
}

// Looks a state's clips up on first use and keeps them by layer and state until the controller's
// version changes. The list runs parallel to the motions: one entry for a plain state, one per
// blend motion otherwise, with null for a missing or unnamed clip. The reference lasts only until
// a later call clears or grows the cache.
const std::vector<ClipPtr>& Animator::StateClips(int layer, int state) const {
    const std::uint64_t version = m_controller->ClipsVersion();
    if (version != m_stateClipsVersion) {
        m_stateClips.clear();
        m_stateClipsVersion = version;
    }
    const auto layerIndex = static_cast<std::size_t>(layer);
    const auto stateIndex = static_cast<std::size_t>(state);
    if (m_stateClips.size() <= layerIndex) m_stateClips.resize(layerIndex + 1);
    auto& states = m_stateClips[layerIndex];
    if (states.size() <= stateIndex) states.resize(stateIndex + 1);
    std::optional<std::vector<ClipPtr>>& clips = states[stateIndex];
    // An unset optional means not looked up yet, which differs from a list holding null. A missing
    // clip is therefore not searched for again on every call.
    if (!clips) {
        const AnimatorState& asset = StateAt(layer, state);
        clips.emplace();
        if (asset.blendParameterIndex < 0) {
            clips->push_back(asset.motion.empty() ? nullptr : m_controller->FindClip(asset.motion));
        } else {
            for (const auto& motion : asset.blendMotions)
                clips->push_back(motion.clip.empty() ? nullptr : m_controller->FindClip(motion.clip));
        }
    }
    return *clips;
}

// The state's own setting wins; otherwise the first clip decides for the whole state, and a state
// without a first clip does not loop.
bool Animator::StateLoops(int layer, int state) const {
    const AnimatorState& asset = StateAt(layer, state);
    if (asset.loop) return *asset.loop;
    const std::vector<ClipPtr>& clips = StateClips(layer, state);
    return !clips.empty() && clips.front() && clips.front()->Loop();
}

float Animator::StateLength(int layer, int state) const {
    float weights = 0.0f;
    float length = 0.0f;
    VisitStateClips(layer, state, 1.0f, [&](const ClipPtr& clip, float weight) {
        weights += weight;
        length += weight * clip->Length();
    });
    return weights > 0.0f ? length / weights : 1.0f;
}

// Calls visit for each clip that has a part in the state, with its blend weight scaled by share. A
// plain state yields at most one clip, a blend at most two.
template <typename Visit>
void Animator::VisitStateClips(int layer, int state, float share, Visit&& visit) const {
    const AnimatorState& asset = StateAt(layer, state);
    const std::vector<ClipPtr>& clips = StateClips(layer, state);
    auto add = [&](std::size_t index, const std::string& motion, float weight) {
        if (motion.empty() || weight <= 0.0f) return;
        const ClipPtr& clip = clips[index];
        if (!clip) {
            // The key is the motion name alone, so several states missing the same clip share it.
            if (FirstWarning("clip:" + motion)) {
                Log::Warning("Animator on '{}': no clip '{}' for state '{}'", Object().Name(), motion,
                             asset.name);
            }
            return;
        }
        visit(clip, weight * share);
    };
    if (asset.blendParameterIndex < 0) {
        add(0, asset.motion, 1.0f);
        return;
    }
    const auto& motions = asset.blendMotions;
    if (motions.empty()) return;
    const float value = ValueAt(asset.blendParameterIndex).floatValue;
    // Outside the thresholds the nearest end motion plays alone, which also covers a blend with a
    // single motion.
    if (value <= motions.front().threshold) return add(0, motions.front().clip, 1.0f);
    if (value >= motions.back().threshold) return add(motions.size() - 1, motions.back().clip, 1.0f);
    for (std::size_t i = 0; i + 1 < motions.size(); ++i) {
        if (value >= motions[i + 1].threshold) continue;
        // Here the value lies at or above threshold i and below the next one, so the divisor is
        // above zero even among duplicates. With thresholds 0, 1 and 3, a value of 2 skips the
        // first pair and gives t = 0.5 between the last two.
        const float t = (value - motions[i].threshold) / (motions[i + 1].threshold - motions[i].threshold);
        add(i, motions[i].clip, 1.0f - t);
        add(i + 1, motions[i + 1].clip, t);
        return;
    }
}

template <typename Visit>
void Animator::VisitLayerClips(int layer, Visit&& visit) const {
    const LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    const bool fading = playback.next.state >= 0;
    // A crossfade 0.1 s into 0.4 s gives 0.25: the current state gets 0.75 and the next one 0.25.
    const float fade = fading && playback.fadeDuration > 0.0f
                           ? std::clamp(playback.fadeElapsed / playback.fadeDuration, 0.0f, 1.0f)
                           : 0.0f;
    for (const auto& entry : {std::pair{&playback.current, 1.0f - fade}, std::pair{&playback.next, fade}}) {
        const auto* p = entry.first;
        const float share = entry.second;
        // An empty slot is skipped, which leaves out the next state when no crossfade runs.
        if (p->state < 0) continue;
        const AnimatorState& state = StateAt(layer, p->state);
        VisitStateClips(layer, p->state, share,
                        [&](const ClipPtr& clip, float weight) { visit(clip, weight, *p, state); });
    }
}

std::vector<AnimatorClipInfo> Animator::GetCurrentClips(int layer) const {
    std::vector<AnimatorClipInfo> clips;
    if (!Layer(layer)) return clips;
    VisitLayerClips(layer, [&](const ClipPtr& clip, float weight, const Playback&, const AnimatorState&) {
        clips.push_back({clip, weight});
    });
    return clips;
}

// Samples the layer's clips at their playback's normalized time and mixes them into one pose. A
// layer with nothing to show leaves the pose empty.
void Animator::LayerPose(int layer, Pose& pose) const {
    pose.clear();
    float total = 0.0f;
    VisitLayerClips(
        layer, [&](const ClipPtr& clip, float weight, const Playback& playback, const AnimatorState& state) {
            // At the start of a crossfade the next state's clips arrive with weight 0; letting one
            // through first would divide zero by zero below.
            if (weight <= 0.0f) return;
            total += weight;
            const bool loop = state.loop.value_or(clip->Loop());
            const Pose& sample = clip->SampleAs(playback.normalizedTime * clip->Length(), loop);
            // A running weighted mean: each clip pulls the mix by its share of the weight so far.
            if (total == weight) {
                pose = sample;
            } else {
                pose = Blend(pose, sample, weight / total);
            }
        });
    // A state without clips stands at rest for its share.
    if (total > 0.0f && total < 0.999f) pose = Blend(Pose{}, pose, total);
}

Pose Animator::CurrentPose() const {
    Pose pose;
    CurrentPose(pose);
    return pose;
}

// Layers are applied in order, each over the result of those below. The base layer is written
// directly, so its own weight plays no part.
void Animator::CurrentPose(Pose& pose) const {
    pose.clear();
    if (!Structure()) return;
    for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer) {
        if (layer == 0) {
            LayerPose(layer, pose);
        } else {
            Pose top;
            LayerPose(layer, top);
            Overlay(pose, top, Structure()->Layer(layer).weight);
        }
    }
}

}  // namespace engine
