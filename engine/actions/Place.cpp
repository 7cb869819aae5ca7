/*
 * Writes the stored point on update, whatever the progress. The earlier position is not recorded,
 * so reverse warns and returns null, which callers must check.
 */
#include "engine/actions/Place.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Point& position) {
    auto* action = new Place();
    action->position_ = position;
    action->autorelease();
    return action;
}

Place* Place::clone() const {
    return create(position_);
}

ActionInstant* Place::reverse() const {
    HW_LOGW("Place::reverse: a placement has no reverse");
    return nullptr;
}

void Place::update(float) {
    target_->setPosition(position_);
}

}  // namespace engine
