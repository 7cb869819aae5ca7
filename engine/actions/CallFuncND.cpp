/*
 * Hands the target and a caller's pointer to a stored function; copies share that pointer, which
 * is not freed here and must outlive them all.
 */
#include "engine/actions/CallFuncND.h"

#include "engine/scene/Node.h"

namespace engine {

CallFuncND* CallFuncND::create(const std::function<void(Node*, void*)>& func, void* data) {
    auto* action = new CallFuncND();
    action->func_ = func;
    action->data_ = data;
    action->autorelease();
    return action;
}

CallFuncND* CallFuncND::clone() const {
    return create(func_, data_);
}

ActionInstant* CallFuncND::reverse() const {
    return clone();
}

void CallFuncND::update(float) {
    if (func_) func_(target_, data_);
}

}  // namespace engine
