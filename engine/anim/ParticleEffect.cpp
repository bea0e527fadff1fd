/*
 * Simulates particles on the CPU for one effect component: it spawns them on a shape, ages and
 * moves them, and drops them when their lifetime runs out. Settings pass through Sanitize on
 * creation and on every SetSettings, and the emission code counts on the ranges set there. Each
 * frame Update moves the living particles first and emits afterwards, so a new particle is first
 * shown where it was spawned. Playing and being alive are separate: stopping ends emission, while
 * particles already out may live on.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

// Drawing the height z and the azimuth evenly gives directions spread evenly over the sphere,
// without crowding at the poles. The ring radius completes the unit length: z = 0.6 gives 0.8.
glm::vec3 RandomDirection(Random& random) {
    const float z = random.FloatInclusive(-1.0f, 1.0f);
    const float azimuth = random.FloatExclusive(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

float Draw(Random& random, const FloatRange& range) {
    return random.FloatInclusive(range.min, range.max);
}

struct Spawn {
    glm::vec3 position;
    glm::vec3 direction;
};

Spawn SpawnOnShape(const ParticleSettings& settings, Random& random) {
    switch (settings.shape) {
        case ParticleShape::Point:
            return {glm::vec3(0.0f), RandomDirection(random)};
        case ParticleShape::Sphere: {
            const glm::vec3 direction = RandomDirection(random);
            // The cube root fills the volume evenly, since half the radius encloses only an eighth
            // of it: a draw of 0.125 lands at half the radius.
            const float distance = settings.radius * std::cbrt(random.Value());
            return {direction * distance, direction};
        }
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc; the rim opens widest.
            const float reach = std::sqrt(random.Value());
            const float azimuth = random.FloatExclusive(0.0f, glm::two_pi<float>());
            const glm::vec2 around{std::cos(azimuth), std::sin(azimuth)};
            // Position and tilt share one reach, so particles fan outwards without crossing. With
            // radius 2 and angle 30, a draw of 0.25 gives reach 0.5: one unit from the axis,
            // tilted 15 degrees.
            const float tilt = glm::radians(settings.angle) * reach;
            return {glm::vec3(around * (settings.radius * reach), 0.0f),
                    glm::vec3(around * std::sin(tilt), std::cos(tilt))};
        }
        case ParticleShape::Box: {
            const glm::vec3 half = settings.boxSize * 0.5f;
            return {{random.FloatInclusive(-half.x, half.x), random.FloatInclusive(-half.y, half.y),
                     random.FloatInclusive(-half.z, half.z)},
                    {0.0f, 0.0f, 1.0f}};
        }
    }
    return {glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}};
}

}  // namespace

void ParticleEffect::SetSettings(ParticleSettings settings) {
    m_settings = std::move(settings);
    Sanitize();
}

void ParticleEffect::Sanitize() {
    ParticleSettings& s = m_settings;
    const std::string& owner = Object().Name();
    // Clamps one setting in place and logs when that changed it. The upper bound also turns an
    // infinite value into a finite one.
    auto fix = [&](auto& value, auto low, auto high, std::string_view what) {
        using T = std::decay_t<decltype(value)>;
        // NaN compares unequal to itself and takes the low end.
        const T fixed = value == value ? std::clamp(value, static_cast<T>(low), static_cast<T>(high)) : low;
        if (fixed != value) {
            Log::Warning("Particle effect '{}': {} {} is out of range; using {}", owner, what, value, fixed);
            value = fixed;
        }
    };
    constexpr float kNoLimit = 1e9f;
    fix(s.maxParticles, 0, kHardCap, "max particles");
    fix(s.emissionRate, 0.0f, kNoLimit, "emission rate");
    // The lower bound matters to EmitOverTime: a looping cycle of zero length would use up none of
    // the frame's time, and its loop would not end.
    fix(s.duration, kMinDuration, kNoLimit, "duration");
    fix(s.startLifetime.min, 0.0f, kNoLimit, "start lifetime");
    fix(s.startLifetime.max, 0.0f, kNoLimit, "start lifetime");
    fix(s.startSize.min, 0.0f, kNoLimit, "start size");
    fix(s.startSize.max, 0.0f, kNoLimit, "start size");
    fix(s.radius, 0.0f, kNoLimit, "radius");
    fix(s.angle, 0.0f, 90.0f, "angle");
    for (ParticleBurst& burst : s.bursts) fix(burst.count, 0, kHardCap, "burst count");
    // New particles are appended and Move keeps their order, so lowering the limit drops the
    // youngest ones.
    if (static_cast<int>(m_particles.size()) > s.maxParticles)
        m_particles.resize(static_cast<std::size_t>(s.maxParticles));
}

std::vector<ParticleEffect*> ParticleEffect::Family(bool withChildren) {
    // Inactive descendants take the state too and show it once they are activated.
    if (withChildren) return Object().GetComponentsInChildren<ParticleEffect>(true);
    return {this};
}

void ParticleEffect::Play(bool withChildren) {
    for (ParticleEffect* effect : Family(withChildren)) {
        // An effect that is already playing keeps its time and emission carry, so repeated calls
        // do not restart it. After a Stop the cycle begins again from zero.
        if (effect->m_playing) continue;
        effect->m_playing = true;
        effect->m_time = 0.0f;
        effect->m_emitCarry = 0.0f;
    }
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    for (ParticleEffect* effect : Family(withChildren)) {
        // Update goes on calling Move whatever this flag says, so without clear the remaining
        // particles finish their lives.
        effect->m_playing = false;
        if (clear) effect->m_particles.clear();
    }
}

void ParticleEffect::Clear(bool withChildren) {
    for (ParticleEffect* effect : Family(withChildren)) effect->m_particles.clear();
}

glm::vec3 ParticleEffect::WorldPosition(const Particle& particle) const {
    if (m_settings.simulationSpace == ParticleSpace::World) return particle.position;
    return GetTransform().TransformPoint(particle.position);
}

void ParticleEffect::OnCreate() {
    Sanitize();
}

void ParticleEffect::OnEnable() {
    // Starts this effect alone; each child follows its own playOnAwake.
    if (m_settings.playOnAwake) Play(false);
}

void ParticleEffect::OnDisable() {
    // Clearing avoids old particles reappearing on the next enable, and resetting the flag lets
    // Play begin a fresh cycle.
    Stop(false, true);
}

void ParticleEffect::Update() {
    const float delta = GetScene().GetClock().DeltaTime();
    if (delta <= 0.0f) return;
    Move(delta);
    if (IsEmitting()) EmitOverTime(delta);
    // Once emission is over, the effect counts as playing until its last particle is gone.
    if (m_playing && !IsEmitting() && m_particles.empty()) m_playing = false;
}

void ParticleEffect::Move(float delta) {
    std::erase_if(m_particles, [delta](Particle& p) {
        p.remainingLifetime -= delta;
        return p.remainingLifetime <= 0.0f;
    });
    // Most effects stand idle between plays; their gravity need not be turned into their space.
    if (m_particles.empty()) return;
    glm::vec3 gravity{0.0f, -kGravity * m_settings.gravityModifier, 0.0f};
    // Local particles are stored in the effect's own axes, so world-down is turned into them;
    // otherwise a tilted effect would pull its particles sideways.
    if (m_settings.simulationSpace == ParticleSpace::Local)
        gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : m_particles) {
        // Velocity is updated before position, so the new speed already counts in this step: from
        // rest, a gravity of 10 over 0.1 s gives speed 1 and a move of 0.1.
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
    }
}

// Splits the frame at cycle ends. With a looping duration of 1, time 0.9 and delta 0.3, the first
// pass covers 0.9 to 1.0 and the second 0 to 0.2.
void ParticleEffect::EmitOverTime(float delta) {
    const ParticleSettings& s = m_settings;
    float left = delta;
    // One pass per cycle the frame touches; bursts fire where the pass covers their time.
    while (left > 0.0f) {
        const float span = std::min(left, s.duration - m_time);
        const float end = m_time + span;
        for (const ParticleBurst& burst : s.bursts) {
            // The start counts and the end does not, so a burst on the border between two frames
            // fires once. One placed exactly at the duration does not fire.
            if (burst.time >= m_time && burst.time < end) Emit(burst.count);
        }
        // Carries the fraction over so that slow rates still emit: 10 per second over 0.25 s gives
        // 2.5, so 2 now and 3 after the next equal frame.
        m_emitCarry += s.emissionRate * span;
        const float whole = std::floor(m_emitCarry);
        m_emitCarry -= whole;
        Emit(static_cast<int>(whole));
        m_time = end;
        left -= span;
        if (m_time < s.duration) break;
        // The time stays at the duration, marking a single-shot cycle as finished.
        if (!s.looping) return;
        m_time = 0.0f;
    }
}

void ParticleEffect::Emit(int count) {
    // Measured once, before the list grows. With a limit of 100 and 95 alive, a request for 10
    // adds 5 and the rest are lost, not postponed.
    const int room = m_settings.maxParticles - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) m_particles.push_back(NewParticle());
}

Particle ParticleEffect::NewParticle() {
    const ParticleSettings& s = m_settings;
    Random& random = GetScene().GetRandom();
    const Spawn spawn = SpawnOnShape(s, random);
    Particle p;
    p.startLifetime = p.remainingLifetime = Draw(random, s.startLifetime);
    const float speed = Draw(random, s.startSpeed);
    p.size = Draw(random, s.startSize);
    // A single draw sets all channels, so the colour lies on the straight line between the two.
    p.color = glm::mix(s.startColor.a, s.startColor.b, random.Value());
    // World particles take the transform once, here, and stay behind when the effect moves; local
    // ones are converted on reading, in WorldPosition, and follow it.
    if (s.simulationSpace == ParticleSpace::World) {
        p.position = GetTransform().TransformPoint(spawn.position);
        p.velocity = GetTransform().TransformDirection(spawn.direction) * speed;
    } else {
        p.position = spawn.position;
        p.velocity = spawn.direction * speed;
    }
    return p;
}

}  // namespace engine
