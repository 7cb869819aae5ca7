/*
 * Two rotation actions that share one scheme: startWithTarget records the current rotation, then
 * update sets start plus a fraction of a fixed difference. RotateBy is given the difference;
 * RotateTo works it out from its goal at start, so a clone started elsewhere may turn another way.
 */
#include "engine/actions/Rotations.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAction<RotateBy>([&](RotateBy& action) {
        action.initWithDuration(duration);
        action.angle_ = degrees;
    });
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

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAction<RotateTo>([&](RotateTo& action) {
        action.initWithDuration(duration);
        action.goal_ = degrees;
    });
}

RotateTo* RotateTo::clone() const {
    return create(duration_, goal_);
}

ActionInterval* RotateTo::reverse() const {
    return ActionInterval::reverse();
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    delta_ = goal_ - start_;
    // Within a turn, the shorter way round; a goal further away is a spin of that many degrees.
    if (std::fabs(delta_) <= 360) {
        // From 10 to 350 the difference is 340, which becomes -20. Exactly 180 or -180 stays as it
        // is, and at most one of the two corrections applies.
        if (delta_ > 180) delta_ -= 360;
        if (delta_ < -180) delta_ += 360;
    }
}

void RotateTo::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

}  // namespace engine
