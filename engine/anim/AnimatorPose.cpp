// The clip side of the animator: which clips its states play, how long a pass
// lasts, and the blended pose.
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace engine {

const AnimatorState& Animator::StateAt(int layer, int state) const {
    return Structure()->Layer(layer).states[static_cast<std::size_t>(state)];
}

bool Animator::StateLoops(int layer, int state) const {
    const AnimatorState& asset = StateAt(layer, state);
    if (asset.loop) return *asset.loop;
    const std::string& motion = asset.blendParameterIndex < 0 || asset.blendMotions.empty()
                                    ? asset.motion
                                    : asset.blendMotions.front().clip;
    const ClipPtr clip = m_controller->FindClip(motion);
    return clip && clip->Loop();
}

float Animator::StateLength(int layer, int state) const {
    std::vector<AnimatorClipInfo> clips;
    AppendStateClips(layer, state, 1.0f, clips);
    float weights = 0.0f;
    float length = 0.0f;
    for (const AnimatorClipInfo& info : clips) {
        weights += info.weight;
        length += info.weight * info.clip->Length();
    }
    return weights > 0.0f ? length / weights : 1.0f;
}

void Animator::AppendStateClips(int layer, int state, float share, std::vector<AnimatorClipInfo>& out) const {
    const AnimatorState& asset = StateAt(layer, state);
    auto add = [&](const std::string& motion, float weight) {
        if (motion.empty() || weight <= 0.0f) return;
        ClipPtr clip = m_controller->FindClip(motion);
        if (!clip) {
            if (FirstWarning("clip:" + motion)) {
                Log::Warning("Animator on '{}': no clip '{}' for state '{}'", Object().Name(), motion,
                             asset.name);
            }
            return;
        }
        out.push_back({std::move(clip), weight * share});
    };
    if (asset.blendParameterIndex < 0) {
        add(asset.motion, 1.0f);
        return;
    }
    const auto& motions = asset.blendMotions;
    if (motions.empty()) return;
    const float value = ValueAt(asset.blendParameterIndex).floatValue;
    if (value <= motions.front().threshold) return add(motions.front().clip, 1.0f);
    if (value >= motions.back().threshold) return add(motions.back().clip, 1.0f);
    for (std::size_t i = 0; i + 1 < motions.size(); ++i) {
        if (value >= motions[i + 1].threshold) continue;
        const float t = (value - motions[i].threshold) / (motions[i + 1].threshold - motions[i].threshold);
        add(motions[i].clip, 1.0f - t);
        add(motions[i + 1].clip, t);
        return;
    }
}

template <typename Visit>
void Animator::VisitLayerClips(int layer, Visit&& visit) const {
    const LayerPlayback& playback = m_layers[static_cast<std::size_t>(layer)];
    const bool fading = playback.next.state >= 0;
    const float fade = fading && playback.fadeDuration > 0.0f
                           ? std::clamp(playback.fadeElapsed / playback.fadeDuration, 0.0f, 1.0f)
                           : 0.0f;
    std::vector<AnimatorClipInfo> clips;
    for (const auto& [p, share] :
         {std::pair{&playback.current, 1.0f - fade}, std::pair{&playback.next, fade}}) {
        if (p->state < 0) continue;
        clips.clear();
        AppendStateClips(layer, p->state, share, clips);
        for (const AnimatorClipInfo& info : clips) visit(info, *p, StateAt(layer, p->state));
    }
}

std::vector<AnimatorClipInfo> Animator::GetCurrentClips(int layer) const {
    std::vector<AnimatorClipInfo> clips;
    if (!Layer(layer)) return clips;
    VisitLayerClips(layer, [&](const AnimatorClipInfo& info, const Playback&, const AnimatorState&) {
        clips.push_back(info);
    });
    return clips;
}

Pose Animator::LayerPose(int layer) const {
    Pose pose;
    float total = 0.0f;
    VisitLayerClips(
        layer, [&](const AnimatorClipInfo& info, const Playback& playback, const AnimatorState& state) {
            if (info.weight <= 0.0f) return;
            total += info.weight;
            const bool loop = state.loop.value_or(info.clip->Loop());
            Pose sample = info.clip->SampleAs(playback.normalizedTime * info.clip->Length(), loop);
            // A running weighted mean: each clip pulls the mix by its share of the weight so far.
            pose = total == info.weight ? std::move(sample) : Blend(pose, sample, info.weight / total);
        });
    // A state without clips stands at rest for its share.
    if (total > 0.0f && total < 0.999f) pose = Blend(Pose{}, pose, total);
    return pose;
}

Pose Animator::CurrentPose() const {
    Pose pose;
    if (!Structure()) return pose;
    for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer) {
        if (layer == 0) {
            pose = LayerPose(layer);
        } else {
            Overlay(pose, LayerPose(layer), Structure()->Layer(layer).weight);
        }
    }
    return pose;
}

}  // namespace engine
