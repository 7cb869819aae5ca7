#pragma once
// Ease in-out with a rate: (2t)^rate/2 for t < 0.5, then 1 - (2(1-t))^rate/2.
#include "engine/actions/ActionEaseRate.h"

namespace engine {

class EaseInOut : public ActionEaseRate {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
