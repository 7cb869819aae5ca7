/*
 * Takes up time through its duration alone, as update does nothing; a Sequence holds back its next
 * action until that duration has passed.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

ActionInterval* DelayTime::reverse() const {
    return create(duration_);
}

void DelayTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}

void DelayTime::update(float) {}

}  // namespace engine
