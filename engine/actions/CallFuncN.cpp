/*
 * Passes target_, the node the action was started on, to a stored function on each update;
 * reversing gives a plain copy.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/scene/Node.h"

namespace engine {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* action = new CallFuncN();
    action->func_ = func;
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::clone() const {
    return create(func_);
}

ActionInstant* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float) {
    if (func_) func_(target_);
}

}  // namespace engine
