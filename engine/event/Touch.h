#pragma once
// One finger (or the mouse). Locations are in points of the design resolution, origin bottom-left
// (the GL view converts from window pixels).
#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, const Point& location) : id_(id), location_(location), previous_(location), start_(location) {}
    int getId() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    // Current minus previous location.
    Point getDelta() const { return location_ - previous_; }
    // Moves the touch on (the dispatcher calls it for every move).
    void moveTo(const Point& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Point location_, previous_, start_;
};

}  // namespace engine
