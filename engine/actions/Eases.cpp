/*
 * Changes the pace of an action without changing its length. An ease retains one inner action,
 * takes over its duration, and forwards start and stop; its update bends the progress and passes
 * it to the inner update, so the inner action's own step is not used. Reversing wraps the reversed
 * inner action in the opposite curve, or in the same one for EaseInOut.
 */
#include "engine/actions/Eases.h"

#include <cmath>

namespace engine {

ActionEase::~ActionEase() {
    safeRelease(inner_);
}

bool ActionEase::initWithAction(ActionInterval* action) {
    // False tells create that there is nothing to ease; inner_ then stays null, which the
    // destructor must cope with.
    if (!action) return false;
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createWithRate<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseIn::reverse() const {
    return reverseWith<EaseOut>();
}

void EaseIn::update(float t) {
    // Rates above 1 slow the start: with rate 3, t = 0.5 becomes 0.125.
    inner_->update(std::pow(t, rate_));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWithRate<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseOut::reverse() const {
    return reverseWith<EaseIn>();
}

void EaseOut::update(float t) {
    inner_->update(std::pow(t, 1 / rate_));
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWithRate<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseInOut::reverse() const {
    // The curve is symmetric about its midpoint, so it is its own opposite.
    return reverseWith<EaseInOut>();
}

void EaseInOut::update(float t) {
    float doubled = t * 2;
    if (doubled < 1)
        inner_->update(0.5f * std::pow(doubled, rate_));
    else
        inner_->update(1 - 0.5f * std::pow(2 - doubled, rate_));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAction<EaseBackIn>([&](EaseBackIn& ease) { return ease.initWithAction(action); });
}

EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    // The two back curves mirror each other, out(t) = 1 - in(1 - t), so the reversed action
    // retraces the same path.
    return EaseBackOut::create(r);
}

// Progress goes below 0 early on, about -0.088 at t = 0.5, so inner actions must accept values
// outside 0 to 1.
void EaseBackIn::update(float t) {
    constexpr float s = 1.70158f;
    // The ends are exact: the polynomial is only nearly 1 at t = 1 in floats.
    inner_->update(t >= 1 ? 1 : t * t * ((s + 1) * t - s));
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAction<EaseBackOut>([&](EaseBackOut& ease) { return ease.initWithAction(action); });
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return EaseBackIn::create(r);
}

void EaseBackOut::update(float t) {
    constexpr float s = 1.70158f;
    // No special case is needed at the end: u is 0 at t = 1, which leaves exactly 1.
    float u = t - 1;
    inner_->update(u * u * ((s + 1) * u + s) + 1);
}

}  // namespace engine
