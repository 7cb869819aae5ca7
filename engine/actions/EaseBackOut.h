#pragma once
// Back-out ease: overshoots then settles.
#include "engine/actions/ActionInterval.h"

namespace engine {

class EaseBackOut : public ActionInterval {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
