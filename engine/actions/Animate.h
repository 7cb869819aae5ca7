#pragma once
// Frame animation: shows an Animation's frames on a sprite, one per delay; restores the first frame after each pass when the animation says so.
#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animate* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
