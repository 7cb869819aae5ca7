#pragma once
// The frames of a frame animation: sprite frames shown one after another, `delayPerUnit` seconds each.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    // An autoreleased animation of the frames (retained), `delayPerUnit` seconds a frame, `loops` passes.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    ~Animation() override;
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    // Total time of one pass in seconds.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
    // When true (the default) the sprite goes back to the frame it showed before, after each pass.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    Animation() = default;
    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = true;
};

}  // namespace engine
