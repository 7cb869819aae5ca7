#pragma once
// Rotations of the target: by an angle, or to an angle, over a duration (degrees, clockwise).
#include "engine/actions/ActionInterval.h"

namespace engine {

// Rotates the target by an angle in degrees (reversible).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0, start_ = 0;
};

// Rotates the target to an angle in degrees: within one turn of the current angle the shorter way round
// (350 -> 10 turns +20); a goal more than a turn away is turned to literally (0 -> 1080 spins three times).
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
