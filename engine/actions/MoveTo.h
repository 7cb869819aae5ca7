#pragma once
// Moves the target's position to a point over a duration.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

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
