#pragma once
// Jumps the target by a vector: `jumps` parabolic hops of `height` points (reversible).
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, int jumps);
    JumpBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};

}  // namespace engine
