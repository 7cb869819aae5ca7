/*
 * Shifts the target's colour by a signed amount per channel, measured from the colour read at
 * start. Limits apply only to the colour written, not to start_ or delta_.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->delta_[0] = deltaRed;
    action->delta_[1] = deltaGreen;
    action->delta_[2] = deltaBlue;
    action->autorelease();
    return action;
}

TintBy* TintBy::clone() const {
    return create(duration_, delta_[0], delta_[1], delta_[2]);
}

ActionInterval* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                  static_cast<int16_t>(-delta_[2]));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    start_[0] = c.r;
    start_[1] = c.g;
    start_[2] = c.b;
}

void TintBy::update(float t) {
    uint8_t v[3];
    // Clamping comes before narrowing: 200 plus 100 is 300, written as 255, where a bare cast to
    // uint8_t would wrap to 44.
    for (int i = 0; i < 3; ++i)
        v[i] = static_cast<uint8_t>(std::clamp<long>(std::lround(start_[i] + delta_[i] * t), 0, 255));
    target_->setColor({v[0], v[1], v[2]});
}

}  // namespace engine
