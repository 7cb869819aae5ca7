#include "handlers/VegetableHandler.h"

#include "engine/actions/Actions.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"

using namespace engine;

namespace {
constexpr float kIntoCarSeconds = 0.2f;
const Point kIntoCarOffset(-80, 80);  // from the car's position, design points of the standard set

}  // namespace

void VegetableHandler::init(TargetRectMoveItem* item, Sprite* car) {
    item_ = item;
    item_->setVisible(false);
    car_ = car;
    item_->addTargetRect(car_);
    item_->setTargetRectMoveItemDelegate(this);
}

void VegetableHandler::initWithNothing(TargetRectMoveItem* item) {
    item_ = item;
    item_->setVisible(false);
    item_->setTargetRectMoveItemDelegate(this);
}

void VegetableHandler::itemTouchDidBegan(ItemBase* item, Touch* touch) {
    item->setVisible(true);
    // Under the finger, in the item's parent's coordinates: that takes both blank margins off, in the
    // screen's own units (already the HD set's on an HD screen).
    if (Node* parent = item->getParent()) item->setPosition(parent->convertToNodeSpace(touch->getLocation()));
}

bool VegetableHandler::itemDidEndedInTargetRect(TargetRectMoveItem* item, int) {
    // One drop, one count: a tap on the good while it flies into the car would drop it again and post a
    // second count for the same good. It is touchable again once it is back home.
    item->setTouchable(false);
    const Point intoCar = car_->getPosition() + hd(kIntoCarOffset);
    item->runAction(Sequence::create(
        Spawn::create(FadeOut::create(kIntoCarSeconds), MoveTo::create(kIntoCarSeconds, intoCar)),
        CallFunc::create([item] { actionIsDone(item); })));
    return true;
}

void VegetableHandler::actionIsDone(TargetRectMoveItem* item) {
    NotificationCenter::getInstance()->postNotification(GameNotifications::updateHintData,
                                                        Integer::create(item->getTag()));
    item->backToStartLocation();
}

void VegetableHandler::itemDidEndNoneofTargetRect(TargetRectMoveItem* item) {
    item->backToStartLocation();
    item->setTouchable(false);
}

void VegetableHandler::ItemDidBackToStartLocation(MovableItem*) {
    item_->setOpacity(255);
    item_->setVisible(false);
    item_->setTouchable(true);
}

void VegetableHandler::itemDidMovedInTargetRect(TargetRectMoveItem*, int, TargetRectMoveItemParam) {
    HW_LOGD("==== Move In ====");
}

void VegetableHandler::itemDidMoveOutTargetRect(TargetRectMoveItem*, int) {
    HW_LOGD("==== Move Out ====");
}
