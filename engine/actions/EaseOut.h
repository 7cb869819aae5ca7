#pragma once
// Ease out with a rate: t^(1/rate) (reverse: EaseIn of the reverse, same rate).
#include "engine/actions/ActionEaseRate.h"

namespace engine {

class EaseOut : public ActionEaseRate {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
