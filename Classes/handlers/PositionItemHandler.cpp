#include "handlers/PositionItemHandler.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/NodeHelper.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

namespace {

constexpr float kPlaceSeconds = 0.5f;
constexpr float kFallSeconds = 0.2f;
constexpr float kFallDistance = 700;
constexpr int kWrinkleTag = 1;
// Design points of the standard set.
const Point kWrinkleOffset(266, 212.5f);  // in the clothes item's own coordinates
const Point kBoardPlace(400, 444);
const Point kShelfLeft(574, 188.5f);   // ironed clothes with tags 1 to 4
const Point kShelfRight(771, 188.5f);  // tags 5 to 8
const Point kPourPlace(510, 610);
constexpr float kHopHeight = 20;

void post(const char* name, Ref* object = nullptr) {
    NotificationCenter::getInstance()->postNotification(name, object);
}

void play(const char* path) {
    SoundUtil::getInstance()->playSound(path);
}

CallFunc* call(const std::function<void()>& f) {
    return CallFunc::create(f);
}

}  // namespace

void PositionItemHandler::init(TargetRectMoveItem* item, Sprite* target, PositionHandlerType type) {
    item_ = item;
    target_ = target;
    type_ = type;
    item_->addTargetRect(target_);
    item_->setTargetRectMoveItemDelegate(this);
    if (type_ == kPositionIronClothes) {
        wrinkle_ = Util::getContentSprite(pictureName("iron_clothes/iron_clothes%d_2.png"));
        if (wrinkle_) {
            wrinkle_->setPosition(hd(kWrinkleOffset));
            wrinkle_->setVisible(false);
            item_->addChild(wrinkle_, 0, kWrinkleTag);
        }
    }
}

std::string PositionItemHandler::pictureName(const char* pattern) const {
    return Util::numberedName(pattern, item_->getTag());
}

void PositionItemHandler::showPicture(const char* pattern) {
    Util::setContentPicture(item_, pictureName(pattern));
}

void PositionItemHandler::itemTouchDidBegan(ItemBase*, Touch*) {
    switch (type_) {
        case kPositionDiningDish:
            post(GameNotifications::dismissTray);
            break;
        case kPositionPlate:
            post(GameNotifications::dismissHand);
            break;
        case kPositionDirtyClothes:
            item_->setZOrder(2);
            break;
        case kPositionCleanedClothes:
            break;
        case kPositionDetergent:
            item_->setZOrder(2);
            item_->stopAllActions();  // ends the waiting hop
            break;
        case kPositionIronClothes:
            showPicture("iron_clothes/iron_clothes%d_1.png");
            if (wrinkle_) wrinkle_->setVisible(true);
            item_->setZOrder(2);
            break;
        case kPositionIronedClothes:
            item_->setStillName(Util::getContentFilePath(pictureName("iron_clothes/iron_clothes%d_1.png")));
            item_->setZOrder(2);
            break;
    }
}

bool PositionItemHandler::itemDidEndedInTargetRect(TargetRectMoveItem*, int) {
    placed_ = true;
    item_->setTouchable(false);
    const Point targetPosition = target_->getPosition();
    switch (type_) {
        case kPositionDiningDish:
            item_->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, targetPosition),
                                              call([this] { actionIsDone(); })));
            break;
        case kPositionPlate:
            // The plate stays to be seen, standing in its outline (a hidden plate left the finished
            // shelf showing outlines only).
            if (Node* parent = item_->getParent()) {
                const Point centre = target_->convertToWorldSpace(NodeHelper::getNodeCenterLocal(target_));
                item_->setPosition(parent->convertToNodeSpace(centre));
            }
            target_->setScale(0.95f);
            target_->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)),
                                                call([this] { actionIsDone(); })));
            break;
        case kPositionDirtyClothes:
            play("Sounds/wash/clothes_into_washmachine.mp3");
            item_->runAction(Sequence::create(
                Spawn::create({MoveTo::create(kPlaceSeconds, targetPosition), FadeOut::create(kPlaceSeconds),
                               ScaleTo::create(kPlaceSeconds, 0.01f), RotateTo::create(kPlaceSeconds, 1080)}),
                call([this] { actionIsDone(); })));
            break;
        case kPositionCleanedClothes:
            play("Sounds/wash/clothes_into_washmachine.mp3");
            item_->setZOrder(1);
            item_->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, targetPosition),
                                              call([this] { actionIsDone(); })));
            break;
        case kPositionDetergent:
            pourDetergent();
            break;
        case kPositionIronClothes:
            item_->setZOrder(1);
            item_->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, hd(kBoardPlace)),
                                              call([this] { actionIsDone(); })));
            break;
        case kPositionIronedClothes: {
            const Point shelf = hd(item_->getTag() <= 4 ? kShelfLeft : kShelfRight);
            item_->runAction(Sequence::create({MoveTo::create(kPlaceSeconds, shelf),
                                               call([this] { changeToFoldedClothes(); }),
                                               call([this] { actionIsDone(); })}));
            break;
        }
    }
    return true;
}

void PositionItemHandler::pourDetergent() {
    if (Sprite* liquid = Util::getContentSprite("washing_place/detergent_2_1.png")) {
        const Size& bottle = item_->getContentSize();
        liquid->setRotation(-90);
        liquid->setPosition(Point(0.65f * bottle.width, 0.6f * bottle.height));
        liquid->setOpacity(0);
        item_->addChild(liquid);
        liquid->runAction(Sequence::create({DelayTime::create(1), FadeIn::create(2), FadeOut::create(1)}));
    }
    item_->runAction(Sequence::create({MoveTo::create(0.5f, hd(kPourPlace)), RotateBy::create(0.5f, 100),
                                       call([this] { detergentUseSound(); }), DelayTime::create(3.5f),
                                       RotateBy::create(0.5f, -100), call([this] { actionIsDone(); })}));
}

void PositionItemHandler::itemDidEndNoneofTargetRect(TargetRectMoveItem*) {
    if (type_ == kPositionDiningDish || type_ == kPositionPlate) {
        play(SoundUtil::kNegativeClips[static_cast<size_t>(lrand48() % 3)]);
        placed_ = false;
        item_->setTouchable(false);
        const Point fallen = item_->getPosition() - hd(Point(0, kFallDistance));
        item_->runAction(
            Sequence::create(MoveTo::create(kFallSeconds, fallen), call([this] { actionIsDone(); })));
        return;
    }
    item_->setTouchable(false);
    item_->backToStartLocation();
}

void PositionItemHandler::ItemDidBackToStartLocation(MovableItem*) {
    switch (type_) {
        case kPositionDiningDish:
        case kPositionPlate:
            break;
        case kPositionDirtyClothes:
            item_->setTouchable(true);
            item_->setZOrder(1);
            break;
        case kPositionCleanedClothes:
            item_->setTouchable(true);
            item_->setZOrder(2);
            break;
        case kPositionDetergent:
            // After the pouring the bottle stays home for good.
            if (!detergentUsed_) {
                item_->setTouchable(true);
                startDetergentHop();
            }
            break;
        case kPositionIronClothes:
            item_->setTouchable(true);
            if (wrinkle_) wrinkle_->setVisible(false);
            break;
        case kPositionIronedClothes: {
            item_->setTouchable(true);
            item_->setZOrder(1);
            const std::string path =
                Util::getContentFilePath(pictureName("iron_clothes/iron_clothes%d_1.png"));
            item_->setStillName(path);
            item_->setMovingName(path);
            break;
        }
    }
}

// A double hop every 4.2 s, inviting the player to try again.
void PositionItemHandler::startDetergentHop() {
    auto hop = [] { return EaseInOut::create(MoveBy::create(0.3f, hd(Point(0, kHopHeight))), 2); };
    ActionInterval* up1 = hop();
    ActionInterval* up2 = hop();
    item_->runAction(RepeatForever::create(
        Sequence::create({up1, up1->reverse(), up2, up2->reverse(), DelayTime::create(3)})));
}

void PositionItemHandler::itemDidMovedInTargetRect(TargetRectMoveItem*, int, TargetRectMoveItemParam) {
    HW_LOGD("==== Move In ====");
}

void PositionItemHandler::itemDidMoveOutTargetRect(TargetRectMoveItem*, int) {
    HW_LOGD("==== Move Out ====");
}

void PositionItemHandler::detergentUseSound() {
    play("Sounds/wash/laundry_liquid_use.mp3");
}

void PositionItemHandler::changeToFoldedClothes() {
    showPicture("iron_clothes/folded_clothes_%d.png");
    item_->setZOrder(0);
}

void PositionItemHandler::actionIsDone() {
    // The observers only test the marker against null.
    Ref* placedMarker = placed_ ? this : nullptr;
    switch (type_) {
        case kPositionDiningDish:
        case kPositionPlate:
            if (placed_) {
                play(type_ == kPositionDiningDish ? "Sounds/kitchen/dish_put.mp3"
                                                  : "Sounds/kitchen/dish_put1.mp3");
                if (type_ == kPositionDiningDish) item_->setZOrder(0);
            } else {
                // The fallen item is gone; the layer offers it again with a new item.
                item_->removeFromParentAndCleanup(true);
                item_ = nullptr;
            }
            post(type_ == kPositionDiningDish ? GameNotifications::showNextDish
                                              : GameNotifications::showNextPlate,
                 placedMarker);
            break;
        case kPositionDirtyClothes:
            post(GameNotifications::nextDirtyClothes);
            break;
        case kPositionCleanedClothes:
            post(GameNotifications::nextCleanedClothes);
            break;
        case kPositionDetergent:
            detergentUsed_ = true;
            item_->backToStartLocation();
            post(GameNotifications::unlockWashMenu);
            break;
        case kPositionIronClothes:
            post(GameNotifications::beginIronClothes);
            break;
        case kPositionIronedClothes:
            play("Sounds/purchase/put.mp3");
            post(GameNotifications::nextIronClothes);
            break;
    }
}
