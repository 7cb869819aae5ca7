#include "kit/TargetRectMoveItem.h"

#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/scene/Scene.h"
#include "shell/DesignSpace.h"
#include "shell/NodeHelper.h"

using engine::Point;
using engine::Rect;
using engine::Touch;

namespace {
bool isOnAScene(const engine::Node* node) {
    while (node->getParent()) node = node->getParent();
    return dynamic_cast<const engine::Scene*>(node) != nullptr;
}
}  // namespace

TargetRectMoveItem* TargetRectMoveItem::create(const char* path) {
    auto* item = new TargetRectMoveItem();
    // A missing picture still yields an item, without a picture.
    if (!item->initWithFile(path ? path : "")) item->init();
    item->autorelease();
    return item;
}

void TargetRectMoveItem::setTargetRectMoveItemDelegate(TargetRectMoveItemDelegate* delegate) {
    setMovableItemDelegate(delegate);
    targetDelegate_ = delegate;
}

void TargetRectMoveItem::addTargetRect(const Rect& rect) {
    targetRects_.push_back(rect);
    params_.push_back(TargetRectMoveItemParam{});
}

void TargetRectMoveItem::addTargetRect(engine::Node* node) {
    const Rect rect(node->convertToWorldSpace(Point(0, 0)), node->getContentSize());
    // A layer still being built (not yet on a scene) gives its own coordinates: it will stand in the
    // content box, at the screen margins.
    addTargetRect(isOnAScene(node) ? rect : layerToWorld(rect));
}

void TargetRectMoveItem::removeTargetRect(int index) {
    if (index < 0 || index >= static_cast<int>(targetRects_.size())) {
        HW_LOGW("target-rect item: no target %d to remove (it has %zu)", index, targetRects_.size());
        return;
    }
    targetRects_.erase(targetRects_.begin() + index);
    params_.erase(params_.begin() + index);
    // The target the item is over keeps being the one it is over: later ones move down a place.
    if (index == currentIndex_)
        currentIndex_ = -1;
    else if (index < currentIndex_)
        --currentIndex_;
}

Rect TargetRectMoveItem::_getAcionRectWolrd() const {
    return Rect(convertToWorldSpaceAR(actionRect_.origin), actionRect_.size);
}

bool TargetRectMoveItem::containsItem(int index) const {
    return targetRects_[static_cast<size_t>(index)].intersectsRect(_getAcionRectWolrd());
}

bool TargetRectMoveItem::onTouchBegan(Touch* touch) {
    if (!MovableItem::onTouchBegan(touch)) return false;
    lastMoveTime_ = static_cast<float>(NodeHelper::milliSecondNow());
    return true;
}

void TargetRectMoveItem::onTouchMoved(Touch* touch) {
    MovableItem::onTouchMoved(touch);
    for (int i = 0; i < static_cast<int>(targetRects_.size()); ++i) {
        if (!containsItem(i)) continue;
        TargetRectMoveItemParam& param = params_[static_cast<size_t>(i)];
        param.lastDistance = touch->getDelta().getLength();
        param.inDistance += param.lastDistance;
        const float now = static_cast<float>(NodeHelper::milliSecondNow());
        param.lastInterval = (now - lastMoveTime_) / 1000;
        param.inTime += param.lastInterval;
        lastMoveTime_ = now;
        if (targetDelegate_) {
            if (currentIndex_ != i && currentIndex_ != -1)
                targetDelegate_->itemDidMoveOutTargetRect(this, currentIndex_);
            targetDelegate_->itemDidMovedInTargetRect(this, i, param);
        }
        currentIndex_ = i;
        return;
    }
    if (currentIndex_ != -1) {
        if (targetDelegate_) targetDelegate_->itemDidMoveOutTargetRect(this, currentIndex_);
        currentIndex_ = -1;
    }
}

void TargetRectMoveItem::onTouchEnded(Touch* touch) {
    // The item may leave the stage from inside a delegate call: keep it alive to the end.
    retain();
    int result = -1;
    // Delegates may change the target list: the count is read again at every step.
    for (int i = 0; i < static_cast<int>(targetRects_.size()); ++i) {
        if (!containsItem(i)) continue;
        result = i;
        if (targetDelegate_ && targetDelegate_->itemDidEndedInTargetRect(this, i)) break;
    }
    if (result == -1 && targetDelegate_) targetDelegate_->itemDidEndNoneofTargetRect(this);
    MovableItem::onTouchEnded(touch);
    release();
}

void TargetRectMoveItem::onTouchCancelled(Touch* touch) {
    MovableItem::onTouchCancelled(touch);
}
