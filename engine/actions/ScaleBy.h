#pragma once
// Multiplies the target's scale by a factor (reversible: divides).
#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float byX_ = 1, byY_ = 1, startX_ = 1, startY_ = 1;
};

}  // namespace engine
