/*
 * Instant action that keeps its own copy of the point, so the one passed to create need not
 * outlive the call.
 */
#pragma once
// Sets the target's position.
#include "engine/actions/ActionInstant.h"
#include "engine/base/Point.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    Place* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    Point position_;
};

}  // namespace engine
