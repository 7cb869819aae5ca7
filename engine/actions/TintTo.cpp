/*
 * Blends each colour channel from the value read at start to a fixed goal, so the same action can
 * be started from different colours.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->goal_[0] = red;
    action->goal_[1] = green;
    action->goal_[2] = blue;
    action->autorelease();
    return action;
}

TintTo* TintTo::clone() const {
    return create(duration_, goal_[0], goal_[1], goal_[2]);
}

ActionInterval* TintTo::reverse() const {
    return ActionInterval::reverse();
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    start_[0] = c.r;
    start_[1] = c.g;
    start_[2] = c.b;
}

void TintTo::update(float t) {
    uint8_t v[3];
    // Rounding to the nearest keeps the steps even, where a plain cast would cut off the fraction:
    // from 0 to 255, t = 0.5 gives 127.5 and so 128.
    for (int i = 0; i < 3; ++i) v[i] = static_cast<uint8_t>(std::lround(start_[i] * (1 - t) + goal_[i] * t));
    target_->setColor({v[0], v[1], v[2]});
}

}  // namespace engine
