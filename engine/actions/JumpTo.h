#pragma once
// Jumps the target to a point: `jumps` parabolic hops of `height` points.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Point& position, float height, int jumps);
    JumpTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point start_, goal_;
    float height_ = 0;
    int jumps_ = 1;
};

}  // namespace engine
