/*
 * Moves the target along a straight line with parabolic hops added to y. JumpBy carries an offset
 * and takes in moves made by others between updates; JumpTo blends towards a fixed point and
 * overwrites such moves. Both read the start position in startWithTarget, which must run before
 * update.
 */
#include "engine/actions/Jumps.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
    return createAction<JumpBy>([&](JumpBy& action) {
        action.initWithDuration(duration);
        action.delta_ = delta;
        action.height_ = height;
        action.jumps_ = jumps;
    });
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

ActionInterval* JumpBy::reverse() const {
    // The height keeps its sign, so the way back also hops upwards.
    return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Equal at first, so the first update sees no outside move.
    start_ = previous_ = target->getPosition();
}

// Each hop is a parabola of `height`; moves made by others while this runs are kept.
void JumpBy::update(float t) {
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    Point current = target_->getPosition();
    // If the node was left at x = 10 and is now at 15, the start shifts by 5.
    start_ += current - previous_;
    // Stored with the lift included; otherwise the next update would take this hop's lift for an
    // outside move.
    previous_ = start_ + delta_ * t + Point(0, lift);
    target_->setPosition(previous_);
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    return createAction<JumpTo>([&](JumpTo& action) {
        action.initWithDuration(duration);
        action.goal_ = position;
        action.height_ = height;
        action.jumps_ = jumps;
    });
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
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The factor 4 makes the peak equal the height, as hop * (1 - hop) is at most 0.25.
    float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    Point p = start_ * (1 - t) + goal_ * t;
    target_->setPosition(p.x, p.y + lift);
}

}  // namespace engine
