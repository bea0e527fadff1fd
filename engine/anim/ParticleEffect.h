#pragma once

#include "engine/anim/ParticleSettings.h"
#include "engine/core/Component.h"

#include <span>
#include <vector>

namespace engine {

// A CPU particle emitter simulated in scaled frame time; the renderer only reads its
// particles. A non-looping effect stops by itself once its cycle ended and its last
// particle died. Deactivation stops and clears it.
class ParticleEffect : public Component {
  public:
    static constexpr int kHardCap = 5000;
    static constexpr float kGravity = 9.81f;
    static constexpr float kMinDuration = 0.05f;

    explicit ParticleEffect(ParticleSettings settings = {}) : m_settings(std::move(settings)) {}

    const ParticleSettings& Settings() const { return m_settings; }
    // Out-of-range values are logged and brought into range.
    void SetSettings(ParticleSettings settings);

    // Starts a new cycle unless already playing; particles already out stay.
    void Play(bool withChildren = true);
    // Ends emission; `clear` also removes what was emitted.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_playing && (m_settings.looping || m_time < m_settings.duration); }
    // Playing, or particles still out.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    std::span<const Particle> Particles() const { return m_particles; }
    // Seconds into the current cycle.
    float Time() const { return m_time; }
    glm::vec3 WorldPosition(const Particle& particle) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<ParticleEffect*> Family(bool withChildren);
    void Sanitize();
    void Move(float delta);
    void EmitOverTime(float delta);
    void Emit(int count);
    Particle NewParticle();

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;  // fraction of a particle owed by the rate
    bool m_playing = false;
};

}  // namespace engine
