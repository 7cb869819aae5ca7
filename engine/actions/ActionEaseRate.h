#pragma once
// The base of the eases that have a rate (in, out, in-out): the rate, and the factory they share.
#include "engine/actions/ActionEase.h"

namespace engine {

class ActionEaseRate : public ActionEase {
public:
    float getRate() const { return rate_; }

protected:
    // An autoreleased T easing `action` with `rate`, or null when `action` is.
    template <typename T>
    static T* createWithRate(ActionInterval* action, float rate) {
        auto* ease = new T();
        if (!ease->initWithAction(action)) {
            delete ease;
            return nullptr;
        }
        ease->rate_ = rate;
        ease->autorelease();
        return ease;
    }
    // The inner action's reverse eased by E with the same rate, or null when the inner action has none.
    template <typename E>
    ActionInterval* reverseWith() const {
        ActionInterval* r = inner_->reverse();
        return r ? E::create(r, rate_) : ActionInterval::reverse();
    }

    float rate_ = 1;
};

}  // namespace engine
