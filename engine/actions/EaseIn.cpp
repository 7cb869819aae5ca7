#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/actions/EaseOut.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->rate_ = rate;
    ease->autorelease();
    return ease;
}

EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return EaseOut::create(r, rate_);
}

void EaseIn::update(float t) {
    inner_->update(std::pow(t, rate_));
}

}  // namespace engine
