#pragma once
// A particle emitter read from a particle file (an XML plist with our own keys; art/PARTICLES.md
// documents the format). Particles are drawn in one batch with the file's texture and blending.
// With auto-removal on, the system removes itself from its parent when its emitter has finished and
// its last particle has died. A missing or malformed file logs one line and gives no system.
#include <random>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitterConfig.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    // An autoreleased system from a particle file (resource name or absolute path), or null (one log line).
    static ParticleSystem* create(const std::string& plistPath);
    // The texture of a particle file's picture, asked for now (it loads as any picture, in the background),
    // or null (the same log line as create). Whoever keeps it until the system is made spares that frame
    // the picture's loading.
    static Texture2D* preload(const std::string& plistPath);
    // The full path of a particle file's picture, as the texture cache takes it (the file is read, the
    // picture not loaded), or empty (the same log line as create).
    static std::string picturePath(const std::string& plistPath);
    // An autoreleased system from settings and a texture (retained), or null when the texture is null.
    static ParticleSystem* createWithConfig(const ParticleEmitterConfig& config, Texture2D* texture);
    ~ParticleSystem() override;
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Stops emitting; live particles play out.
    void stopSystem();
    // Starts again from scratch: no particles, the emitter starts at the next update.
    void resetSystem();
    // The emitter is (or will be, before its first update) emitting.
    bool isActive() const;
    // Live particles.
    unsigned int getParticleCount() const;
    // The emitter is over and no particle is alive.
    bool isFinished() const;
    const ParticleEmitterConfig& getConfig() const { return config_; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    Texture2D* getTexture() const { return texture_; }
    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

protected:
    ParticleSystem() = default;
    bool initWithConfig(const ParticleEmitterConfig& config, Texture2D* texture);

    struct Particle {
        Point position;  // the emitter's parent space, or its own when following the emitter
        Point velocity;
        double age = 0, lifetime = 1;
        float angle = 0;  // degrees, counter-clockwise
        float spinBirth = 0, spinDeath = 0;
        float sizeBirth = 0, sizeDeath = 0;
        float colourBirth[4] = {1, 1, 1, 1}, colourDeath[4] = {1, 1, 1, 1};
    };
    void emit(unsigned int count);
    // value + variance × r, r uniform in [-1, 1].
    float drawValue(const ParticleEmitterConfig::Range& range);

    bool autoRemoveOnFinish_ = false;
    ParticleEmitterConfig config_;
    Texture2D* texture_ = nullptr;
    BlendFunc blend_;
    std::vector<Particle> particles_;
    std::mt19937 random_{20240601u};
    bool started_ = false;
    bool emitting_ = true;
    double elapsed_ = 0;
    double emissionCarry_ = 0;
};

}  // namespace engine
