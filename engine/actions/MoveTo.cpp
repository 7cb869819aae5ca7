/*
 * Moves the target from the position found at start to a fixed goal. Each update writes an
 * absolute position, so moves made by others meanwhile are overwritten.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->goal_ = position;
    action->autorelease();
    return action;
}

MoveTo* MoveTo::clone() const {
    return create(duration_, goal_);
}

ActionInterval* MoveTo::reverse() const {
    return ActionInterval::reverse();
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at start, so a clone run later begins from wherever its node then is.
    start_ = target->getPosition();
}

// Blended so that t = 1 lands exactly on the goal.
void MoveTo::update(float t) {
    target_->setPosition(start_ * (1 - t) + goal_ * t);
}

}  // namespace engine
