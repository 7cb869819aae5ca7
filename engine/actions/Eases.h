#pragma once
// Eases: an inner interval action run on a bent time line. The rate eases share a base with their
// rate and their reverse.
#include "engine/actions/ActionInterval.h"

namespace engine {

// The base of the eases: wraps an interval action of the same duration and hands it an eased progress.
// The eased progress may leave [0, 1] (back eases); moves, scales and the like extrapolate with it.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }
    ~ActionEase() override;

protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* inner_ = nullptr;  // retained
};

// The base of the eases that have a rate (in, out, in-out): the rate, and the factory they share.
class ActionEaseRate : public ActionEase {
public:
    float getRate() const { return rate_; }

protected:
    // An autoreleased T easing `action` with `rate`, or null when `action` is.
    template <typename T>
    static T* createWithRate(ActionInterval* action, float rate) {
        return createAction<T>([&](T& ease) {
            ease.rate_ = rate;
            return ease.initWithAction(action);
        });
    }
    // The inner action's reverse eased by E with the same rate, or null when the inner action has none.
    template <typename E>
    ActionInterval* reverseWith() const {
        ActionInterval* r = inner_->reverse();
        return r ? E::create(r, rate_) : ActionInterval::reverse();
    }

    float rate_ = 1;
};

// Ease in with a rate: t^rate (reverse: EaseOut of the reverse, same rate).
class EaseIn : public ActionEaseRate {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Ease out with a rate: t^(1/rate) (reverse: EaseIn of the reverse, same rate).
class EaseOut : public ActionEaseRate {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Ease in-out with a rate: (2t)^rate/2 for t < 0.5, then 1 - (2(1-t))^rate/2.
class EaseInOut : public ActionEaseRate {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Back-in ease: t*t*((s+1)t - s) with s = 1.70158 (pulls back first).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

// Back-out ease: (t-1)^2((s+1)(t-1)+s)+1 with s = 1.70158 (overshoots, then settles).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
