#include "engine/actions/Moves.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return createAction<MoveBy>([&](MoveBy& action) {
        action.initWithDuration(duration);
        action.delta_ = delta;
    });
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

MoveTo* MoveTo::create(float duration, const Point& position) {
    return createAction<MoveTo>([&](MoveTo& action) {
        action.initWithDuration(duration);
        action.goal_ = position;
    });
}

MoveTo* MoveTo::clone() const {
    return create(duration_, goal_);
}

ActionInterval* MoveTo::reverse() const {
    return ActionInterval::reverse();
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Blended so that t = 1 lands exactly on the goal.
void MoveTo::update(float t) {
    target_->setPosition(start_ * (1 - t) + goal_ * t);
}

}  // namespace engine
