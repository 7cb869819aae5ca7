#pragma once
// Rotates the target by an angle in degrees (reversible).
#include "engine/actions/ActionInterval.h"

namespace engine {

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

}  // namespace engine
