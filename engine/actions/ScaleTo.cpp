/*
 * Blends the target's scale from the value read in startWithTarget to a fixed end scale, with each
 * axis on its own.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    action->autorelease();
    return action;
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

ActionInterval* ScaleTo::reverse() const {
    return ActionInterval::reverse();
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // The weights (1 - t) and t add up to 1, so t = 1 gives the end scale itself; from 1 to 3, t =
    // 0.25 gives 1.5.
    target_->setScale(startX_ * (1 - t) + endX_ * t, startY_ * (1 - t) + endY_ * t);
}

}  // namespace engine
