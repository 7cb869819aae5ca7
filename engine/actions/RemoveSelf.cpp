/*
 * Takes the target out of its parent on update. The parent is not recorded, so reverse warns and
 * returns null, which callers must check.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    auto* action = new RemoveSelf();
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

ActionInstant* RemoveSelf::reverse() const {
    HW_LOGW("RemoveSelf::reverse: a removal has no reverse");
    return nullptr;
}

void RemoveSelf::update(float) {
    target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
