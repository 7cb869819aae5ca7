/*
 * Carries one item through a drag, with behaviour chosen by the type given to init. Touch down
 * prepares the item's look and order or posts a notification; a drop on the target locks the item
 * and plays an animation that ends in actionIsDone, where the matching notification goes out. A
 * miss makes dishes and plates fall and sends the others home, where ItemDidBackToStartLocation
 * makes them touchable again. The animations call back into this object, so it and the item have
 * to outlive them.
 */
#include "handlers/PositionItemHandler.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Integer.h"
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

Ref* PositionItemHandler::placedMarker() {
    // Made once and never let go: an observer may keep it as long as it likes.
    static Ref* const marker = [] {
        Ref* made = Integer::create(1);
        made->retain();
        return made;
    }();
    return marker;
}

void PositionItemHandler::init(TargetRectMoveItem* item, Sprite* target, PositionHandlerType type) {
    item_ = item;
    target_ = target;
    type_ = type;
    item_->addTargetRect(target_);
    item_->setTargetRectMoveItemDelegate(this);
    // The wrinkle child is added once per item: a repeated init finds it by tag and adds no
    // second. A missing picture leaves the item without one, which is why later code tests for
    // null.
    if (type_ == kPositionIronClothes && !item_->getChildByTag(kWrinkleTag)) {
        if (Sprite* wrinkle =
                Util::getContentSprite(pictureName(item_, "iron_clothes/iron_clothes%d_2.png"))) {
            wrinkle->setPosition(hd(kWrinkleOffset));
            wrinkle->setVisible(false);
            item_->addChild(wrinkle, 0, kWrinkleTag);
        }
    }
}

std::string PositionItemHandler::pictureName(const Node* item, const char* pattern) {
    // The tag goes in unchanged, so the item with tag 3 asks for number 3.
    return Util::numberedName(pattern, item->getTag());
}

void PositionItemHandler::showPicture(Sprite* item, const char* pattern) {
    Util::setContentPicture(item, pictureName(item, pattern));
}

void PositionItemHandler::itemTouchDidBegan(ItemBase* item, Touch*) {
    switch (type_) {
        case kPositionDiningDish:
            post(GameNotifications::dismissTray);
            break;
        case kPositionPlate:
            post(GameNotifications::dismissHand);
            break;
        case kPositionDirtyClothes:
            item->setZOrder(2);
            break;
        case kPositionCleanedClothes:
            break;
        case kPositionDetergent:
            item->setZOrder(2);
            item->stopAllActions();  // ends the waiting hop
            break;
        case kPositionIronClothes:
            showPicture(item, "iron_clothes/iron_clothes%d_1.png");
            // The wrinkle is hidden until the item is first picked up, and hidden again when the
            // item returns home.
            if (Node* wrinkle = item->getChildByTag(kWrinkleTag)) wrinkle->setVisible(true);
            item->setZOrder(2);
            break;
        case kPositionIronedClothes:
            static_cast<MovableItem*>(item)->setStillName(
                Util::getContentFilePath(pictureName(item, "iron_clothes/iron_clothes%d_1.png")));
            item->setZOrder(2);
            break;
    }
}

bool PositionItemHandler::itemDidEndedInTargetRect(TargetRectMoveItem* item, int) {
    placed_ = true;
    // Picking the item up again during the animation would let a second drop queue a second
    // finish.
    item->setTouchable(false);
    // The animation ends with what holds now, whatever the handler is given later.
    const PositionHandlerType type = type_;
    Sprite* target = target_;
    // Holds this because actionIsDone works on item_ and detergentUsed_; the detergent case does
    // not use it and builds its own finish.
    auto done = [this, item, type] { actionIsDone(item, type, true); };
    // MoveTo takes this as a position in the item's parent, so item and target need parents with
    // the same coordinates; the plate case converts through world space instead.
    const Point targetPosition = target->getPosition();
    switch (type) {
        case kPositionDiningDish:
            item->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, targetPosition), call(done)));
            break;
        case kPositionPlate:
            // The plate stays to be seen, standing in its outline (a hidden plate left the finished
            // shelf showing outlines only).
            if (Node* parent = item->getParent()) {
                const Point centre = target->convertToWorldSpace(NodeHelper::getNodeCenterLocal(target));
                item->setPosition(parent->convertToNodeSpace(centre));
            }
            target->setScale(0.95f);
            // The target runs the animation here, so the finish comes after its 0.1 s swell from
            // 0.95 to 1.
            target->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)), call(done)));
            break;
        case kPositionDirtyClothes:
            play("Sounds/wash/clothes_into_washmachine.mp3");
            // All four run together for 0.5 s, and 1080 degrees is three full turns; the item ends
            // invisible and at a hundredth of its size.
            item->runAction(Sequence::create(
                Spawn::create({MoveTo::create(kPlaceSeconds, targetPosition), FadeOut::create(kPlaceSeconds),
                               ScaleTo::create(kPlaceSeconds, 0.01f), RotateTo::create(kPlaceSeconds, 1080)}),
                call(done)));
            break;
        case kPositionCleanedClothes:
            play("Sounds/wash/clothes_into_washmachine.mp3");
            item->setZOrder(1);
            item->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, targetPosition), call(done)));
            break;
        case kPositionDetergent:
            pourDetergent(item);
            break;
        case kPositionIronClothes:
            item->setZOrder(1);
            item->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, hd(kBoardPlace)), call(done)));
            break;
        case kPositionIronedClothes: {
            // Tag 4 goes to x 574 and tag 5 to x 771, both at y 188.5, before hd converts the
            // point.
            const Point shelf = hd(item->getTag() <= 4 ? kShelfLeft : kShelfRight);
            // The item folds only after it has arrived, and before the finish is posted, so
            // observers find it with its folded picture.
            item->runAction(Sequence::create({MoveTo::create(kPlaceSeconds, shelf),
                                              call([item] { changeToFoldedClothes(item); }), call(done)}));
            break;
        }
    }
    return true;
}

// Two timelines run side by side. The bottle moves and tilts until 1.0 s, starts the sound, waits
// until 4.5 s and is turned back at 5.0 s. The liquid, as a child, follows the bottle: it waits 1
// s, fades in until 3.0 s and out until 4.0 s, so it is gone before the bottle turns back. Without
// the liquid's picture the bottle does the same alone.
void PositionItemHandler::pourDetergent(TargetRectMoveItem* bottle) {
    if (Sprite* liquid = Util::getContentSprite("washing_place/detergent_2_1.png")) {
        const Size& size = bottle->getContentSize();
        liquid->setRotation(-90);
        liquid->setPosition(Point(0.65f * size.width, 0.6f * size.height));
        liquid->setOpacity(0);
        bottle->addChild(liquid);
        liquid->runAction(Sequence::create({DelayTime::create(1), FadeIn::create(2), FadeOut::create(1)}));
    }
    bottle->runAction(Sequence::create(
        {MoveTo::create(0.5f, hd(kPourPlace)), RotateBy::create(0.5f, 100), call([] { detergentUseSound(); }),
         DelayTime::create(3.5f), RotateBy::create(0.5f, -100),
         call([this, bottle] { actionIsDone(bottle, kPositionDetergent, true); })}));
}

void PositionItemHandler::itemDidEndNoneofTargetRect(TargetRectMoveItem* item) {
    const PositionHandlerType type = type_;
    // Blocks a new pick-up during the fall or the way home; ItemDidBackToStartLocation lifts the
    // block for items that go back.
    item->setTouchable(false);
    if (type == kPositionDiningDish || type == kPositionPlate) {
        // lrand48 is never negative, so the index is 0, 1 or 2 and kNegativeClips needs at least
        // three entries.
        play(SoundUtil::kNegativeClips[static_cast<size_t>(lrand48() % 3)]);
        placed_ = false;
        const Point fallen = item->getPosition() - hd(Point(0, kFallDistance));
        item->runAction(Sequence::create(MoveTo::create(kFallSeconds, fallen),
                                         call([this, item, type] { actionIsDone(item, type, false); })));
        return;
    }
    item->backToStartLocation();
}

void PositionItemHandler::ItemDidBackToStartLocation(MovableItem* item) {
    switch (type_) {
        case kPositionDiningDish:
        case kPositionPlate:
            break;
        case kPositionDirtyClothes:
            item->setTouchable(true);
            item->setZOrder(1);
            break;
        case kPositionCleanedClothes:
            item->setTouchable(true);
            item->setZOrder(2);
            break;
        case kPositionDetergent:
            // After the pouring the bottle stays home for good.
            if (!detergentUsed_) {
                item->setTouchable(true);
                startDetergentHop(item);
            }
            break;
        case kPositionIronClothes:
            item->setTouchable(true);
            if (Node* wrinkle = item->getChildByTag(kWrinkleTag)) wrinkle->setVisible(false);
            break;
        case kPositionIronedClothes: {
            item->setTouchable(true);
            item->setZOrder(1);
            const std::string path =
                Util::getContentFilePath(pictureName(item, "iron_clothes/iron_clothes%d_1.png"));
            item->setStillName(path);
            item->setMovingName(path);
            break;
        }
    }
}

// A double hop every 4.2 s, inviting the player to try again.
void PositionItemHandler::startDetergentHop(Node* bottle) {
    // Each call makes a new action, since an action object keeps its own progress and cannot stand
    // twice in a sequence.
    auto hop = [] { return EaseInOut::create(MoveBy::create(0.3f, hd(Point(0, kHopHeight))), 2); };
    ActionInterval* up1 = hop();
    ActionInterval* up2 = hop();
    // Four moves of 0.3 s and a pause of 3 s make the 4.2 s; each reverse brings the bottle back
    // to its height, so the hops do not drift. It runs until itemTouchDidBegan stops all actions.
    bottle->runAction(RepeatForever::create(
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

void PositionItemHandler::changeToFoldedClothes(Sprite* item) {
    showPicture(item, "iron_clothes/folded_clothes_%d.png");
    item->setZOrder(0);
}

void PositionItemHandler::actionIsDone(TargetRectMoveItem* item, PositionHandlerType type, bool placed) {
    switch (type) {
        case kPositionDiningDish:
        case kPositionPlate:
            if (placed) {
                play(type == kPositionDiningDish ? "Sounds/kitchen/dish_put.mp3"
                                                 : "Sounds/kitchen/dish_put1.mp3");
                if (type == kPositionDiningDish) item->setZOrder(0);
            } else {
                // The fallen item is gone; the layer offers it again with a new item.
                if (item_ == item) item_ = nullptr;
                // The removal can destroy the item, so nothing below touches it; the notification
                // needs only type and placed.
                item->removeFromParentAndCleanup(true);
            }
            // The observers only test the object against null.
            post(type == kPositionDiningDish ? GameNotifications::showNextDish
                                             : GameNotifications::showNextPlate,
                 placed ? placedMarker() : nullptr);
            break;
        case kPositionDirtyClothes:
            post(GameNotifications::nextDirtyClothes);
            break;
        case kPositionCleanedClothes:
            post(GameNotifications::nextCleanedClothes);
            break;
        case kPositionDetergent:
            // Set before the return home starts, because ItemDidBackToStartLocation reads it to
            // decide whether the bottle may be picked again.
            detergentUsed_ = true;
            item->backToStartLocation();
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
