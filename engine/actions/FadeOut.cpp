/*
 * Fades out by writing an opacity worked out from progress alone, so clone and reverse need
 * nothing but the duration.
 */
#include "engine/actions/FadeOut.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/FadeIn.h"
#include "engine/scene/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

void FadeOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}

void FadeOut::update(float t) {
    // At t = 1.2 the value is -51; the clamp holds it at 0 before the unsigned cast.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(255.0f * (1 - t), 0.0f, 255.0f))));
}

}  // namespace engine
