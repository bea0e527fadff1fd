#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A value drawn between two ends for every particle; one number gives a constant.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange(float value = 0.0f) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    FloatRange(float low, float high) : min(low), max(high) {}
};

// A colour per particle, mixed at random between two ends; one colour gives a constant.
struct ColorRange {
    glm::vec4 a{1.0f};
    glm::vec4 b{1.0f};

    ColorRange(const glm::vec4& color = glm::vec4(1.0f)) : a(color), b(color) {}  // NOLINT: as above
    ColorRange(const glm::vec4& first, const glm::vec4& second) : a(first), b(second) {}
};

// Where new particles start and where they head, in the effect's local space.
enum class ParticleShape {
    Point,   // the origin, every direction
    Sphere,  // inside `radius`, outwards
    Cone,    // a disc of `radius` facing +z, opening by `angle` towards its rim
    Box,     // inside `boxSize`, along +z
};

// World: particles stay where they were emitted when the effect moves. Local: they move with it.
enum class ParticleSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 0;
};

struct ParticleSettings {
    int maxParticles = 200;      // at most ParticleEffect::kHardCap
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    FloatRange startLifetime = 5.0f;
    FloatRange startSpeed = 5.0f;
    FloatRange startSize = 1.0f;
    ColorRange startColor;
    float gravityModifier = 0.0f;  // 1 falls like a body
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // degrees, 0 to 90
    glm::vec3 boxSize{1.0f};
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool playOnAwake = true;  // plays whenever the effect becomes active
};

// One live particle, in the effect's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

}  // namespace engine
