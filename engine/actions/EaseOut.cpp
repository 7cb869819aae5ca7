#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/actions/EaseIn.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->rate_ = rate;
    ease->autorelease();
    return ease;
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return EaseIn::create(r, rate_);
}

void EaseOut::update(float t) {
    inner_->update(std::pow(t, 1 / rate_));
}

}  // namespace engine
