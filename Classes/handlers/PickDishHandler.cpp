/*
 * Reacts to the drag events of one item and finishes a successful drop with an animation. init
 * ties item and container together; a drop inside the container locks the item, runs the animation
 * and ends in actionIsDone, which posts the notification for its type. A drop elsewhere changes
 * only balls here, and a dish gets its drawing order back when it has returned to its start.
 */
#include "handlers/PickDishHandler.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using engine::Point;

namespace {
// The bin's mouth, where a thrown ball lands (design points of the standard set).
const Point kBinLanding(171.5f, 84.0f);
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 300.0f;
constexpr float kZOrderSwapDelay = 0.25f;

}  // namespace

void PickDishHandler::init(TargetRectMoveItem* item, engine::Sprite* container, PickHandlerType type) {
    item_ = item;
    container_ = container;
    type_ = type;
    item_->addTargetRect(container_);
    item_->setTargetRectMoveItemDelegate(this);
}

void PickDishHandler::showBallPicture(engine::Sprite* ball, const char* pattern) {
    // Tag 0 asks for picture number 1, tag 1 for number 2.
    Util::setContentPicture(ball, Util::numberedName(pattern, ball->getTag() + 1));
}

void PickDishHandler::itemTouchDidBegan(ItemBase* item, engine::Touch*) {
    // Order 2 is above the 0 and 1 that items get here once they are dropped or back home.
    item->setZOrder(2);
    if (type_ == kPickBedroomSpitball) showBallPicture(item, "bedroom/spitball_%d.png");
}

void PickDishHandler::itemTouchDidEnded(ItemBase*, engine::Touch*) {}

void PickDishHandler::itemTouchDidCancel(ItemBase* item, engine::Touch* touch) {
    itemTouchDidEnded(item, touch);
}

void PickDishHandler::ItemDidBackToStartLocation(MovableItem* item) {
    if (type_ == kPickDiningDish) item->setZOrder(0);
}

void PickDishHandler::itemDidMovedInTargetRect(TargetRectMoveItem*, int, TargetRectMoveItemParam) {
    HW_LOGD("==== Move In ====");
}

void PickDishHandler::itemDidMoveOutTargetRect(TargetRectMoveItem*, int) {
    HW_LOGD("==== Move Out ====");
}

bool PickDishHandler::itemDidEndedInTargetRect(TargetRectMoveItem* item, int) {
    // What the animations finish with is fixed now: a later init (another item, another container)
    // does not change where this one ends.
    const PickHandlerType type = type_;
    // No second pick-up may start while the animation runs, or the finish could be posted twice
    // for one item.
    item->setTouchable(false);
    if (type == kPickDiningDish) {
        engine::Sprite* stack = container_;
        item->setVisible(false);
        stack->setScale(0.95f);
        // The item is hidden, so the stack carries the animation: it swells from 0.95 to full size
        // in 0.1 s and only then reports. The item must stay alive until then, as the lambda holds
        // a plain pointer.
        stack->runAction(
            engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.1f, 1.0f)),
                                     engine::CallFunc::create([item, type] { actionIsDone(item, type); })));
    } else {
        item->runAction(
            engine::Sequence::create(engine::JumpTo::create(kJumpSeconds, hd(kBinLanding), kJumpHeight, 1),
                                     engine::CallFunc::create([item, type] { actionIsDone(item, type); })));
        // Runs beside the jump: at 0.25 s of 0.5 s the ball is at the middle of its arc, and its
        // order falls from 2 to 1.
        item->runAction(engine::Sequence::create(engine::DelayTime::create(kZOrderSwapDelay),
                                                 engine::CallFunc::create([item] { changeZOrder(item); })));
    }
    return true;
}

void PickDishHandler::itemDidEndNoneofTargetRect(TargetRectMoveItem* item) {
    if (type_ != kPickBedroomSpitball) return;
    // The ball lies flat where it fell and can be picked again.
    item->setZOrder(0);
    showBallPicture(item, "bedroom/spitball_%d_1.png");
}

void PickDishHandler::changeZOrder(engine::Node* item) {
    SoundUtil::getInstance()->playSound("Sounds/clean/paper.mp3");
    item->setZOrder(1);
}

void PickDishHandler::actionIsDone(engine::Node* item, PickHandlerType type) {
    if (type == kPickDiningDish) {
        SoundUtil::getInstance()->playSound("Sounds/kitchen/dish_put1.mp3");
        engine::NotificationCenter::getInstance()->postNotification(GameNotifications::diningPickCount);
    } else {
        // The ball stayed visible through its jump and vanishes on landing; a dish was hidden at
        // the drop.
        item->setVisible(false);
        engine::NotificationCenter::getInstance()->postNotification(GameNotifications::bedroomPickCount);
    }
}
