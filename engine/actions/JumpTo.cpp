/*
 * Blends from the position found at start to the goal and adds a hop's lift to y.
 */
#include "engine/actions/JumpTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->goal_ = position;
    action->height_ = height;
    action->jumps_ = jumps;
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const {
    return create(duration_, goal_, height_, jumps_);
}

ActionInterval* JumpTo::reverse() const {
    return ActionInterval::reverse();
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    // The fraction within the current hop: with 2 jumps of height 40, t = 0.25 gives hop 0.5 and
    // the full lift of 40. From t = 1 on the lift is forced to 0.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    Point p = start_ * (1 - t) + goal_ * t;
    target_->setPosition(p.x, p.y + lift);
}

}  // namespace engine
