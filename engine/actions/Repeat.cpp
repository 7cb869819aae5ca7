/*
 * Maps one progress over all passes onto an inner action, restarting it for each pass. It retains
 * the inner action and counts finished passes, so that start and stop calls on it stay paired.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* repeat = new Repeat();
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

ActionInterval* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return create(r, times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    passesDone_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    // With 3 passes, t = 0.5 gives position 1.5: one pass finished, the second half way.
    double position = t >= 1 ? times_ : static_cast<double>(t) * times_;
    auto passes = static_cast<unsigned int>(std::min<double>(std::floor(position), times_));
    // A large step may finish several passes; each still gets its final update, stop and restart.
    while (passesDone_ < passes) {
        inner_->update(1);
        if (!target_) return;  // a call-back stopped this repeat
        inner_->stop();
        if (++passesDone_ < times_) inner_->startWithTarget(target_);
    }
    if (passesDone_ < times_) inner_->update(static_cast<float>(position - passesDone_));
}

void Repeat::stop() {
    // After the last pass the inner action is already stopped, so it is not stopped twice.
    if (passesDone_ < times_) inner_->stop();
    passesDone_ = times_;
    ActionInterval::stop();
}

}  // namespace engine
