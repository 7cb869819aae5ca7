#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->autorelease();
    return action;
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

ActionInterval* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// Moves made by others while this runs (a drag, another move-by) are kept: they shift the start.
void MoveBy::update(float t) {
    Point current = target_->getPosition();
    start_ += current - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

}  // namespace engine
