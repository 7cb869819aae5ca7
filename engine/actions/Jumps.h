#pragma once
// Jumps of the target: hops of a height, by an offset or to a point, over a duration.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Jumps the target by a vector: `jumps` parabolic hops of `height` points (reversible).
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

// Jumps the target to a point: `jumps` parabolic hops of `height` points.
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
