/*
 * Default reverse of a timed action: warns and returns null, which callers must check.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/base/Log.h"

namespace engine {

FiniteTimeAction* FiniteTimeAction::reverse() const {
    HW_LOGW("FiniteTimeAction::reverse: this action has no reverse");
    return nullptr;
}

}  // namespace engine
