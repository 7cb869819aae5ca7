/*
 * Raises progress to the power rate_ before the inner action sees it: with rate 2, t = 0.5 arrives
 * as 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/actions/EaseOut.h"

namespace engine {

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
    inner_->update(std::pow(t, rate_));
}

}  // namespace engine
