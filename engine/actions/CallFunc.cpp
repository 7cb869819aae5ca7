/*
 * Runs a stored function on each update, skipping an empty one; reverse returns a copy that makes
 * the same call.
 */
#include "engine/actions/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& func) {
    auto* action = new CallFunc();
    action->func_ = func;
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const {
    return create(func_);
}

ActionInstant* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    if (func_) func_();
}

}  // namespace engine
