/*
 * Multiplies the target's scale by a factor per axis. The scale is read at start, and update
 * blends from it towards start times factor, so starting the action again multiplies the scale
 * reached by then.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->byX_ = scaleX;
    action->byY_ = scaleY;
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ActionInterval* ScaleBy::reverse() const {
    // The reciprocal undoes the factor: 2 turns 1.5 into 3, and 0.5 brings 3 back to 1.5.
    return create(duration_, 1 / byX_, 1 / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    float endX = startX_ * byX_, endY = startY_ * byY_;
    target_->setScale(startX_ * (1 - t) + endX * t, startY_ * (1 - t) + endY * t);
}

}  // namespace engine
