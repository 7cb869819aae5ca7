/*
 * Bends progress at both ends around a fixed midpoint.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWithRate<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseInOut::reverse() const {
    return reverseWith<EaseInOut>();
}

void EaseInOut::update(float t) {
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both branches meet at 0.5.
    float doubled = t * 2;
    if (doubled < 1)
        inner_->update(0.5f * std::pow(doubled, rate_));
    else
        inner_->update(1 - 0.5f * std::pow(2 - doubled, rate_));
}

}  // namespace engine
