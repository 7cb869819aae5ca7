#pragma once
// A particle emitter read from a particle file (an XML plist with our own keys; art/PARTICLES.md
// documents the format). Particles are drawn in one batch with the file's texture and blending.
// With auto-removal on, the system removes itself from its parent when its emitter has finished and
// its last particle has died. A missing or malformed file logs one line and gives no system.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistPath);
    ~ParticleSystem() override;
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void stopSystem();
    void resetSystem();
    bool isActive() const;
    unsigned int getParticleCount() const;
    void update(float dt) override;
    void onEnter() override;

protected:
    ParticleSystem() = default;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
