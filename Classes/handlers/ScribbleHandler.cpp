#include "handlers/ScribbleHandler.h"

#include "effects/DaubSprite.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"

using engine::Point;

namespace {

struct ScribbleRule {
    double threshold;  // strictly above this the chore is done
    const char* doneNotification;
    Point contactOffset;  // from the tool's anchor to where it touches the floor (standard set)
};

const ScribbleRule& ruleFor(ScribbleType type) {
    // The mop head sits left of and below the picture's centre; the towel touches where it is held.
    static const ScribbleRule kMop{0.97, GameNotifications::mopActionDone, Point(60, 162)};
    static const ScribbleRule kTowel{0.95, GameNotifications::kitchenTowelActionDone, Point(0, 0)};
    return type == kScribbleMop ? kMop : kTowel;
}

}  // namespace

void ScribbleHandler::init(TargetRectMoveItem* tool, DaubSprite* dirt, ScribbleType type) {
    tool_ = tool;
    dirt_ = dirt;
    type_ = type;
    tool_->addTargetRect(dirt_);
    tool_->setTargetRectMoveItemDelegate(this);
}

Point ScribbleHandler::getContactOffset() const {
    return hd(ruleFor(type_).contactOffset);
}

void ScribbleHandler::itemTouchDidBegan(ItemBase*, engine::Touch*) {
    if (type_ == kScribbleKitchenTowel)
        engine::NotificationCenter::getInstance()->postNotification(GameNotifications::kitchenDismissHand);
}

void ScribbleHandler::itemTouchDidMoved(ItemBase* tool, engine::Touch*) {
    const Point anchor =
        tool->getParent() ? tool->getParent()->convertToWorldSpace(tool->getPosition()) : tool->getPosition();
    dirt_->paint(anchor - getContactOffset());
}

void ScribbleHandler::itemTouchDidEnded(ItemBase*, engine::Touch*) {
    checkProgress(dirt_->easePercent());
    // A second read-back only when someone reads debug lines.
    if (engine::Log::minimumLevel() <= engine::LogLevel::Debug) {
        HW_LOGD("==== Percent = %f ====", dirt_->easePercent());
    }
}

void ScribbleHandler::itemTouchDidCancel(ItemBase* item, engine::Touch* touch) {
    itemTouchDidEnded(item, touch);
}

bool ScribbleHandler::itemDidEndedInTargetRect(TargetRectMoveItem*, int) {
    return true;
}

void ScribbleHandler::checkProgress(float cleaned) {
    if (static_cast<double>(cleaned) > ruleFor(type_).threshold) {
        actionIsDone();
        dirt_->setVisible(false);
    }
}

void ScribbleHandler::actionIsDone() {
    tool_->setTouchable(false);
    engine::NotificationCenter::getInstance()->postNotification(ruleFor(type_).doneNotification);
}
