/*
 * Sets the target visible in update; it holds no state, so clone is simply a new Show, and reverse
 * is a Hide.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const {
    return create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    target_->setVisible(true);
}

}  // namespace engine
