#pragma once
// An action with no duration: it runs once on its first step.
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    bool done_ = false;
};

}  // namespace engine
