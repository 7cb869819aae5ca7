#pragma once
// The settings of one particle emitter, as a particle file gives them (art/PARTICLES.md documents the
// keys). Every field holds its documented default; units: points, seconds, degrees (0 = right,
// counter-clockwise positive), colour components 0..1.
#include <optional>
#include <string>

namespace engine {

struct ParticleEmitterConfig {
    // A value and its variance: each particle draws value + variance × r, r uniform in [-1, 1].
    struct Range {
        float value = 0;
        float variance = 0;
    };
    struct ColourRange {
        Range r{1, 0}, g{1, 0}, b{1, 0}, a{1, 0};
    };
    // A death value that defaults to the particle's own birth value (its variance then ignored).
    struct OptionalColour {
        std::optional<Range> r, g, b, a;
    };

    std::string textureFile;     // relative to the particle file's folder
    bool additive = false;       // false: source-over alpha blending
    bool followEmitter = false;  // false: particles stay in the emitter's parent space
    unsigned int maxParticles = 100;
    float duration = -1;                            // seconds; -1: for ever
    unsigned int burstCount = 0;                    // particles at the start
    float emissionRate = 0;                         // particles per second
    float spawnHalfWidth = 0, spawnHalfHeight = 0;  // points
    Range lifetime{1, 0};                           // seconds
    Range direction{90, 0};                         // degrees
    Range speed{0, 0};                              // points per second
    float gravityX = 0, gravityY = 0;               // points per second squared
    float drag = 0;                                 // 1/s
    Range startAngle{0, 0};                         // degrees
    Range spinAtBirth{0, 0};                        // degrees per second
    std::optional<Range> spinAtDeath;
    Range sizeAtBirth{16, 0};  // points
    std::optional<Range> sizeAtDeath;
    ColourRange colourAtBirth;
    OptionalColour colourAtDeath;

    // Reads a particle file's text. On failure: nothing, and `error` (when given) says why.
    static std::optional<ParticleEmitterConfig> fromPlist(const std::string& text, std::string* error);
};

}  // namespace engine
