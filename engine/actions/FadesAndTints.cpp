/*
 * Turns progress into opacity or colour bytes and writes them to the target on each update. FadeIn
 * and FadeOut work from progress alone, while FadeTo, TintBy and TintTo first record the target's
 * state in startWithTarget, which must therefore run before update. Clones are built from the
 * creation values, not from the recorded start, so a clone takes its own start from the node it is
 * run on.
 */
#include "engine/actions/FadesAndTints.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return createAction<FadeIn>([&](FadeIn& action) { action.initWithDuration(duration); });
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
    // Eased progress may leave 0..1: t = -0.2 gives -51, which the clamp holds at 0 instead of
    // letting the cast wrap.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(255.0f * t, 0.0f, 255.0f))));
}

FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>([&](FadeOut& action) { action.initWithDuration(duration); });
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
    // Falls as t rises: t = 0.2 gives 204, and t past 1 stays at 0.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(255.0f * (1 - t), 0.0f, 255.0f))));
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAction<FadeTo>([&](FadeTo& action) {
        action.initWithDuration(duration);
        action.goal_ = opacity;
    });
}

FadeTo* FadeTo::clone() const {
    return create(duration_, goal_);
}

ActionInterval* FadeTo::reverse() const {
    return ActionInterval::reverse();
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not in create, since the opacity may change between creation and start.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float value = std::clamp(start_ * (1 - t) + goal_ * t, 0.0f, 255.0f);
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAction<TintBy>([&](TintBy& action) {
        action.initWithDuration(duration);
        action.delta_[0] = deltaRed;
        action.delta_[1] = deltaGreen;
        action.delta_[2] = deltaBlue;
    });
}

TintBy* TintBy::clone() const {
    return create(duration_, delta_[0], delta_[1], delta_[2]);
}

// Negates each delta and keeps the duration: (50, -20, 0) becomes (-50, 20, 0).
ActionInterval* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                  static_cast<int16_t>(-delta_[2]));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Copied out by channel, since c is a reference and update sets the node's colour.
    const Color3B& c = target->getColor();
    start_[0] = c.r;
    start_[1] = c.g;
    start_[2] = c.b;
}

void TintBy::update(float t) {
    uint8_t v[3];
    // Clamped before narrowing to a byte: 200 with a delta of 100 gives 250 at t = 0.5, and the
    // 300 at t = 1 is held at 255.
    for (int i = 0; i < 3; ++i)
        v[i] = static_cast<uint8_t>(std::clamp<long>(std::lround(start_[i] + delta_[i] * t), 0, 255));
    target_->setColor({v[0], v[1], v[2]});
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAction<TintTo>([&](TintTo& action) {
        action.initWithDuration(duration);
        action.goal_[0] = red;
        action.goal_[1] = green;
        action.goal_[2] = blue;
    });
}

TintTo* TintTo::clone() const {
    return create(duration_, goal_[0], goal_[1], goal_[2]);
}

ActionInterval* TintTo::reverse() const {
    return ActionInterval::reverse();
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    start_[0] = c.r;
    start_[1] = c.g;
    start_[2] = c.b;
}

void TintTo::update(float t) {
    uint8_t v[3];
    // Each channel blends on its own: from 100 to 200, t = 0.25 gives 75 + 50 = 125.
    for (int i = 0; i < 3; ++i) v[i] = static_cast<uint8_t>(std::lround(start_[i] * (1 - t) + goal_[i] * t));
    target_->setColor({v[0], v[1], v[2]});
}

}  // namespace engine
