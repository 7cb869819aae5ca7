/*
 * Handles one item dropped into a place given as a rectangle, separate from the point where the
 * item comes to rest. A drop inside locks the item and runs a glide and a pop, whose last step
 * posts the notification; a drop outside only sends the item back. The target position is read at
 * the moment of the drop, so it must be set before then.
 */
#include "handlers/PutVegetableHandler.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "shell/GameNotifications.h"

using namespace engine;

void PutVegetableHandler::init(TargetRectMoveItem* item, Sprite* sprite, const Rect& place) {
    item_ = item;
    sprite_ = sprite;
    item_->addTargetRect(place);
    item_->setTargetRectMoveItemDelegate(this);
}

bool PutVegetableHandler::itemDidEndedInTargetRect(TargetRectMoveItem* item, int) {
    item->setTouchable(false);
    // In its place the good rests: no hand holds it any more (it never flies back, which is what shows
    // the still picture otherwise).
    item->setMovingName(item->getStillName());
    // The steps run in order, 0.3 s of glide and twice 0.1 s of scaling, so the notification goes
    // out about half a second after the drop. The callback captures a bare pointer, so this
    // handler must still exist then.
    item->runAction(Sequence::create(
        {MoveTo::create(0.3f, targetPosition_), EaseBackOut::create(ScaleTo::create(0.1f, 1.1f)),
         EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)), CallFunc::create([this] { actionIsDone(); })}));
    return true;
}

void PutVegetableHandler::actionIsDone() {
    NotificationCenter::getInstance()->postNotification(GameNotifications::showNextItem);
}

void PutVegetableHandler::itemDidEndNoneofTargetRect(TargetRectMoveItem* item) {
    item->backToStartLocation();
}

void PutVegetableHandler::itemDidMovedInTargetRect(TargetRectMoveItem*, int, TargetRectMoveItemParam) {
    HW_LOGD("==== Move In ====");
}

void PutVegetableHandler::itemDidMoveOutTargetRect(TargetRectMoveItem*, int) {
    HW_LOGD("==== Move Out ====");
}
