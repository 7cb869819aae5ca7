/*
 * Turns running progress into sprite frames. An Animation holds the retained frames and their
 * timing; an Animate retains one Animation, and its update works out from the progress which pass
 * and frame are due, calling the sprite when they change. startWithTarget saves the sprite's
 * current frame if it is to be restored, update puts it back when a pass ends, and stop puts it
 * back and lets it go.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    return createAction<Animation>([&](Animation& animation) {
        for (SpriteFrame* frame : frames) {
            // Null frames are dropped and so take up no time: getDuration counts just the frames
            // kept.
            if (!frame) continue;
            frame->retain();
            animation.frames_.push_back(frame);
        }
        animation.delayPerUnit_ = delayPerUnit;
        animation.loops_ = loops;
    });
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createAction<Animate>([&](Animate& animate) {
        animation->retain();
        animate.animation_ = animation;
        // The length is fixed here: 4 frames at 0.1 s with 2 loops give 0.8 s.
        animate.initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    });
}

Animate::~Animate() {
    safeRelease(originalFrame_);
    safeRelease(animation_);
}

Animate* Animate::clone() const {
    return create(animation_);
}

ActionInterval* Animate::reverse() const {
    std::vector<SpriteFrame*> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shownIndex_ = -1;
    passesDone_ = 0;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) HW_LOGW("Animate: the target is not a sprite; nothing is shown");
    // A frame still held from an earlier start is let go before a new one is saved.
    safeRelease(originalFrame_);
    originalFrame_ = nullptr;
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getDisplayFrame();
        safeRetain(originalFrame_);
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const std::vector<SpriteFrame*>& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const unsigned int loops = std::max(1u, animation_->getLoops());
    const double position = static_cast<double>(t) * loops;
    // With 4 frames and 2 loops, t = 0.625 gives position 1.25: pass 1, and below index floor(0.25
    // * 4) = 1.
    const auto pass = static_cast<unsigned int>(std::floor(position));
    // After each pass, back to the frame shown before (when the animation asks for it).
    if (pass > passesDone_) {
        passesDone_ = pass;
        // Forgetting the index makes the due frame show again even if it is the same one, as with
        // a single-frame animation.
        shownIndex_ = -1;
        if (originalFrame_) sprite->setDisplayFrame(originalFrame_);
    }
    if (t >= 1) {
        // With a saved frame the restore above has the last word; without one the sprite rests on
        // the last frame.
        if (!originalFrame_ && shownIndex_ != static_cast<int>(frames.size()) - 1)
            sprite->setDisplayFrame(frames.back());
        shownIndex_ = static_cast<int>(frames.size()) - 1;
        return;
    }
    int index =
        std::min(static_cast<int>(frames.size()) - 1,
                 static_cast<int>(std::floor((position - pass) * static_cast<double>(frames.size()))));
    if (index != shownIndex_) {
        sprite->setDisplayFrame(frames[index]);
        shownIndex_ = index;
    }
}

// Stopped before its end, the sprite too goes back to its first frame.
void Animate::stop() {
    // Comes before the base stop, while target_ still points to the sprite.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && originalFrame_)
        sprite->setDisplayFrame(originalFrame_);
    safeRelease(originalFrame_);
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
