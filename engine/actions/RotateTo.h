#pragma once
// Rotates the target to an angle in degrees: within one turn of the current angle the shorter way round
// (350 -> 10 turns +20); a goal more than a turn away is turned to literally (0 -> 1080 spins three times).
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float goal_ = 0, start_ = 0, delta_ = 0;
};

}  // namespace engine
