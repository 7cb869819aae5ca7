#pragma once
// Ease in with a rate: t^rate.
#include "engine/actions/ActionInterval.h"

namespace engine {

class EaseIn : public ActionInterval {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
