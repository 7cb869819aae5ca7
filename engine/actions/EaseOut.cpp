/*
 * Raises progress to the power 1 / rate_ before the inner action sees it: with rate 2, t = 0.25
 * arrives as 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/actions/EaseIn.h"

namespace engine {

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

}  // namespace engine
