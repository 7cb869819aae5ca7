#pragma once
// An action spread over its duration: step() accumulates elapsed time and calls update(elapsed/duration).
// Every step, the first one included, adds its dt, so a 0.5 s action reaches t = 1 on the 30th step
// of 1/60 s and not before (elapsed time is kept in double precision against rounding).
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    bool initWithDuration(float seconds);
    double elapsed_ = 0;
};

}  // namespace engine
