/*
 * Bends progress so the inner action runs past its end and settles back; a null action makes
 * create return null.
 */
#include "engine/actions/EaseBackOut.h"

#include <cmath>

#include "engine/actions/EaseBackIn.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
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
    // At t = 0.5, u is -0.5 and the inner action gets about 1.088; at t = 1, u is 0 and it gets
    // exactly 1.
    float u = t - 1;
    inner_->update(u * u * ((s + 1) * u + s) + 1);
}

}  // namespace engine
