/*
 * Two scaling actions that read the target's scale at start and blend from it in update. They
 * differ in where the end comes from: ScaleBy multiplies the start scale by its factors, while
 * ScaleTo is given the end. update relies on startWithTarget having run first, for both the target
 * and the start values.
 */
#include "engine/actions/Scales.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleBy>([&](ScaleBy& action) {
        action.initWithDuration(duration);
        action.byX_ = scaleX;
        action.byY_ = scaleY;
    });
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ActionInterval* ScaleBy::reverse() const {
    // Factors 2 and 4 reverse to 0.5 and 0.25, each axis being undone separately.
    return create(duration_, 1 / byX_, 1 / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // The end depends on the scale found at start: factor 2 from 1.5 ends at 3, so t = 0.5 sets
    // 2.25.
    float endX = startX_ * byX_, endY = startY_ * byY_;
    target_->setScale(startX_ * (1 - t) + endX * t, startY_ * (1 - t) + endY * t);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleTo>([&](ScaleTo& action) {
        action.initWithDuration(duration);
        action.endX_ = scaleX;
        action.endY_ = scaleY;
    });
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
    target_->setScale(startX_ * (1 - t) + endX_ * t, startY_ * (1 - t) + endY_ * t);
}

}  // namespace engine
