#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

bool ActionInstant::isDone() const {
    return done_;
}

// Most instants undo nothing when played backwards: the reverse does the same thing again.
ActionInstant* ActionInstant::reverse() const {
    return clone();
}

}  // namespace engine
