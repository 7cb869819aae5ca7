/*
 * Keeps an action's hold on its target node: taken on start, given up on stop or destruction.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Action::~Action() {
    safeRelease(target_);
}

void Action::startWithTarget(Node* target) {
    // Retained before the old target is released, so restarting on the same node cannot destroy
    // it.
    safeRetain(target);
    safeRelease(target_);
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    Node* target = target_;
    target_ = nullptr;
    safeRelease(target);
}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

Action* Action::reverse() const {
    HW_LOGW("Action::reverse: this action has no reverse");
    return nullptr;
}

}  // namespace engine
