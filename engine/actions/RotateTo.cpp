#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->goal_ = degrees;
    action->autorelease();
    return action;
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
        if (delta_ > 180) delta_ -= 360;
        if (delta_ < -180) delta_ += 360;
    }
}

void RotateTo::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

}  // namespace engine
