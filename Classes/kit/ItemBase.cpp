/*
 * Ties a sprite to the touch dispatcher for as long as it is on stage and relays touches to its
 * listeners. The touchable flag and the outline are tested when a touch begins; the later events
 * of a claimed touch are passed on without testing either again.
 */
#include "kit/ItemBase.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"

using engine::Point;
using engine::Touch;

Polygon ItemBase::getPolygon() {
    const engine::Size size = getContentSize();
    Polygon outline;
    // The corners go round the rectangle in order because ptInPolygon joins neighbours; swapping
    // two would give a crossed outline.
    for (const Point& corner :
         {Point(0, 0), Point(size.width, 0), Point(size.width, size.height), Point(0, size.height)}) {
        outline.addVec(convertToWorldSpace(corner));
    }
    return outline;
}

bool ItemBase::onTouchBegan(Touch* touch) {
    if (!touchable_) return false;
    const Point location = touch->getLocation();
    if (!ptInPolygon(location, getPolygon())) return false;
    // A listener may add listeners while being told; walk a copy.
    const auto listeners = touchDelegates_;
    for (ItemTouchDelegate* d : listeners) d->itemTouchDidBegan(this, touch);
    return true;
}

void ItemBase::onTouchMoved(Touch* touch) {
    const auto listeners = touchDelegates_;
    for (ItemTouchDelegate* d : listeners) d->itemTouchDidMoved(this, touch);
}

void ItemBase::onTouchEnded(Touch* touch) {
    const auto listeners = touchDelegates_;
    for (ItemTouchDelegate* d : listeners) d->itemTouchDidEnded(this, touch);
}

void ItemBase::onTouchCancelled(Touch* touch) {
    const auto listeners = touchDelegates_;
    for (ItemTouchDelegate* d : listeners) d->itemTouchDidCancel(this, touch);
}

void ItemBase::addItemTouchDelegate(ItemTouchDelegate* delegate) {
    // A second entry for the same pointer would tell that listener of each event twice.
    if (std::find(touchDelegates_.begin(), touchDelegates_.end(), delegate) != touchDelegates_.end()) return;
    touchDelegates_.push_back(delegate);
}

void ItemBase::onEnter() {
    engine::Sprite::onEnter();
    // The priority is read at this moment, so a change made while on stage waits for the next
    // entry.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, touchPriority_, true);
}

void ItemBase::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    engine::Sprite::onExit();
}
