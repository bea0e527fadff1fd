#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LoopType { Restart, Yoyo };
// Frame tweens advance after the sequences; fixed tweens in each physics step, or, when
// they ignore the time scale, in fixed steps of real time that go on while paused.
enum class TweenUpdate { Frame, Fixed };

// One animated value. Built by the tweeners and owned by the registry; code keeps
// Handle<Tween> when it needs to look at a tween later.
class Tween : public Lifetime {
  public:
    explicit Tween(float duration) : m_duration(duration > 0.0f ? duration : 0.0f) {}
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times to play; -1 forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // The tween dies with the target; kill-by-target finds it through `key`.
    Tween& SetTarget(const void* key, std::weak_ptr<LifeToken> life);
    Tween& SetUpdate(TweenUpdate update, bool ignoreTimeScale = false);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Runs on every end: completed or killed.
    Tween& OnKill(std::function<void()> callback);

    // Kills the tween; with complete it first jumps to its end state and completes.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    bool IsActive() const { return !m_killed; }
    bool IsComplete() const { return m_completed; }
    bool IsPlaying() const { return !m_killed && !m_paused; }
    float Duration() const { return m_duration; }
    float Elapsed() const { return m_elapsed; }
    int CompletedLoops() const { return m_completedLoops; }
    const std::string& Id() const { return m_id; }
    const void* TargetKey() const { return m_targetKey; }
    TweenUpdate UpdateKind() const { return m_update; }
    bool IgnoresTimeScale() const { return m_ignoreTimeScale; }
    bool TargetGone() const;
    Ease GetEase() const { return m_ease; }

    // Advances by dt seconds; the registry calls it.
    void Advance(float dt);

  protected:
    // Captures the start values when the tween first runs after its delay.
    virtual void Begin() {}
    // Places the value at eased progress `eased` (raw progress `t` in [0, 1]).
    virtual void Apply(float eased, float t) = 0;
    // Called at the start of each new loop (incremental tweens shift their range here).
    virtual void OnLoopStart(int /*loop*/) {}

  private:
    void ApplyAt(float t, bool backwards);
    // The last loop ends backwards for an even number of yoyo loops.
    bool EndsBackwards() const { return m_loopType == LoopType::Yoyo && m_loops > 0 && m_loops % 2 == 0; }
    void Finish();
    void RunOnKill();

    float m_duration;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    int m_loops = 1;
    int m_completedLoops = 0;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    TweenUpdate m_update = TweenUpdate::Frame;
    bool m_ignoreTimeScale = false;
    bool m_begun = false;
    bool m_paused = false;
    bool m_killed = false;
    bool m_completed = false;
    bool m_hasTarget = false;
    std::string m_id;
    const void* m_targetKey = nullptr;
    std::weak_ptr<LifeToken> m_targetLife;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;
};

}  // namespace engine
