/*
 * Fades in by writing an opacity worked out from progress alone; the target's earlier value is not
 * read.
 */
#include "engine/actions/FadeIn.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/FadeOut.h"
#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

void FadeIn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}

void FadeIn::update(float t) {
    // Eased progress can pass 1: t = 1.2 gives 306, which the cast would wrap to 50 without the
    // clamp.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(255.0f * t, 0.0f, 255.0f))));
}

}  // namespace engine
