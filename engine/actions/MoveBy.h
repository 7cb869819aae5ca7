#pragma once
// Moves the target's position by a vector over a duration (reversible).
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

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

}  // namespace engine
