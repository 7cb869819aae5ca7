#pragma once
// Frame animation: shows an Animation's frames on a sprite, one per delay; restores the first frame after
// each pass when the animation says so.
#include "engine/actions/ActionInterval.h"

namespace engine {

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
