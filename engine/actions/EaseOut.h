#pragma once
// Ease out with a rate: t^(1/rate).
#include "engine/actions/ActionInterval.h"

namespace engine {

class EaseOut : public ActionInterval {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
