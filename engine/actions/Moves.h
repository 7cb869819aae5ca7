#pragma once
// Moves of the target's position: by an offset, or to a point, over a duration.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Moves the target's position by a vector over a duration (reversible).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    MoveBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point delta_, start_, previous_;
};

// Moves the target's position to a point over a duration.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    MoveTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point start_, goal_;
};

}  // namespace engine
