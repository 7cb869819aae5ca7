/*
 * Runs the laundry chore as a chain of steps in which each one starts the next, through action
 * callbacks at first and through notifications once items are being dragged. The box slides in,
 * the clothes pop up, the washer lands, the detergent drops, and its landing hands out the first
 * dirty item. clothesCounter_ is the shared state: it holds the tag of the next item to hand out,
 * running from 8 down to 0 for dirty clothes and then from 16 down to 8 for clean ones. Both
 * phases use the same array of handlers, so the clean phase may only begin after the dirty one has
 * ended.
 */
#include "activities/LaundryLayer.h"

#include <string>

#include "activities/FinishEffect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Autoreleased.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using engine::Point;
using engine::Rect;

namespace {

// Entry i - 1 belongs to the item with tag i. Items 3, 4 and 8 share the spot {250, 110}, so they
// lie on top of each other.
constexpr Point kDirtyClothes[LaundryLayer::kDirtyClothesCount] = {
    {180, 150}, {320, 150}, {250, 110}, {250, 110}, {250, 150}, {200, 110}, {320, 110}, {250, 110},
};
// Hidden and shown positions have the same x, so the box travels straight up and down.
constexpr Point kBoxHidden(251.5f, -300);
constexpr Point kBoxShown(251.5f, 99);
constexpr Point kWasherAbove(856, 1300);
constexpr Point kWasherLanded(856, 319);
constexpr Point kDrum(745.5f, 309.5f);
constexpr Point kHandle(888, 300);
constexpr Point kDetergentAbove(292.5f, 1200);
constexpr Point kDetergentHome(292.5f, 540);
constexpr float kDetergentHop = 20;
constexpr float kClothesArea[4] = {0, 0, 1024, 500};
constexpr float kDetergentArea[4] = {38, 156, 986, 484};
// Only the steady middle of the wash: with 1 s of fading in and 1 s of fading out, the drum shows
// for 6.5 s.
constexpr float kWashSeconds = 4.5f;

constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kWhite{255, 255, 255};

void play(const char* path) {
    SoundUtil::getInstance()->playSound(path);
}

engine::FiniteTimeAction* call(const std::function<void()>& f) {
    return engine::CallFunc::create(f);
}

// Grows a node from nothing with a little overshoot.
void popUp(engine::Node* node) {
    node->setScale(0.01f);
    node->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1)));
}

}  // namespace

LaundryLayer* LaundryLayer::create() {
    return engine::autoreleasedIfInit(new LaundryLayer(), &LaundryLayer::init);
}

LaundryLayer::~LaundryLayer() = default;

bool LaundryLayer::init() {
    if (!engine::Layer::init()) return false;
    initBox();
    return true;
}

void LaundryLayer::initBox() {
    boxFront_ = Util::getContentSprite("washing_place/box_1.png");
    boxBack_ = Util::getContentSprite("washing_place/box_2.png");
    if (boxFront_) {
        boxFront_->setPosition(hd(kBoxHidden.x, kBoxHidden.y));
        // The front half is at z 2 and the back half at 0, which leaves z 1 for the dirty clothes,
        // so they appear to lie inside the box.
        addChild(boxFront_, 2);
    }
    if (boxBack_) {
        boxBack_->setPosition(hd(kBoxHidden.x, kBoxHidden.y));
        addChild(boxBack_, 0);
    }
    showBox();
    // The box slides for 0.5 s, so waiting 0.6 s makes the clothes pop up only once it stands
    // still.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), call([this] { initClothes(); })));
}

void LaundryLayer::initClothes() {
    for (int i = 1; i <= kDirtyClothesCount; ++i) {
        const Point at = hd(kDirtyClothes[i - 1].x, kDirtyClothes[i - 1].y);
        TargetRectMoveItem* clothes = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("washing_place/dirty_clothes_%d.png", i)).c_str());
        clothes->setPosition(at);
        clothes->setStartLocation(at);
        // Locked until setDirtyClothesHandler reaches this item's tag, which keeps the child to
        // one item at a time.
        clothes->setTouchable(false);
        // The tag, 1 to 8, is how setDirtyClothesHandler finds the item again; the layer keeps no
        // pointer to it.
        addChild(clothes, 1, i);
        clothes->setMoveRect(
            designRectToWorld(kClothesArea[0], kClothesArea[1], kClothesArea[2], kClothesArea[3]));
        popUp(clothes);
    }
    play("Sounds/purchase/pop.mp3");
    initWasher();
}

void LaundryLayer::initWasher() {
    washer_ = Util::getContentSprite("washing_place/washer_2.png");
    if (!washer_) return;
    washer_->setPosition(hd(kWasherAbove.x, kWasherAbove.y));
    addChild(washer_);
    const engine::Size size = washer_->getContentSize();

    if (engine::MenuItemSprite* button =
            Util::createMenuItem(Util::getContentFilePath("washing_place/switch.png"))) {
        // The switch and the lights are children of the washer, so they are placed as fractions of
        // its size and fall and bounce along with it.
        button->setPosition(Point(0.57f * size.width, 0.82f * size.height));
        button->setCallback(
            [this](engine::Ref* sender) { washerStartWork(static_cast<engine::MenuItem*>(sender)); });
        button->setTag(kSwitchTag);
        switchMenu_ = engine::Menu::create({button});
        switchMenu_->setPosition(Point(0, 0));
        washer_->addChild(switchMenu_);
        // The switch stays dead until unlockWashMenu, so the wash can't be started early.
        switchMenu_->setEnabled(false);
    }
    runningLight_ = Util::getContentSprite("washing_place/light_2.png");
    if (runningLight_) {
        runningLight_->setPosition(Point(0.43f * size.width, 0.83f * size.height));
        // A grey tint means a light is off. The washer starts with the running light off and the
        // ready light untinted; washerStartWork swaps the two and washerWorkDone swaps them back.
        runningLight_->setColor(kGrey);
        washer_->addChild(runningLight_);
    }
    readyLight_ = Util::getContentSprite("washing_place/light_1.png");
    if (readyLight_) {
        readyLight_->setPosition(Point(0.5f * size.width, 0.83f * size.height));
        washer_->addChild(readyLight_);
    }
    drum_ = Util::getContentSprite("washing_place/rotation.png");
    if (drum_) {
        drum_->setPosition(hd(kDrum.x, kDrum.y));
        addChild(drum_);
        // Unlike the lights, the drum is a child of the layer. It is fully transparent until the
        // wash, yet already serves as the target for the dirty clothes.
        drum_->setOpacity(0);
    }
    const Point landed = hd(kWasherLanded.x, kWasherLanded.y);
    // A 0.3 s fall, then two jumps on the spot, 100 and then 50 high, that look like a dying
    // bounce. After 0.9 s the detergent and the hidden clean clothes are created.
    washer_->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.3f, landed),
        engine::JumpTo::create(0.3f, landed, 100, 1),
        engine::JumpTo::create(0.3f, landed, 50, 1),
        call([this] { initDetergent(); }),
        call([this] { initCleanedClothes(); }),
    }));
}

void LaundryLayer::initDetergent() {
    TargetRectMoveItem* detergent =
        TargetRectMoveItem::create(Util::getContentFilePath("washing_place/detergent_1.png").c_str());
    detergent->setSelectSoundEffect("Sounds/wash/laundry_liquid_pick.mp3");
    detergent->setMovingName(Util::getContentFilePath("washing_place/detergent_1_1.png"));
    detergent->setPosition(hd(kDetergentAbove.x, kDetergentAbove.y));
    // The start location is the resting place, not the current position, which is still above the
    // scene.
    detergent->setStartLocation(hd(kDetergentHome.x, kDetergentHome.y));
    // Stays locked through the whole dirty phase; detergentNoticed unlocks it after the last dirty
    // item.
    detergent->setTouchable(false);
    detergent->setMoveRect(
        designRectToWorld(kDetergentArea[0], kDetergentArea[1], kDetergentArea[2], kDetergentArea[3]));
    addChild(detergent);
    if (washer_) detergentHandler_.init(detergent, washer_, kPositionDetergent);
    // The bottle's landing makes the first call to setDirtyClothesHandler; the later calls come
    // from the nextDirtyClothes notification.
    detergent->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(0.3f, hd(kDetergentHome.x, kDetergentHome.y))),
        call([this] { setDirtyClothesHandler(); })));
}

void LaundryLayer::initCleanedClothes() {
    const Point at = hd(kDrum.x, kDrum.y);
    for (int i = 1; i <= kDirtyClothesCount; ++i) {
        TargetRectMoveItem* clothes = TargetRectMoveItem::create(
            Util::getContentFilePath(Util::numberedName("washing_place/cleaned_clothes_%d.png", i)).c_str());
        clothes->setPosition(at);
        clothes->setStartLocation(at);
        clothes->setTouchable(false);
        // All eight wait, stacked and invisible, at the drum's centre until washerWorkDone shows
        // them.
        clothes->setVisible(false);
        // Tags 9 to 16 continue after the dirty clothes' 1 to 8, so one counter can address both
        // sets without a clash.
        addChild(clothes, 2, i + kDirtyClothesCount);
        clothes->setMoveRect(
            designRectToWorld(kClothesArea[0], kClothesArea[1], kClothesArea[2], kClothesArea[3]));
    }
}

void LaundryLayer::setDirtyClothesHandler() {
    // The first call sees 8: it unlocks tag 8, binds handler 7 and leaves 7. The eighth call takes
    // tag 1 with handler 0 and leaves 0. The ninth call skips this block and closes the dirty
    // phase.
    if (clothesCounter_ >= 1) {
        auto* clothes = dynamic_cast<TargetRectMoveItem*>(getChildByTag(clothesCounter_));
        if (clothes && drum_) {
            clothes->setTouchable(true);
            clothesHandlers_[static_cast<size_t>(clothesCounter_ - 1)].init(clothes, drum_,
                                                                            kPositionDirtyClothes);
        }
        --clothesCounter_;
        return;
    }
    // Set to 16, the tag of the first clean item, ready for setCleanClothesHandler after the wash.
    clothesCounter_ = 2 * kDirtyClothesCount;
    dismissBox();
    detergentNoticed();
}

void LaundryLayer::dismissBox() {
    for (engine::Sprite* half : {boxFront_, boxBack_})
        if (half) half->runAction(engine::MoveTo::create(0.5f, hd(kBoxHidden.x, kBoxHidden.y)));
}

void LaundryLayer::showBox() {
    for (engine::Sprite* half : {boxFront_, boxBack_})
        if (half) half->runAction(engine::MoveTo::create(0.5f, hd(kBoxShown.x, kBoxShown.y)));
}

// A double hop every 4.2 s until the bottle is picked up.
void LaundryLayer::detergentNoticed() {
    // The layer has no field for the bottle and gets it back from the handler it was bound to in
    // initDetergent.
    TargetRectMoveItem* detergent = detergentHandler_.getTargetRectMoveItem();
    if (!detergent) return;
    detergent->setTouchable(true);
    // Builds a new action at each call, so the two hops in the sequence are separate objects. Each
    // hop is a relative move followed by its reverse, so the bottle ends every round where it
    // began and doesn't drift.
    auto hop = [] {
        return engine::EaseInOut::create(engine::MoveBy::create(0.3f, hd(0, kDetergentHop)), 2);
    };
    engine::ActionInterval* first = hop();
    engine::ActionInterval* second = hop();
    detergent->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {first, first->reverse(), second, second->reverse(), engine::DelayTime::create(3)})));
}

// Runs on the unlockWashMenu notification: shuts the washer by changing its picture, adds the
// handle, and makes the switch usable.
void LaundryLayer::unlockWashMenu() {
    play("Sounds/wash/wash_machine_closedoor.mp3");
    handle_ = Util::getContentSprite("washing_place/handle.png");
    if (handle_) {
        handle_->setScale(1.2f);
        handle_->setPosition(hd(kHandle.x, kHandle.y));
        addChild(handle_, 10);
    }
    Util::setContentPicture(washer_, "washing_place/washer_1.png");
    if (!switchMenu_) return;
    switchMenu_->setEnabled(true);
    if (engine::Node* button = switchMenu_->getChildByTag(kSwitchTag)) {
        // The pulse between 0.9 and 1.1 has no end of its own; washerStartWork stops it when the
        // switch is pressed.
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 0.9f))));
    }
}

void LaundryLayer::washerStartWork(engine::MenuItem* item) {
    play("Sounds/wash/wash_machine_button.mp3");
    play("Sounds/wash/wash_machine_running.mp3");
    if (item) {
        // A second press would start another wash sequence on the same drum, so the item is
        // switched off at once.
        item->setEnabled(false);
        item->stopAllActions();
        // Stopping the pulse leaves the button at whatever size it had, so the scale is reset.
        item->setScale(1);
    }
    if (runningLight_) runningLight_->setColor(kWhite);
    if (readyLight_) readyLight_->setColor(kGrey);
    if (!drum_) return;
    drum_->setScale(0.01f);
    // Spinning is a separate endless action, since a repeat without end can't be a step of the
    // sequence below. It goes on after the wash, when the drum has faded out and can't be seen.
    drum_->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.3f, -360)));
    engine::ActionInterval* fadeIn = engine::FadeIn::create(1);
    // Fade in from 0 to 1 s, wash until 5.5 s, fade out until 6.5 s, then the clean clothes and
    // the box appear. The last 1 s wait outlasts the box's 0.5 s slide, so the first clean item is
    // unlocked when the box is back in place.
    drum_->runAction(engine::Sequence::create({
        engine::Spawn::create(fadeIn, engine::ScaleTo::create(1, 1)),
        engine::DelayTime::create(kWashSeconds),
        engine::Spawn::create(fadeIn->reverse(), engine::ScaleTo::create(1, 0.01f)),
        call([this] { washerWorkDone(); }),
        call([this] { showBox(); }),
        engine::DelayTime::create(1),
        call([this] { setCleanClothesHandler(); }),
    }));
}

void LaundryLayer::washerWorkDone() {
    if (runningLight_) runningLight_->setColor(kGrey);
    if (readyLight_) readyLight_->setColor(kWhite);
    play(FinishEffect::kBigStarsSound);
    if (washer_) {
        if (engine::ParticleSystem* stars =
                engine::ParticleSystem::create(Util::getUIFilePath("scene_select/starBlink.plist"))) {
            const engine::Size size = washer_->getContentSize();
            stars->setPosition(Point(0.3f * size.width, 0.5f * size.height));
            // Nothing here keeps a pointer to the stars, so the particle system has to remove
            // itself when it has burnt out.
            stars->setAutoRemoveOnFinish(true);
            washer_->addChild(stars, 100);
        }
    }
    if (handle_) {
        handle_->removeFromParentAndCleanup(true);
        // The layer only keeps a plain pointer, which must not outlive the removed sprite.
        handle_ = nullptr;
    }
    Util::setContentPicture(washer_, "washing_place/washer_2.png");
    // Covers tags 9 to 16. The clothes become visible together but stay locked;
    // setCleanClothesHandler releases them singly.
    for (int tag = kDirtyClothesCount + 1; tag <= 2 * kDirtyClothesCount; ++tag) {
        if (engine::Node* clothes = getChildByTag(tag)) {
            clothes->setVisible(true);
            popUp(clothes);
        }
    }
}

void LaundryLayer::setCleanClothesHandler() {
    // Starts at 16: tag 16 goes to handler 16 - 8 - 1 = 7, and tag 9 to handler 0. That leaves 8,
    // so the ninth call falls through to the finish. The handlers are those of the dirty phase,
    // bound anew with the box as target.
    if (clothesCounter_ > kDirtyClothesCount) {
        auto* clothes = dynamic_cast<TargetRectMoveItem*>(getChildByTag(clothesCounter_));
        if (clothes && boxBack_) {
            clothes->setTouchable(true);
            clothesHandlers_[static_cast<size_t>(clothesCounter_ - kDirtyClothesCount - 1)].init(
                clothes, boxBack_, kPositionCleanedClothes);
        }
        --clothesCounter_;
        return;
    }
    finishEffect();
}

void LaundryLayer::finishEffect() {
    FinishEffect::play(this, FinishEffect::bigStarsAndCheer(3), [this] { laundryLayerDone(); });
}

void LaundryLayer::laundryLayerDone() {
    engine::NotificationCenter::getInstance()->postNotification(GameNotifications::laundryLayerDone);
}

void LaundryLayer::onEnter() {
    engine::Layer::onEnter();
    auto* centre = engine::NotificationCenter::getInstance();
    // These three notifications carry the chore forward between drags; the callbacks capture this,
    // which is why onExit removes them.
    centre->addObserver(
        this, [this](engine::Ref*) { setDirtyClothesHandler(); }, GameNotifications::nextDirtyClothes);
    centre->addObserver(
        this, [this](engine::Ref*) { unlockWashMenu(); }, GameNotifications::unlockWashMenu);
    centre->addObserver(
        this, [this](engine::Ref*) { setCleanClothesHandler(); }, GameNotifications::nextCleanedClothes);
}

void LaundryLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}
