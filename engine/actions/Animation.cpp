#include "engine/actions/Animation.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (!frame) continue;
        frame->retain();
        animation->frames_.push_back(frame);
    }
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

}  // namespace engine
