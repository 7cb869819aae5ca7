/*
 * Turns the target by angle_ degrees from the rotation read in startWithTarget; update computes
 * from that start each time, so calls don't accumulate: start 30, angle 90, t 0.5 gives 75.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->angle_ = degrees;
    action->autorelease();
    return action;
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

ActionInterval* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(start_ + angle_ * t);
}

}  // namespace engine
