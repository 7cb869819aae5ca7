#include "engine/actions/EaseBackIn.h"

#include <cmath>

#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* ease = new EaseBackIn();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return EaseBackOut::create(r);
}

void EaseBackIn::update(float t) {
    constexpr float s = 1.70158f;
    // The ends are exact: the polynomial is only nearly 1 at t = 1 in floats.
    inner_->update(t >= 1 ? 1 : t * t * ((s + 1) * t - s));
}

}  // namespace engine
