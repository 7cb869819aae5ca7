/*
 * Hides the target on update whatever the progress; the earlier visibility is not recorded, so the
 * reverse is a plain Show.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float) {
    target_->setVisible(false);
}

}  // namespace engine
