#pragma once
// Frame animation: the frames with their timing (Animation), and the action that shows them (Animate).
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// The frames of a frame animation: sprite frames shown one after another, `delayPerUnit` seconds each.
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
    template <class T, class SetUp>
    friend T* createAction(SetUp&& setUp);
    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = true;
};

// Frame animation: shows an Animation's frames on a sprite, one per delay; restores the first frame after
// each pass when the animation says so.
class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animate* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ~Animate() override;
    Animation* getAnimation() const { return animation_; }

private:
    Animation* animation_ = nullptr;        // retained
    SpriteFrame* originalFrame_ = nullptr;  // retained while running
    int shownIndex_ = -1;
    unsigned int passesDone_ = 0;
};

}  // namespace engine
