/*
 * Turns touches and direct calls into sprites that swell or shrink inside one batch. bubbles_
 * lists the live ones, while the batch also still holds those shrinking away. The dispatcher is
 * given the node only while it is on stage with touch enabled; onTouchBegan and onTouchMoved then
 * add or remove by mode, and lastBubbleTime_ spaces their work out. Without a batch, adding does
 * nothing.
 */
#include "effects/BubbleNode.h"

#include <cstdlib>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "shell/Util.h"

using namespace engine;

namespace {
constexpr float kSeedScale = 0.01f;
}

BubbleNode* BubbleNode::create(const std::string& pictureFile) {
    auto* node = new BubbleNode();
    if (!node->initWithPicture(pictureFile)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

BubbleNode::~BubbleNode() {
    unregisterTouches();
}

bool BubbleNode::initWithPicture(const std::string& pictureFile) {
    if (!LayerColor::init()) return false;
    // A missing picture leaves batch_ null and still counts as success, so addBubble and
    // changeBubble test batch_ first.
    if ((batch_ = SpriteBatchNode::create(pictureFile))) addChild(batch_);
    return true;
}

void BubbleNode::addBubble(const Point& p) {
    if (!batch_) return;
    // Shrinking bubbles have left the list, so with a limit of 3 and one of three live bubbles
    // just removed, a new one is accepted at once.
    if (maxBubbles_ != 0 && getBubbleCount() >= maxBubbles_) return;
    Sprite* bubble = Sprite::createWithTexture(batch_->getTexture());
    if (!bubble) return;
    // p is in this node's space, but the sprite's position is read in the batch's, hence the route
    // through world space.
    bubble->setPosition(batch_->convertToNodeSpace(convertToWorldSpace(p)));
    bubble->setScale(kSeedScale);
    batch_->addChild(bubble);
    bubbles_.emplace_back(bubble);
    FiniteTimeAction* grow = ScaleTo::create(duration_, 1.0f);
    if (transparent_) {
        bubble->setOpacity(0);
        grow = Spawn::create(grow, FadeIn::create(duration_));
    }
    bubble->runAction(grow);
}

void BubbleNode::removeBubble(Sprite* bubble) {
    for (auto it = bubbles_.begin(); it != bubbles_.end(); ++it) {
        if (it->get() == bubble) {
            bubbles_.erase(it);
            break;
        }
    }
    // A bubble removed while growing would otherwise have both animations setting its scale and
    // opacity.
    bubble->stopAllActions();
    FiniteTimeAction* shrink = ScaleTo::create(duration_, kSeedScale);
    if (transparent_) shrink = Spawn::create(shrink, FadeOut::create(duration_));
    bubble->runAction(Sequence::create(shrink, RemoveSelf::create()));
}

void BubbleNode::removeBubble(const Point& worldPoint) {
    if (!intervalPassed(Util::getCurrentTime())) return;
    for (auto it = bubbles_.rbegin(); it != bubbles_.rend(); ++it) {
        Sprite* bubble = it->get();
        if (bubble->getBoundingBox().containsPoint(bubble->getParent()->convertToNodeSpace(worldPoint))) {
            // The list's reference goes away inside removeBubble, so this one holds the sprite
            // until the call is over.
            engine::RefPtr<Sprite> keep = bubble;
            removeBubble(bubble);
            return;
        }
    }
}

void BubbleNode::removeBubble(const Rect& rect) {
    if (!intervalPassed(Util::getCurrentTime())) return;
    for (auto it = bubbles_.rbegin(); it != bubbles_.rend(); ++it) {
        Sprite* bubble = it->get();
        if (bubble->getBoundingBox().intersectsRect(rect)) {
            engine::RefPtr<Sprite> keep = bubble;
            removeBubble(bubble);
            return;
        }
    }
}

void BubbleNode::removeAllBubble() {
    // removeBubble erases from bubbles_, which would upset a loop running over that same list; a
    // copy is walked instead.
    const std::vector<RefPtr<Sprite>> live = bubbles_;
    for (const RefPtr<Sprite>& bubble : live) removeBubble(bubble.get());
}

void BubbleNode::changeBubble(const std::string& pictureFile) {
    if (!batch_) return;
    removeAllBubble();
    // When the new batch cannot be made, the bubbles are gone all the same and later ones keep the
    // old picture.
    if (SpriteBatchNode* batch = SpriteBatchNode::create(pictureFile)) {
        batch_ = batch;
        addChild(batch_);
    }
}

bool BubbleNode::intervalPassed(int32_t now) const {
    // The clock wraps in 32 bits; a clock that steps back counts like one that steps forward.
    const int64_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastBubbleTime_));
    // A last time of 2147483600 and a now of -2147483600, just past the wrap, give 96 ms, which is
    // under the default 150 and so too soon.
    return std::llabs(elapsed) >= interval_;
}

void BubbleNode::tell(int phase) {
    if (callback_) callback_(this, &phase);
}

bool BubbleNode::onTouchBegan(Touch* touch) {
    const Point inParent =
        getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(inParent)) return false;
    // The callback runs before the mode is read, so a convertMode called from it already decides
    // what this touch does.
    tell(0);
    if (removeMode_) {
        removeBubble(touch->getLocation());
    } else {
        addBubble(convertToNodeSpace(touch->getLocation()));
    }
    lastBubbleTime_ = Util::getCurrentTime();
    return true;
}

void BubbleNode::onTouchMoved(Touch* touch) {
    const int32_t now = Util::getCurrentTime();
    tell(1);
    if (removeMode_) {
        removeBubble(touch->getLocation());
        return;
    }
    if (!intervalPassed(now)) return;
    const Point inParent =
        getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(inParent)) return;
    addBubble(convertToNodeSpace(touch->getLocation()));
    lastBubbleTime_ = now;
}

void BubbleNode::onTouchEnded(Touch*) {
    tell(2);
}

void BubbleNode::onTouchCancelled(Touch*) {
    tell(2);
}

void BubbleNode::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage only the flag changes; onEnter registers the node later.
    if (!isRunning()) return;
    if (enabled) {
        registerTouches();
    } else {
        unregisterTouches();
    }
}

void BubbleNode::registerTouches() {
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, true);
}

void BubbleNode::unregisterTouches() {
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
}

void BubbleNode::onEnter() {
    LayerColor::onEnter();
    if (touchEnabled_) registerTouches();
}

void BubbleNode::onExit() {
    unregisterTouches();
    LayerColor::onExit();
}
