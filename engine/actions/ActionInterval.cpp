/*
 * Turns accumulated frame time into progress from 0 to 1 and reports completion once the duration
 * has passed.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = std::max(0.0f, seconds);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A zero duration goes straight to 1 instead of dividing by zero. At 0.6 s, a 0.5 s action
    // gives 1.2, clamped to 1 below.
    double t = duration_ > 0 ? elapsed_ / static_cast<double>(duration_) : 1.0;
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

bool ActionInterval::isDone() const {
    return elapsed_ >= static_cast<double>(duration_);
}

ActionInterval* ActionInterval::reverse() const {
    HW_LOGW("ActionInterval::reverse: this action has no reverse");
    return nullptr;
}

}  // namespace engine
