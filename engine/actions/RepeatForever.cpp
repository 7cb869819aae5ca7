/*
 * Drives a retained inner action through step and restarts it whenever it is done. Progress does
 * not pass through update here, and the action runs until it is stopped.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->inner_ = action;
    // The duration is that of one pass; it does not end the action, as isDone stays false.
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

ActionInterval* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return create(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// Each pass starts where the last one overran, so the passes keep in step with the clock.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_) return;  // a call-back stopped this action
    if (inner_->isDone()) {
        // Must be read before the restart: a 1 s pass that has reached 1.3 s hands 0.3 s to the
        // next.
        float overrun = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(overrun);
    }
}

bool RepeatForever::isDone() const {
    return false;
}

// Empty because step already advances the inner action on its own clock.
void RepeatForever::update(float) {}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
