/*
 * Fades from the opacity found at start to a fixed goal, so startWithTarget must run before
 * update.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->goal_ = opacity;
    action->autorelease();
    return action;
}

FadeTo* FadeTo::clone() const {
    return create(duration_, goal_);
}

ActionInterval* FadeTo::reverse() const {
    return ActionInterval::reverse();
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // From 200 to 100, t = 0.25 gives 150 + 25 = 175; the clamp covers eased progress outside
    // 0..1.
    float value = std::clamp(start_ * (1 - t) + goal_ * t, 0.0f, 255.0f);
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
