/*
 * Carries a dish from the grab to the moment it lies in the sink. The item reports a touch, which
 * posts dismissHand, and a release over the sink area, which starts the glide; the end of the
 * glide posts spongeNotice through actionIsDone.
 */
#include "handlers/WashDishHandler.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"

using namespace engine;

namespace {
const Point kWashingPlace(514.5f, 391.5f);  // design points of the standard set
}

void WashDishHandler::init(TargetRectMoveItem* dish, const Rect& sinkArea) {
    dish_ = dish;
    dish_->addTargetRect(sinkArea);
    dish_->setTargetRectMoveItemDelegate(this);
}

void WashDishHandler::itemTouchDidBegan(ItemBase*, Touch*) {
    NotificationCenter::getInstance()->postNotification(GameNotifications::dismissHand);
}

void WashDishHandler::itemTouchDidCancel(ItemBase* item, Touch* touch) {
    itemTouchDidEnded(item, touch);
}

void WashDishHandler::itemDidMovedInTargetRect(TargetRectMoveItem*, int, TargetRectMoveItemParam) {
    HW_LOGD("==== Move In ====");
}

void WashDishHandler::itemDidMoveOutTargetRect(TargetRectMoveItem*, int) {
    HW_LOGD("==== Move Out ====");
}

bool WashDishHandler::itemDidEndedInTargetRect(TargetRectMoveItem* dish, int) {
    dish->setTouchable(false);
    const Point place = hd(kWashingPlace);
    // The callback holds a bare this, so the handler has to outlive the half-second glide.
    dish->runAction(
        Sequence::create(MoveTo::create(0.5f, place), CallFunc::create([this] { actionIsDone(); })));
    // True ends the item's walk over its targets, so one release starts one glide.
    return true;
}

void WashDishHandler::actionIsDone() {
    NotificationCenter::getInstance()->postNotification(GameNotifications::spongeNotice);
}
